/*
 * Rebuilds the grid from the collection, then runs the base chooser's start-up. The order matters:
 * the base gathers cells by their own active flag, so the old ones are switched off and the copies
 * filled, parented and switched on before it works out locks and selection.
 */
#include "ui/character_resource_collection_controller.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "foundation/common_extensions.h"
#include "ui/character_select_cell.h"

void CharacterResourceCollectionController::Initialize() {
    if (engine::Object* parent = tParentIcon.get()) {
        CommonExtensions::DestroyObjectsWith<CharacterSelectCell>(parent);
        // They go at the end of the frame; they leave the grid now.
        for (CharacterSelectCell* old : parent->GetComponentsInChildren<CharacterSelectCell>(true))
            old->object()->SetActive(false);
    }
    engine::Log::Info("INIT: " + engine::TypeNameOf<CharacterResourceCollection>());
    const CharacterSelectCell* cellTemplate = characterResourceTemplate.get();
    if (collection && cellTemplate && tParentIcon) {
        for (const auto& resource : collection->Resources()) {
            if (!resource) continue;
            engine::Log::Info("INIT: " + resource->Id());
            engine::Object* copy = engine::World::Instantiate(cellTemplate->object());
            copy->SetName("Cell-" + resource->Id());
            if (auto* cell = copy->GetComponent<CharacterSelectCell>()) {
                // Awake searches the parents for a chooser only while this is empty, so the owner
                // set here stands.
                cell->BGSelect = this;
                cell->Show(*resource);
            }
            CommonExtensions::SetParentUnitScale(copy, tParentIcon.get());
            copy->SetActive(true);
        }
    }
    CharacterSelect::Initialize();
}
