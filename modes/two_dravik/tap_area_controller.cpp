/*
 * Gives one drawing order to a whole group of pictures, passing over handles that no longer
 * resolve.
 */
#include "modes/two_dravik/tap_area_controller.h"

namespace {

void SetOrder(const std::vector<engine::Handle<engine::SpriteRenderer>>& list, int order) {
    for (const auto& r : list)
        if (engine::SpriteRenderer* renderer = r.get()) renderer->sortingOrder = order;
}

}  // namespace

// Both lists go through the clone map, so the copy refers to its own pictures.
void TapAreaController::OnCloned(const engine::CloneMap& map) {
    for (auto* list : {&sNotesLayer1, &sNotesLayer2})
        for (auto& r : *list) r = map.Map(r);
}

void TapAreaController::ChangeLayer1(int order) { SetOrder(sNotesLayer1, order); }

void TapAreaController::ChangeLayer2(int order) { SetOrder(sNotesLayer2, order); }
