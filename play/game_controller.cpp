// Life cycle, the start of play, the per-frame step and the beat ticks.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/lane_keys.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "music/video_site_video_player.h"
#include "play/game_controller_detail.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/tutorial_controller.h"
#include "services/ads/ads_manager.h"
#include "services/game_event_tracker.h"

using namespace game_controller_detail;

GameController::GameController() = default;

GameController::~GameController() = default;

void GameController::Awake() {
    THIS = this;
    BecomeCurrentStage();
    engine::Time::SetTargetFrameRate(60);
}

void GameController::Start() {
    // A controller outside a level scene (a layout, a test double) has nothing to set up.
    if (!musicController) {
        engine::Log::Info("GameController without a music timeline: no level to set up");
        return;
    }
    LevelController* session = Session();
    if (!session) {
        engine::Log::Info("GameController without a session: no level to set up");
        return;
    }
    // Update and OnApplicationPause do nothing until this is set, so a controller that returned
    // above, with no timeline or no session, never reaches code that relies on them.
    setUp_ = true;
    if (GameStatic* prefs = GameStatic::ins.get()) prefs->currentScreen = ScreenType::GAME_SCREEN;
    if (GameConstants::IS_TEST_MODE)
        if (engine::Object* bottom = bottom1Transform.get()) {
            const engine::Vec3 p = bottom->transform().localPosition();
            bottom->transform().SetLocalPosition({p.x, -2.85f, p.z});
        }
    std::shared_ptr<Song> song = session->GetCurrentSong();
    if (!song) {
        FailLoading("The session has no song at index " + std::to_string(session->currentSongId));
        return;
    }
    // The menus' banner stays into the level only where the in-game rule keeps it.
    if (AdsManager* ads = AdsManager::Current()) ads->hideBannerView(false);
    initGame(song, "", false);
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    AudioManager2::Instance()->StopBGM();
    TrackLevelStart();
}

void GameController::OnDestroy() {
    // The hold stops every game-clock wait, not just this level's, so it is let go before the
    // level disappears.
    HoldAnimations(false);
    engine::Tweens::Kill(this);
    if (HealthBar* bar = healthBar.get()) bar->onDie.RemoveListener(dieListener_);
    if (MusicController* music = musicController.get()) music->Dispose();
    // The next level's Awake may already have put itself here; clearing without the check would
    // drop the new level.
    if (THIS.get() == this) THIS.reset();
    StopBeingCurrentStage();
}

// Leaving the app takes the first branch and returns; everything after it is the way back. A level
// whose state is PAUSE resumes even if the player had paused it before leaving.
void GameController::OnApplicationPause(bool paused) {
    if (!setUp_) return;
    if (GameStatic* prefs = GameStatic::ins.get(); prefs && prefs->currentScreen != ScreenType::GAME_SCREEN) return;
    if (paused) {
        // Wherever the level's clock runs ahead of the silenced music, the level pauses.
        if (gameState == GameState::PLAYING || (gameState == GameState::PREPARING && isStarted) || reviving_)
            PauseGame();
        else if (animationTask.IsRunning() &&
                 (gameState == GameState::PRE_GAME_OVER || gameState == GameState::GAME_OVER))
            HoldAnimations(true);
        return;
    }
    HoldAnimations(false);
    if (gameState == GameState::PAUSE) {
        // Whoever paused, play goes on; the pause panel goes with the pause.
        if (GameUI* ui = gameUI.get()) ui->HidePausePanel();
        ResumeGame();
    }
    if (VideoSiteVideoPlayer* video = activeVideoPlayer.get()) video->Play();
}

// The base ignores the text and the flag. The song, its play record and the line settings are
// stored before the load task starts, so loading finds them in place however early it reads them.
void GameController::initGame(std::shared_ptr<Song> song, const std::string& /*text*/, bool /*flag*/) {
    LevelController* session = Session();
    song_ = song;
    SetPlayRecord(CreatePlayRecord(song->id, song->week, song->weekId, SessionDifficulty()));
    songID = song->id;
    isDataSwap = song->isDataSwap;
    LoadLineSettings();
    loadTask_ = StartTask(LoadGameOrFail(song));
    if (session && session->currentSongId == 0 && session->gameMode == GameMode::StoryMode && !isNoteDownToUp &&
        !isTwoDravikMode && !object()->GetComponent<TutorialController>())
        object()->AddComponent<TutorialController>();
}

