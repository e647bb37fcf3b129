/*
 * Looks up the scene object named "GameAssetManager" on Awake and keeps its component; a missing
 * object and a missing component both leave the handle null and log one error.
 */
#include "foundation/asset_pack_list_controller.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "foundation/game_asset_manager.h"

void AssetPackListController::Awake() {
    engine::Object* holder = engine::World::FindObject("GameAssetManager");
    gameAssetManager = holder ? holder->GetComponent<GameAssetManager>() : nullptr;
    if (!gameAssetManager) engine::Log::Error("Failed to find GameAssetManager");
}
