/*
 * Walks from an object up to the root and refuses at the first active, enabled group with
 * interactable off; a null object is allowed.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/ui_roles.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Object* object) {
    for (const Object* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if ((UiRoles::Of(c.get()) & UiRoles::kGroup) && c->isActiveAndEnabled() &&
                !static_cast<const CanvasGroup*>(c.get())->interactable)
                return false;
    return true;
}

}  // namespace engine