void GameController::LoadLineSettings() {
    linePosY = GameConstants::LINE_POS_Y;
    topLinePosY = GameConstants::P_LINE_POS_Y;
    baseSpeed = GameConstants::DEFAULT_BOX_SPEED;
}

void GameController::TrackLevelStart() {
    const LevelController* session = Session();
    GameEventTracker::Instance().customGameEvent->ProgressionStart(
        GameEventTracker::ProgressionId(ProgressionPrefix(), session ? session->currentSongId : 0));
}

const char* GameController::ProgressionPrefix() const { return GameEventTracker::kSongIndexPrefix; }

void GameController::Update() {
    if (!setUp_) return;
    if (gameState == GameState::PLAYING) {
        const float dt = engine::Time::deltaTime();
        // The song clock must pass timeWaitBeforStart (4) before boxes are made or moved.
        // StartPlayAfterDelay sets it to exactly 4, so the first playing frame with a positive dt
        // gets through.
        currentTimeMusic += dt;
        timeSinceLastPress += dt;
        if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
            // Both forms of the look-ahead meet when the music starts. With timeMoving 1.5 and a
            // first travel begun at 0, generationTime has reached about 1.5 by then, and the
            // song's 0 plus 1.5 gives the same, so the spawner sees no jump.
            generationTime += dt;
            // Until the music plays the boxes are on their first travel, ahead of the song clock.
            lookAheadTime = !musicStarted_ ? generationTime : musicController->GetCurrentTimePlay() + timeMoving;
            const LevelController* session = Session();
            // Boxes made now are placed for after this frame's move, which comes next.
            moveAhead_ = boxSpeed * dt;
            // At boxSpeed 6 and a frame of 0.02 s, moveAhead_ is 0.12 units while notes are made.
            // It goes back to 0 before MoveBoxes, so it counts for nothing outside the spawning.
            if (session && session->customSongData) GenerateCustomSongNote();
            else GenerateNote();
            moveAhead_ = 0;
            MoveBoxes();
            if (musicController->CheckEndSong()) EndSong();
        }
        // The state is read again because the song may have ended a few lines up in this same
        // frame.
        if (gameState == GameState::PLAYING && timeSinceLastPress > focusChangeInterval)
            if (MapData* map = mapData.get())
                FocusCharacter(focusedCharacter.get() == map->myPlayer.get() ? map->opPlayer.get()
                                                                             : map->myPlayer.get());
    }
    // A tutorial pause stops the clocks and the boxes above but still takes touches, so the player
    // can answer the tutorial.
    if (gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL) {
        if (canTouchedNote) HandleTouch();
        CheckAndUpdateTapAreaButtonGroup();
        UpdateCameraFocusObject();
    }
    UpdateLaneKeyPoints();
}

namespace {

// Every singer of a stage once: the main two, the extra ones on each side, and the friend.
template <typename Fn>
void ForEachSinger(MapData* map, Fn fn) {
    // Singers are compared by address: a main singer listed again among the extras, or a
    // girlfriend who stands as the opponent, is passed over and so does not get the call twice.
    Character* me = map->myPlayer.get();
    Character* op = map->opPlayer.get();
    if (me) fn(me);
    if (op) fn(op);
    for (auto& h : map->myPlayers)
        if (h && h.get() != me) fn(h.get());
    for (auto& h : map->opPlayers)
        if (h && h.get() != op) fn(h.get());
    if (Character* gf = map->girlFriendPlayer.get(); gf && gf != op) fn(gf);
}

}  // namespace

void GameController::AddTick(MapData* map) {
    MusicController* music = musicController.get();
    if (!map || !music) return;
    ForEachSinger(map, [this](Character* c) { c->ListenToBeat(this); });
    music->AddTick(map->object());
    for (auto& o : map->listTick)
        if (o) music->AddTick(o.get());
}

// Undoes AddTick by walking the same lists, so it needs the map as it was then: an object taken
// off listTick in between would stay registered with the music.
void GameController::RemoveTick(MapData* map) {
    MusicController* music = musicController.get();
    if (!map || !music) return;
    ForEachSinger(map, [](Character* c) { c->StopListeningToBeat(); });
    music->RemoveTick(map->object());
    for (auto& o : map->listTick)
        if (o) music->RemoveTick(o.get());
}

