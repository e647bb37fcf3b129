#include "scenes/level_start.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "foundation/level_controller.h"
#include "foundation/song_data.h"
#include "music/song.h"

namespace scenes {

bool ParseDifficulty(const std::string& text, DifficultMode& out) {
    if (text == "easy") out = DifficultMode::easy;
    else if (text == "normal") out = DifficultMode::normal;
    else if (text == "hard") out = DifficultMode::hard;
    else return false;
    return true;
}

bool StartFreePlay(const std::string& songId, DifficultMode difficulty, std::string& error) {
    LevelController* session = LevelController::ins.get();
    if (!session) {
        std::shared_ptr<SongData> catalogue = SongData::Load(kCatalogue);
        if (!catalogue) {
            error = std::string("no song catalogue at ") + kCatalogue;
            return false;
        }
        engine::Object* holder = engine::Object::Create("LevelController");
        engine::AwakeBatch batch;
        session = holder->AddComponent<LevelController>();
        session->songData = std::move(catalogue);
    }
    session->gameMode = GameMode::FreePlay;
    session->UpdateListSong();
    if (!session->GetSong(songId)) {
        error = "no song '" + songId + "' in the catalogue";
        return false;
    }
    session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    session->StartGame(GameMode::FreePlay, songId, false);
    session->gameDifficultMode = difficulty;
    const std::string scene = LevelController::GetSceneGameName();
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        error = "the scene " + scene + " could not be loaded";
        return false;
    }
    return true;
}

}  // namespace scenes
