#include "engine/ui/canvas_group.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Object* object) {
    for (const Object* o = object; o; o = o->parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
