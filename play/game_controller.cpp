#include "play/game_controller.h"

#include "engine/scene/scene_manager.h"
#include "foundation/level_controller.h"
#include "music/audio_manager2.h"

void GameController::ReloadScene() {
    AudioManager2::Instance()->StopBGM();
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}
