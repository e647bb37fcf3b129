/*
 * Ties one grid cell to its chooser: a click goes to the owner's OnCellClick, and the owner
 * answers through UpdateStatus, which keeps the three flags and switches the matching markers.
 * Show and Awake both set the icon when image and sprite are present, so either may run first.
 */
#include "ui/character_select_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/character_resource.h"
#include "ui/character_select.h"

void CharacterSelectCell::Awake() {
    if (engine::Image* icon = image.get(); icon && sprite) icon->SetSprite(sprite);
    // An owner that is already set is kept; the search among the parents is only a fallback.
    if (!BGSelect) BGSelect = object()->GetComponentInParent<CharacterSelect>();
    // Bound here rather than by the scene, so each copy of a cell template answers for itself.
    if (auto* button = object()->GetComponent<engine::Button>()) {
        engine::Handle<CharacterSelectCell> self(this);
        button->onClick.AddListener([self] {
            if (CharacterSelectCell* cell = self.get()) cell->OnClick();
        });
    }
}

void CharacterSelectCell::OnCloned(const engine::CloneMap& map) {
    // Without this mapping, a copy's handles would still name the template's own parts.
    BGSelect = map.Map(BGSelect);
    image = map.Map(image);
    gLock = map.Map(gLock);
    gSelect = map.Map(gSelect);
    gInUse = map.Map(gInUse);
}

void CharacterSelectCell::Show(const CharacterResource& resource) {
    sprite = resource.Icon();
    characterModel = resource.Id();
    if (engine::Image* icon = image.get(); icon && sprite) icon->SetSprite(sprite);
}

void CharacterSelectCell::OnClick() {
    if (CharacterSelect* owner = BGSelect.get()) owner->OnCellClick(this);
}

void CharacterSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
    isLock = locked;
    isSelect = selected;
    isInUse = inUse;
    if (engine::Object* o = gLock.get()) o->SetActive(locked);
    if (engine::Object* o = gSelect.get()) o->SetActive(selected);
    if (engine::Object* o = gInUse.get()) o->SetActive(inUse);
}
