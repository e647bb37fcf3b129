#pragma once
// One choice in a chooser's grid: its icon, id, price or event, the texts
// shown when it is clicked, and its lock, selection and in-use markers. A
// button on the cell's object clicks it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
struct CharacterResource;
class CharacterSelect;

class CharacterSelectCell : public engine::Cloneable<CharacterSelectCell> {
public:
    engine::Handle<CharacterSelect> BGSelect;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Object> gLock;
    engine::Handle<engine::Object> gSelect;
    engine::Handle<engine::Object> gInUse;
    std::string characterModel;
    engine::SpritePtr sprite;
    // Below 1: an advertisement unlocks it.
    int coin = 0;
    // When set, the choice is won in the event scene of that name.
    std::string eventId;
    std::string characterName;
    std::string characterDescription;
    bool isLock = false;
    bool isSelect = false;
    bool isInUse = false;

    void Show(const CharacterResource& resource);
    void OnClick();
    const std::string& GetName() const { return characterModel; }
    void UpdateStatus(bool locked, bool selected, bool inUse);

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};
