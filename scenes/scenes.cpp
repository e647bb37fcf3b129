/*
 * Ties each scene name to the function that builds it, and names the scene to begin with.
 * Registration has to come before a scene is loaded by name, since the name is all the loader has
 * to find the builder.
 */
#include "scenes/scenes.h"

#include "engine/scene/scene_manager.h"
#include "scenes/challenge_scene.h"
#include "scenes/event_scene.h"
#include "scenes/game_challenge_scene.h"
#include "scenes/game_lumbo_scene.h"
#include "scenes/game_note_up_scene.h"
#include "scenes/game_scene.h"
#include "scenes/game_shotting_scene.h"
#include "scenes/home_scene.h"
#include "scenes/level_select_lumbo_scene.h"
#include "scenes/level_select_scene.h"
#include "scenes/level_select_shotting_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/mode_select_scene.h"
#include "scenes/start_scene.h"
#include "scenes/two_dravik_game_scene.h"
#include "scenes/two_dravik_level_select_scene.h"
#include "foundation/session/song_data.h"
#include "ui/flow/scene_controller.h"

namespace scenes {

// Only hands over the setup functions; no scene is built here. The event list is read once, so an
// id listed later gets no scene from this call. Each event's lambda keeps its own copy of the id,
// because the list it came from is gone after the loop. Event ids share one set of names with the
// fixed scenes and must differ from them.
void RegisterAll() {
    engine::SceneManager::Register("Start", SetupStartScene);
    engine::SceneManager::Register("Loading", SetupLoadingScene);
    engine::SceneManager::Register(SceneController::SCENE_HOME, SetupHomeScene);
    engine::SceneManager::Register(SceneController::SCENE_MODE_SELECT, SetupModeSelectScene);
    engine::SceneManager::Register(SceneController::SCENE_LEVEL_SELECT, SetupLevelSelectScene);
    engine::SceneManager::Register(SceneController::SCENE_GAME, SetupGameScene);
    engine::SceneManager::Register(SceneController::SCENE_GAME_TWO_DRAVIK, SetupTwoDravikGameScene);
    engine::SceneManager::Register(SceneController::SCENE_LEVEL_SELECT_TWO_DRAVIK, SetupTwoDravikLevelSelectScene);
    engine::SceneManager::Register(SceneController::SCENE_GAME_NOTE_UP, SetupGameNoteUpScene);
    engine::SceneManager::Register(SceneController::SCENE_GAME_CHALLENGE, SetupGameChallengeScene);
    engine::SceneManager::Register(SceneController::SCENE_GAME_SHOTTING_GAME, SetupGameShottingScene);
    engine::SceneManager::Register(SceneController::SCENE_GAME_LUMBO, SetupGameLumboScene);
    engine::SceneManager::Register(SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME, SetupLevelSelectShottingScene);
    engine::SceneManager::Register(SceneController::SCENE_LEVEL_SELECT_LUMBO, SetupLevelSelectLumboScene);
    engine::SceneManager::Register(SceneController::SCENE_CHALLENGE, SetupChallengeScene);
    // Each limited event is a scene of its own, under the event's id.
    for (const std::string& id : SongData::ListedEventIds())
        engine::SceneManager::Register(id, [id] { SetupEventScene(id); });

}

// Returns a name that RegisterAll registers, so the two have to stay in step.
std::string FirstScene() { return SceneController::SCENE_HOME; }

}  // namespace scenes