void GameController::AllowActiveScene() { ActivateLoadedScene(); }

// canStartPlay must be set before startGame, which returns at once without it. If the music is not
// ready yet, this call does nothing and the later one, made when it is, starts the countdown.
void GameController::OnStartAnimationsDone() {
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    if (!isStarted) startGame(1);
}

void GameController::startGame(int mode) {
    MusicController* music = musicController.get();
    // Both halves of the loading have to be done, whichever finishes last. A call that comes too
    // early is dropped, not remembered, so the later half must call again.
    if (loadFailed_ || !canStartPlay || !music || !music->CanStartGame()) return;
    // The second of the two start calls finds play already counting down.
    if (mode == 1 && isStarted) return;
    // Mode 0 gets past the check above with isStarted already true, which lets a revival count
    // down again in the same level.
    isStarted = true;
    if (mode == 1) music->SetCanGenerateNextNote(true);
    StartCountDown(false);
}

void GameController::StartCountDown(bool resume) {
    // One start sequence at a time: an older one would start the music a second time.
    startTask_.Stop();
    startTask_ = StartTask(CountDownToPlay(resume));
}

engine::Task GameController::CountDownToPlay(bool resume) {
    co_await engine::EndOfFrame();
    // On a fresh start the wait and the boxes' travel together bring the music in after 3 seconds:
    // with timeMoving 1.2 the wait is 1.8, then 1.2 of travel. A travel longer than 3 turns the
    // difference round: 3.5 waits 0.5, and the music comes after 4. A resume has no travel, so it
    // waits the full 3.
    const float delay = resume ? 3.0f : std::fabs(3.0f - timeMoving);
    if (GameUI* ui = gameUI.get()) ui->StartGameCount();
    // Runs beside the countdown and is not awaited, so the length of the zoom does not delay the
    // start.
    StartTask(PlayFirstZoom());
    co_await StartPlayAfterDelay(delay, resume);
}

engine::Task GameController::StartPlayAfterDelay(float seconds, bool isResume) {
    co_await engine::WaitSeconds(seconds);
    // A pause during the countdown ends this sequence for good; play needs a new countdown to go
    // on.
    if (gameState == GameState::PAUSE) co_return;
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    gameState = GameState::PLAYING;
    reviving_ = false;
    MusicController* music = musicController.get();
    // On a resume the boxes are already on their way, so the music starts at once and
    // currentTimeMusic keeps its value.
    if (isResume) {
        if (music) music->PlayMusic();
        musicStarted_ = true;
        OnMusicStarted();
        co_return;
    }
    currentTimeMusic = static_cast<float>(timeWaitBeforStart);
    // The boxes travel to the line first; a pause on the way keeps what they travelled.
    if (travelStartGeneration_ < 0) travelStartGeneration_ = generationTime;
    // generationTime grows in Update while the state is PLAYING, so this wait follows the boxes,
    // not the wall clock. The small tolerance absorbs rounding in the summed frame times. A pause
    // also ends the wait, which keeps the task from hanging on a clock that has stopped.
    co_await engine::WaitUntil([this] {
        return gameState == GameState::PAUSE || generationTime - travelStartGeneration_ >= timeMoving - 1e-5f;
    });
    // travelStartGeneration_ stays set here: with a travel of 1.5 paused after 0.6, the next fresh
    // start waits only the remaining 0.9.
    if (gameState == GameState::PAUSE) co_return;
    travelStartGeneration_ = -1;
    // The handle is read again because the music controller may have gone during the wait.
    if (MusicController* m = musicController.get()) m->PlayMusic();
    musicStarted_ = true;
    OnMusicStarted();
}

// Called from Update in every state once the level is set up, since camera moves and zooms shift
// the lanes on screen even when play stands still. A lane's point takes its x from the spawn
// anchor and its y from the press line, so a key lands where a finger would. A lane without an
// anchor keeps its last point.
void GameController::UpdateLaneKeyPoints() {
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!camera) return;
    const float line = PressLineY(isNoteDownToUp);
    for (int i = 0; i < kLanes && i < engine::LaneKeys::count(); ++i)
        if (engine::Object* anchor = defaulBoxPos[static_cast<size_t>(i)].get()) {
            const engine::Vec3 screen = camera->WorldToScreenPoint({anchor->transform().position().x, line, 0});
            engine::LaneKeys::SetPoint(i, {screen.x, screen.y});
        }
}
