#include "ui/scene_controller.h"

#include "engine/scene/scene_manager.h"
#include "foundation/level_controller.h"

void SceneController::RestoreSessionForMenus() {
    LevelController* session = LevelController::ins.get();
    if (!session || engine::SceneManager::ActiveSceneName() == LevelController::GetSceneGameName()) return;
    // Direction first, so the rebuilt list is the one the menus play with.
    session->SetGameNoteDirectionToDefault();
    if (session->needUpdateListSong) {
        session->UpdateListSong();
        session->needUpdateListSong = false;
    }
}
