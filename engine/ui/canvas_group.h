#pragma once
// Fades and locks a whole branch of UI: alpha multiplies down the tree,
// interactable off disables every selectable under it, blocksRaycasts off
// lets pointers through to what lies beneath.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when this object or any group above it is not interactable.
    static bool AllowsInteraction(const Object* object);
};

}  // namespace engine
