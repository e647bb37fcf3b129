#pragma once
// A developer check of characters: each object must carry a Character whose
// idle state, icons and animator are all there. It only reports, in the log.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class CharacterDataUnitTest : public engine::Cloneable<CharacterDataUnitTest> {
public:
    std::vector<engine::Handle<engine::Object>> listCharacters;

    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;

    // name is what the lines call it: a character that could not be made at all
    // (object null) is reported as one without its class.
    static void CheckCharacter(const std::string& name, const engine::Object* object);
};
