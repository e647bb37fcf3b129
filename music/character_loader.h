#pragma once
// Characters from their records ("chars/" + id + ".json", the format in
// character.h): an object with a sprite renderer, an animator and the
// Character, with foot and focus points as children. A record that is not
// JSON gives no character; members of the wrong type keep their defaults.
// Either way one log line names the problem.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/content_source.h"

class Character;

struct CharacterLoadOperation {
    bool isDone = false;
    // The character template (inactive); absent when there is no such character.
    // Whoever takes it destroys it when done.
    engine::Handle<engine::Object> character;
};

class CharacterLoader {
public:
    static constexpr const char* kFolder = "chars/";

    // "chars/" + id: refused ids and missing or broken records end with no character.
    static std::shared_ptr<CharacterLoadOperation> LoadAsync(std::string_view id);
    // Builds the character under parent (no parent: a root), active or not; null after a log line.
    static Character* Build(std::string_view id, engine::Object* parent, bool active,
                            const ContentSource& source = {});
};
