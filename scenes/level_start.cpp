#include "scenes/level_start.h"

#include <functional>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "modes/lumbo/lumbo_song_keys.h"
#include "music/song.h"
#include "progress/event_controller.h"
#include "scenes/start_up.h"
#include "services/coroutiner.h"
#include "services/remote_config.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/scene_loading.h"

namespace scenes {

bool ParseDifficulty(const std::string& text, DifficultMode& out) {
    if (text == "easy") out = DifficultMode::easy;
    else if (text == "normal") out = DifficultMode::normal;
    else if (text == "hard") out = DifficultMode::hard;
    else return false;
    return true;
}

namespace {

// Puts the session on the level to play; false with the reason.
using SessionSetUp = std::function<bool(LevelController& session, std::string& error)>;

std::string startFailure;

// A remote service that never answers holds the level back no longer than this; the kept values play.
constexpr double kRemoteWaitSeconds = 15;

// The services the home scene makes, made here in the same order, so a level
// started from the command line plays with the same tuning as one from the menus.
LevelController* Session(std::string& error) {
    CreateLongLivedServices();
    LevelController* session = LevelController::ins.get();
    if (!session || !session->songData || session->songData->listSong.empty()) {
        error = std::string("no song catalogue at ") + kCataloguePath;
        return nullptr;
    }
    return session;
}

bool RemoteValuesPending() {
    const RemoteConfig* remote = RemoteConfig::ins.get();
    return remote && remote->isFetching();
}

bool LoadLevelScene(std::string& error) {
    const std::string scene = LevelController::GetSceneGameName();
    if (engine::SceneManager::LoadSceneNow(scene)) return true;
    error = "the scene " + scene + " could not be loaded";
    return false;
}

// The session week of the catalogue's week (-1: none), in the list as it stands.
int SessionWeekOf(const LevelController& session, int week) {
    for (const auto& song : session.listSong)
        if (song->week == week) return song->GetSessionWeek();
    return -1;
}

void FailLater(const std::string& why) {
    if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();
    startFailure = why;
}

// The remote values first (a change of them rebuilds the song list and the
// difficulty), then the session, then the stage's pack when it has one, then the level.
engine::Task StartWhenReady(SessionSetUp setUp) {
    const double giveUp = engine::Time::realtimeSinceStartup() + kRemoteWaitSeconds;
    co_await engine::WaitUntil(
        [giveUp] { return !RemoteValuesPending() || engine::Time::realtimeSinceStartup() > giveUp; });
    LevelController* session = LevelController::ins.get();
    std::string error;
    if (!session || !setUp(*session, error)) {
        FailLater(error.empty() ? "the session went away" : error);
        co_return;
    }
    std::shared_ptr<Song> song = session->GetCurrentSong();
    if (song && !song->isIncludeInBuild) {
        SceneLoading::Instance()->StartLoading();
        co_await SceneController::FetchSongPack(song);
        if (!SceneController::IsSongStageReady(*song)) {
            FailLater(std::string(SceneController::kLoadAssetFailText) + " (the pack " + song->weekId +
                      " could not be installed)");
            co_return;
        }
    }
    if (!LoadLevelScene(error)) FailLater(error);
}

bool Start(const SessionSetUp& setUp, std::string& error) {
    startFailure.clear();
    LevelController* session = Session(error);
    // Checked at once with the values at hand, so a wrong flag is told before anything runs.
    if (!session || !setUp(*session, error)) return false;
    const std::shared_ptr<Song> song = session->GetCurrentSong();
    if (RemoteValuesPending() || (song && !song->isIncludeInBuild)) {
        Coroutiner::Start(StartWhenReady(setUp));
        return true;
    }
    return LoadLevelScene(error);
}

}  // namespace

const std::string& LevelStartFailure() { return startFailure; }

bool StartStoryWeek(int week, DifficultMode difficulty, std::string& error, NoteDirection direction) {
    return Start(
        [week, difficulty, direction](LevelController& session, std::string& why) {
            session.gameMode = GameMode::StoryMode;
            session.gameNoteDirection = direction;
            session.UpdateListSong();
            const bool rising = direction == NoteDirection::DOWN_TO_UP;
            const int sessionWeek = rising ? SessionWeekOf(session, week) : week;
            if (session.GetWeekSong(sessionWeek).empty()) {
                why = "no story week " + std::to_string(week) + (rising ? " with rising notes" : "") +
                      " in the catalogue";
                return false;
            }
            session.currentWeek = sessionWeek;
            session.StartGame(GameMode::StoryMode, "", false);
            session.gameDifficultMode = difficulty;
            return true;
        },
        error);
}

namespace {

// After an event week: the event scene's waiting rewards taken, then the run ends.
void FinishEventRun() {
    static engine::Handle<EventController> claimedIn;
    static bool claiming = false;
    EventController* scene = engine::World::FindObjectOfType<EventController>();
    if (!scene || !scene->isStarted() || (claiming && scene == claimedIn.get())) return;
    if (!claiming && scene->HasWaitingReward()) {
        claiming = true;
        claimedIn = scene;
        scene->OnClickNext();
        return;
    }
    // The rewards are stored and the scene came again to show them received (or there were none).
    engine::Application::Quit();
}

}  // namespace

bool StartEventWeek(const std::string& eventId, int week, bool claimRewards, std::string& error) {
    const bool started = Start(
        [eventId, week](LevelController& session, std::string& why) {
            std::shared_ptr<SongData> event = SongData::LoadEvent(eventId);
            if (!event) {
                why = "no event '" + eventId + "' to play (the log says why)";
                return false;
            }
            session.eventSongData = event;
            session.gameNoteDirection = NoteDirection::UP_TO_DOWN;
            session.EnterEventMode();
            const int last = session.GetMaxWeekLocal();
            if (week > last) {
                why = "the event " + eventId + " has weeks 0 to " + std::to_string(last) + ", not " + std::to_string(week);
                return false;
            }
            session.currentWeek = week;
            const EventWeekSetting* setting = event->eventData.GetWeekSetting(week);
            session.StartGame(GameMode::EventMode, "", false);
            session.gameDifficultMode = setting ? setting->hardMode : DifficultMode::normal;
            return true;
        },
        error);
    if (started && claimRewards) engine::Application::AddSystem(engine::Phase::LateUpdate, FinishEventRun);
    return started;
}

bool StartFreePlay(const std::string& songId, DifficultMode difficulty, std::string& error, NoteDirection direction,
                   bool twoPlayer) {
    return Start(
        [songId, difficulty, direction, twoPlayer](LevelController& session, std::string& why) {
            session.gameMode = GameMode::FreePlay;
            // The whole list: the direction comes after the start, which would narrow it to the
            // songs with rising notes of their own.
            session.gameNoteDirection = NoteDirection::UP_TO_DOWN;
            session.UpdateListSong();
            if (!session.GetSong(songId)) {
                why = "no song '" + songId + "' in the catalogue";
                return false;
            }
            session.StartGame(GameMode::FreePlay, songId, false);
            session.gameNoteDirection = direction;
            session.gameDifficultMode = difficulty;
            // After StartGame, which clears it: the duel's level scene is the one picked.
            session.isModeTwoDravik = twoPlayer;
            return true;
        },
        error);
}

namespace {

// A mode with a song list of its own, on one song as its row starts it.
bool StartModePlay(GameMode mode, const std::string& eventId, const std::string& songId, DifficultMode difficulty,
                   std::string& error) {
    return Start(
        [mode, eventId, songId, difficulty](LevelController& session, std::string& why) {
            session.gameMode = mode;
            session.UpdateListSong();
            if (!session.GetSong(songId)) {
                why = "no song '" + songId + "' in the catalogue";
                return false;
            }
            session.gameNoteDirection = NoteDirection::UP_TO_DOWN;
            session.eventId = eventId;
            session.StartGame(mode, songId, false);
            session.gameDifficultMode = difficulty;
            return true;
        },
        error);
}

}  // namespace

bool StartLumboPlay(const std::string& songId, DifficultMode difficulty, std::string& error) {
    return StartModePlay(GameMode::LumboFreePlay, lumbo_song::kEventId, songId, difficulty, error);
}

bool StartShootingPlay(const std::string& songId, DifficultMode difficulty, std::string& error) {
    return StartModePlay(GameMode::FreePlayShottingGame, GameStatic::MakeKeyForShottingGameMode(""), songId,
                         difficulty, error);
}

}  // namespace scenes
