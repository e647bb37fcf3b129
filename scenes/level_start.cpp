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

namespace {

// The session holder, made with the catalogue when there is none yet.
LevelController* Session(std::string& error) {
    if (LevelController* session = LevelController::ins.get()) return session;
    std::shared_ptr<SongData> catalogue = SongData::Load(kCatalogue);
    if (!catalogue) {
        error = std::string("no song catalogue at ") + kCatalogue;
        return nullptr;
    }
    engine::Object* holder = engine::Object::Create("LevelController");
    engine::AwakeBatch batch;
    LevelController* session = holder->AddComponent<LevelController>();
    session->songData = std::move(catalogue);
    return session;
}

bool LoadLevelScene(std::string& error) {
    const std::string scene = LevelController::GetSceneGameName();
    if (engine::SceneManager::LoadSceneNow(scene)) return true;
    error = "the scene " + scene + " could not be loaded";
    return false;
}

}  // namespace

bool StartStoryWeek(int week, DifficultMode difficulty, std::string& error) {
    LevelController* session = Session(error);
    if (!session) return false;
    session->gameMode = GameMode::StoryMode;
    session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    session->UpdateListSong();
    if (session->GetWeekSong(week).empty()) {
        error = "no story week " + std::to_string(week) + " in the catalogue";
        return false;
    }
    session->currentWeek = week;
    session->StartGame(GameMode::StoryMode, "", false);
    session->gameDifficultMode = difficulty;
    return LoadLevelScene(error);
}

bool StartFreePlay(const std::string& songId, DifficultMode difficulty, std::string& error) {
    LevelController* session = Session(error);
    if (!session) return false;
    session->gameMode = GameMode::FreePlay;
    session->UpdateListSong();
    if (!session->GetSong(songId)) {
        error = "no song '" + songId + "' in the catalogue";
        return false;
    }
    session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    session->StartGame(GameMode::FreePlay, songId, false);
    session->gameDifficultMode = difficulty;
    return LoadLevelScene(error);
}

}  // namespace scenes
