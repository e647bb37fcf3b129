#pragma once
// The level play controller: one in each level scene, driving one play of
// one song. It loads the stage, the characters, the note skin and the music,
// counts down, then each frame turns the chart groups that come within the
// look-ahead into boxes in four lanes, slides the lane container toward the
// line, judges the touches and hands them to the score keeper and the health
// rule, until the song ends or health runs out.
//
// Geometry, in world units: the perfect line is the tap area's resting y;
// boxes spawn at the spawn row (`defaulBoxPos`, fixed in the world) and the
// container carrying them moves at `boxSpeed`, so a box takes `timeMoving`
// from the row to the line. A touch is judged where its box stood at the
// touch's own moment, not at the frame that reports it.
//
// A hit, top-down: HandleTouch finds the box (getBoxTouched) and touches it
// (TouchBox); the box asks HitNote for the level's side of it: the press
// feedback, the scripted moment, health, then the judgement
// (PlayBoxTouchedEffectText: judging::ResultFor, the score keeper's counts, the
// judgement text). When the touch closes (at once for a tap note), the box
// asks CloseTouch for its points and its hold's health.
//
// The extra modes derive from it and replace only its virtual steps, each one
// replaced by at least one mode: the first-frame and per-frame steps, the
// destruction step, initGame, LoadGame, LoadTapArea, LoadLineSettings,
// LoadCustomHealthBar, LoadCustomTimeBar, OnTapAreaLoaded, OnTapAreaChanged,
// OnStartAnimationsDone, OnMusicStarted, the Track* events and their
// ProgressionPrefix, CreatePlayRecord,
// PlayRecord, PushFinishedGameActivity, IsOpNoteSameWithPlayer, the lines
// (ScaleLinesToCamera, SetPerfectArea, GetDefaultBoxPos, GetBoxsContainer,
// MoveBoxes, IsBoxOverLine, IsBoxPassTouchArea, isTriggerEnterTop,
// isTriggerEnterBottom1, isTriggerExitBottom1), the touches (HandleTouch,
// getBoxTouched, IsBoxInTouchRange, IsBoxNearTouchRange, TouchBox,
// GetTouchedState, HandleEmptyTap, MissPressButton, TruePressButton,
// isTriggerPerfect, OnBoxTriggerPrefectLine, IsPressLine, PressLineY, GetPerfectArea, the
// lane animations, addTouchEffect), the score (PlayBoxTouchedEffectText,
// updateScore, MissNote, HandleTouchSuccessNote, HandleEndTouchSuccessNote, HandleMissNote,
// GetTextScoreBonusEffect), the end (PreGameOver, Revival, EndAnimationEnd,
// ShowResult), PauseGame, ResumeGame, ResetBoxes, StartLoadNextLevel,
// GoToHome, GoToHomeCor and FocusCharacter.
// A few more stay virtual only because the music layer's and the screens'
// tests stand in for the level there (marked below).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "engine/task/task.h"
#include "engine/ui/ui_event.h"
#include "foundation/object_pool.h"
#include "music/level_stage.h"
#include "music/rhythm_data.h"
#include "play/game_state.h"
#include "play/record/game_play_record.h"
#include "play/score_keeper.h"
#include "play/touched_state.h"
#include "ui/flow/scene_controller.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class BeatTickEvent;
class BoxBase;
class Character;
class GameUI;
class HealthBar;
class ImageAnimate;
class MapData;
class MusicController;
class TextScoreBonusEffect;
class VideoSiteVideoPlayer;
class Dialog;
struct ChartRow;
struct Song;
namespace Vorn {
struct NoteEventItem;
}
namespace health_rule {
struct Change;
}

class GameController : public SceneController, public LevelStage {
public:
    using BoxEventHandler = engine::UiEvent<BoxBase*>;

    // ---- Class-wide values ----
    static inline engine::Handle<GameController> THIS;
    // Starts decoding the pictures of the session's stage ahead of the level's loading, so
    // they decode while the scene is set up.
    static void PrefetchStagePictures();
    static inline bool notDie = false;
    static constexpr int SCORE_TOUCHED_PERFECT = ScoreKeeper::kPerfectPoints;
    static constexpr int SCORE_TOUCHED_GOOD = ScoreKeeper::kGoodPoints;
    static constexpr int SCORE_TOUCHED_COOL = ScoreKeeper::kCoolPoints;
    static constexpr int NUMBER_NOTE_BONUS = 150;
    static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;
    static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
    // For the extra modes; the base controller reads none of them.
    static constexpr int SCORE_NOTE_SINGLE = 1;
    static constexpr int SCORE_NOTE_BONUS = 5;
    static constexpr int NUMBER_NOTE_GEN_BEFORE = 5;
    static constexpr int NEXT_ROUND_STATE = 1;
    static constexpr int NEXT_BONUS_TIME = 2;
    static constexpr int PREVIEW_MODE = 99;
    static constexpr float TIME_CHECK_GEN_NOTE = 0.2f;
    static constexpr float TIME_RESET_DELAY = 0.25f;
    static constexpr int kLanes = 4;
    // The loading failure the player is told about.
    static constexpr const char* kLoadFailTitle = "ERROR";
    static constexpr const char* kLoadFailMessage = "Load assets fail, please back to home and try again!";
    static constexpr const char* kLoadFailButton = "Home";
    // A touch is judged at most this long before the frame that reports it.
    static constexpr double kMaxTouchLookBackSeconds = 0.25;

    // ---- Set with the scene ----
    ObjectPool boxSquarePool;
    ObjectPool boxSquareLongPool;
    std::map<std::string, ObjectPool> touchEffectPoolHash;  // by splash id
    std::map<std::string, ObjectPool> specialBoxPoolHash;   // by tag, "-long" for long ones
    engine::Handle<engine::Object> worldGame;
    engine::Handle<engine::Object> boxsContainer;
    engine::Handle<engine::Object> boxSquareTemplate;
    engine::Handle<engine::Object> boxSquareLongTemplate;
    engine::Handle<engine::Object> touchEffectTemplate;
    // The spawn row: where each lane's boxes come from.
    std::array<engine::Handle<engine::Object>, kLanes> defaulBoxPos;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<MusicController> musicController;  // the level's song clock
    engine::Handle<engine::Object> bottom1Transform;
    engine::Handle<engine::Object> topTransform;
    engine::Handle<engine::Object> tTapArea;
    engine::Handle<engine::Object> tTapArea2;
    engine::Handle<engine::Object> gDefaultTapArea;
    engine::Handle<engine::Object> perfectArea;
    engine::Handle<engine::Object> background;
    engine::Handle<HealthBar> healthBar;
    engine::Handle<engine::Object> gGameOver;
    engine::Handle<GameUI> gameUI;
    bool isNoteDownToUp = false;
    bool isTwoDravikMode = false;
    // Shown while the stage is corrupted; a level without one never turns corrupted.
    engine::Handle<engine::Object> corruptedScreenEffect;

    // ---- Play state ----
    GameState gameState = GameState::PREPARING;
    ScoreKeeper scoreKeeper;  // score, combo and the counts by judgement
    int noteCount = 0;
    int boxPassCount = 0;
    int playerBoxPassCount = 0;
    float boxSpeed = 0;  // world units a second
    float timeMoving = 1;
    float distanceMoving = 0;
    float baseSpeed = 6.25f;  // the speed the judging window is measured against (set at load)
    std::string songID = "tutorial";
    std::vector<engine::Handle<ImageAnimate>> listTouchEffect;
    engine::Handle<MapData> mapData;  // the level's stage, once loaded
    bool canStartPlay = false;
    bool isStarted = false;
    float generationTime = 0;
    std::vector<RhythmData::Beat> beats;
    bool isDataSwap = false;
    float undyingUntil = 0;
    // The closing or opening animation sequence under way, and what runs when it ends.
    engine::TaskHandle animationTask;
    std::vector<engine::Handle<engine::Object>> currentAnimations;
    std::function<void()> onAnimationsDone;
    // Tints of the opponent in and out of corrupted mode, for stages without a replacement character.
    std::optional<engine::Color> corruptedColor;
    std::optional<engine::Color> normalColor;
    // The camera and its focus (CameraFocus and ChartEventActions work on these).
    float timeSinceLastPress = 0;
    engine::Handle<Character> focusedCharacter;
    bool isFocusLocked = false;
    float baseCameraSize = 0;
    float baseMapScale = 0;
    float mapZoom = 0;
    bool isFocusingObject = false;
    bool isFocusObjectTimerOn = false;
    engine::Handle<engine::Object> focusedObject;
    float focusObjectDuration = -1;
    float focusObjectElapsed = 0;
    bool isFirstZoomDone = false;

    // ---- What the level tells the outside ----
    BoxEventHandler onTouchBox;
    BoxEventHandler onMissOrWrongTapBox;
    // Once, when the play record is complete: the song was won, or the level was lost for good.
    engine::UiEvent<> onLevelFinished;
    // Once, when the level could not be loaded (the message the player was shown).
    engine::UiEvent<const std::string&> onLoadFailed;
    bool isLevelFinished() const { return levelFinished_; }
    bool isLoadFailed() const { return loadFailed_; }
    bool isRevivalOffered() const { return revivalOffered_; }
    // This level is being left: every further way out is ignored.
    bool isLeaving() const { return leaving_; }
    bool isPlaying() const { return gameState == GameState::PLAYING; }
    bool isPreparing() const { return gameState == GameState::PREPARING; }
    // The offset of the last counted hit, in milliseconds (negative: early).
    float lastHitOffsetMs = 0;

    GameController();
    ~GameController() override;

    // ---- Life cycle ----
    // A level keeps the session as the menus left it.
    void Awake() override;
    // The first frame: the set-up of the play.
    void Start() override;
    // The per-frame step.
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    virtual void initGame(std::shared_ptr<Song> song, const std::string& text, bool flag);
    // The music is ready or the openings are over: the later of the two starts the countdown
    // (mode 1 from the level's start, 0 after a revival).
    void startGame(int mode) override;
    virtual bool IsOpNoteSameWithPlayer() const { return isOpNoteSameWithPlayer; }
    void AddTick(MapData* map);
    void RemoveTick(MapData* map);
    void AllowActiveScene();
    void countBoxInScreen() { ++boxInScreenCount; }
    void ToggleTestGroupNoteStatus() { isTestGroupNote = !isTestGroupNote; }

    // ---- The play record ----
    virtual std::shared_ptr<GamePlayRecord> PlayRecord() const { return playRecord_; }
    void SetPlayRecord(std::shared_ptr<GamePlayRecord> record) { playRecord_ = std::move(record); }

    // ---- Loading ----
    // Whose story a dialogue of the stage tells: the stage the player chose, when it is the one
    // in use, else the song's. Its text is "maps/" + key + "Dialogue".
    std::string DialogueKey() const;
    // Each half of the health bar takes its character's own colour when the character asks for it.
    void LoadCustomCharacterHealthBar(Character* player, Character* opponent);

    // ---- What a box asks of its level ----
    // The level's side of a hit: press feedback, the scripted moment, health, the judgement.
    void HitNote(BoxBase* box);
    // A touch closed: its points, and health for a held long note.
    void CloseTouch(BoxBase* box);
    virtual bool IsBoxPassTouchArea(BoxBase* box);
    virtual bool isTriggerExitBottom1(BoxBase* box);
    virtual bool isTriggerPerfect(BoxBase* box);
    virtual void MissNote(int lane, int damage);
    virtual void HandleMissNote(BoxBase* /*box*/) {}
    // A touch closed, before its points: a mode that credits a long note's held units does it here.
    virtual void HandleEndTouchSuccessNote(BoxBase* /*box*/) {}
    virtual void PlayTouchAnim(int lane, bool withSecondArea);
    virtual void StartLoopTouchAnim(int lane, bool withSecondArea);
    virtual void StopLoopTouchAnime(int lane, bool withSecondArea);
    // A splash for the box (none: a splash the falling way).
    virtual void addTouchEffect(BoxBase* box, engine::Vec3 position, int index, engine::Object* effectTemplate);
    void countBoxPass(bool isPlayerBox);
    // A box went back to its pool: nothing may take it for the note it was.
    void ForgetBox(BoxBase* box);
    // The y the tests use as the perfect line: the tap area at rest.
    float PerfectLineY(bool isDownToUp);
    // Where a finger presses for boxes of that direction (autoplay, the lane keys): their own line here.
    virtual float PressLineY(bool isDownToUp) { return PerfectLineY(isDownToUp); }

    // ---- The play field, for autoplay, the tutorial and tests ----
    // Every box on the field, with whether it is held like a long note.
    void ForEachUsedBox(const std::function<void(BoxBase*, bool isLongPool)>& fn);
    void ForEachUsedBox(ObjectPool& pool, const std::function<void(BoxBase*)>& fn);
    engine::Object* GetBoxObject(int num, float size, int noteId, const std::string& tag, bool isPlayer);
    virtual bool IsBoxOverLine(BoxBase* box, float margin);
    bool IsBoxTouchLine(BoxBase* box);
    void ChangeSpeed(float speed);
    float GetSpeedRate() const;
    float GetJudgeWindow() const;
    virtual std::vector<BoxBase*> getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld);
    virtual bool IsBoxInTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld);
    virtual bool IsBoxNearTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld);
    virtual void TouchBox(BoxBase* box, int fingerIndex, engine::Vec2 point, engine::Vec2 worldPoint);
    virtual TouchedState GetTouchedState(BoxBase* box);
    virtual void MissPressButton(int lane, bool isNoteDownToUp);
    virtual void HandleTouchSuccessNote(BoxBase* box);

    // ---- Score and health, as the screens and the record read them ----
    // Virtual for the screens' tests, which show set figures.
    virtual float GetAccuracy() { return scoreKeeper.Accuracy(); }
    float GetPerfectPercent() const { return scoreKeeper.PerfectPercent(playerBoxPassCount); }
    int GetTopPercent() { return GamePlayRecord::TopPercentOf(GetAccuracy(), GetPerfectPercent()); }
    // A judgement text from the pool or a new copy of the stage's template
    // (the game's own when the stage has none), under this level's object.
    virtual TextScoreBonusEffect* GetTextScoreBonusEffect();

    // ---- Song end, game over and revival ----
    void EndSong();
    // Health ran out: the level decides what follows.
    virtual void PreGameOver();
    // The level is lost for good. Virtual for the screens' tests.
    virtual void gameOver();
    virtual void Revival(bool halfHealth);
    // The result or week-clear screen opens on a won level: its score reaches the session and the
    // high scores, a cleared week opens the next one, and the store is saved, all once, so the
    // player keeps them however the screen is left (quitting the game included).
    void KeepResult();
    bool isResultKept() const { return resultKept_; }
    // This level's clear opened the next story week (the week-clear screen names it).
    bool isNextWeekOpened() const { return nextWeekOpened_; }
    // The skip button of the animations: passes what may be passed, plays the rest.
    void SkipAnimation();
    // The older skip: every sequence ends at once, its objects hidden and its end action run.
    void SkipAnimationOld();
    // Stars by how far the song got: the music controller's answer.
    int GetGameStarByNotePass(int noteIndex);

    // ---- Pause, resume, time skipping ----
    virtual void PauseGame();
    virtual void ResumeGame();
    void PauseTutorial();
    void ResumeTutorial();
    // Jumps the song and the chart ahead by seconds.
    void SkipTime(float seconds) override;
    static void DebugSkipTimeStatic(float seconds);

    // ---- The ways out (the screens' tests stand in for the level on those marked virtual) ----
    // On to the session's next song (home when there is none).
    virtual void NextLevel();
    // The result screen's next: the week-clear screen after a story week's last song.
    virtual void OnBtnNextClick();
    // The week-clear screen's button.
    virtual void OnBtnClearWeekClick();
    void PreviousLevel();
    virtual void GoToHome();
    // The game scene loading in the background, its activation held (once per level).
    virtual void StartLoadNextLevel();
    // The same song again (a story week from its first song).
    virtual void ReplayLevel();
    // Stops the background music and loads the session's game scene again at once.
    void ReloadScene() override;

    // ---- Chart events and camera (ChartEventActions and CameraFocus do the work) ----
    // A chart event's action (camera zoom, animation, character change, lyric, shake, speed).
    void HandleEvent(const Vorn::NoteEventItem& item) override;
    // The song clock's beat event (the music controller's); none until the level has one.
    BeatTickEvent* GetBeatEvent() override;
    // Centres the stage on the character's inner edge (back to the middle for none or when locked).
    void FocusCharacter(Character* character) override;
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    // The camera follows the object for SetTimeCameraFocusObject seconds (-1: until ended).
    void FocusObject(engine::Object* target);
    void SetTimeCameraFocusObject(float seconds) { focusObjectDuration = seconds; }
    void OnFocusObjectReached() { isFocusObjectTimerOn = true; }
    // The camera shows 1 + zoom times closer; the map grows to 1 + zoom its load scale.
    void SetCameraZoom(float zoom, float duration);
    void SetMapZoom(float zoom, float duration) override;

    // ---- What the stage and the music ask of the level besides ----
    engine::Component* StageHolder() override { return this; }
    MusicController* StageMusic() const override;
    MapData* StageMap() const override;
    float StageBoxSpeed() const override { return boxSpeed; }
    void RefreshHealthBar() override;
    void ShowHealthBarCorrupted() override;
    void ShowCorruptedScreen(bool shown) override;
    std::optional<engine::Color> CorruptedColor() const override { return corruptedColor; }
    std::optional<engine::Color> NormalColor() const override { return normalColor; }

protected:
    // ---- What the modes read and replace ----
    ObjectPool textTouchEffPool;
    std::vector<engine::Handle<ImageAnimate>> listNoteTargetEffect;
    std::vector<engine::Handle<engine::Object>> heldBoxObjects;  // the boxes held at the last frame
    engine::Handle<engine::Object> lastTouchedBoxObject;
    float linePosY = 0;
    float topLinePosY = 0;
    bool isOpNoteSameWithPlayer = false;
    bool isFocusOnOpponent = true;
    float lastFocusSwitchTime = 0;

    virtual void LoadLineSettings();
    virtual void OnStartAnimationsDone();
    virtual void OnTapAreaLoaded() {}
    virtual void OnTapAreaChanged() {}
    virtual void OnMusicStarted() {}
    virtual void TrackLevelStart();
    virtual void TrackLevelComplete();
    virtual void TrackLevelFail();
    // What the progression events of this level's mode start with.
    virtual const char* ProgressionPrefix() const;
    virtual std::shared_ptr<GamePlayRecord> CreatePlayRecord(const std::string& songId, int week,
                                                             const std::string& weekId, int difficulty);
    virtual void PushFinishedGameActivity();
    void FinishPlayRecord();
    virtual engine::Task LoadGame(std::shared_ptr<Song> song);
    virtual engine::Task LoadTapArea();
    virtual void LoadCustomHealthBar(MapData* map);
    virtual void LoadCustomTimeBar();
    virtual void MoveBoxes();
    virtual void ScaleLinesToCamera(float oldSize, float newSize);
    virtual void SetPerfectArea();
    virtual std::array<engine::Handle<engine::Object>, kLanes>& GetDefaultBoxPos(bool isDownToUp);
    virtual engine::Object* GetBoxsContainer(bool isDownToUp);
    virtual bool isTriggerEnterTop(BoxBase* box);
    virtual bool isTriggerEnterBottom1(BoxBase* box);
    virtual void HandleTouch();
    virtual void HandleEmptyTap(engine::Vec2 worldPoint, const std::vector<BoxBase*>& touched);
    virtual void TruePressButton(bool isOpponent);
    virtual void OnBoxTriggerPrefectLine(BoxBase* box);
    virtual bool IsPressLine(float worldY);
    virtual engine::Object* GetPerfectArea(bool isNoteDownToUp);
    virtual void PlayTouchAnimMiss(int lane, bool withSecondArea);
    virtual TouchedState PlayBoxTouchedEffectText(BoxBase* box);
    void PlayBoxTouchedEffectTextByState(TouchedState state);
    virtual void updateScore(int newScore);
    void AddScore(int points);
    void DecreaseHP(float damage);
    virtual void EndAnimationEnd();
    virtual void ShowResult();
    virtual void ResetBoxes(bool destroy);
    virtual engine::Task GoToHomeCor();
    // Out of the level to the scene, through the loading overlay and an interstitial (a scene that
    // does not exist: the overlay goes and the level stays).
    void LeaveFor(const std::string& target);
    // Where the box stood at the moment of the touch being handled (its world y now otherwise).
    float BoxYAtTouch(const BoxBase* box) const;
    // The lane whose spawn point is nearest in x (-1 with none).
    int GetLanePress(float worldX);
    // A lane's receptor effect, or none.
    static ImageAnimate* LaneAnimator(const std::vector<engine::Handle<ImageAnimate>>& list, int lane);
    // The receptor plays and moves by depth (and back, or stays while held); Rise brings it back.
    static void Dip(ImageAnimate* a, float depth, bool loop, bool back);
    static void Rise(ImageAnimate* a);
    // An interstitial, then the scene, whether one was shown or not.
    static void LeaveTo(const std::string& scene);
    // Each frame in play: the tap-button groups, when the scene has them, follow the linked pairs.
    void CheckAndUpdateTapAreaButtonGroup();

private:
    // Life cycle and the start of play.
    engine::Task CountDownToPlay(bool resume);
    void StartCountDown(bool resume);
    engine::Task StartPlayAfterDelay(float seconds, bool isResume);
    // The lane points of the keyboard's lane keys, on the tap line on screen.
    void UpdateLaneKeyPoints();

    // The play record.
    void FillPlayRecord();
    void PushLostGameActivity();
    void FinishLevel();

    // Loading.
    // LoadGame, with whatever stops it midway (a reader's exception) ending the load as a failure.
    engine::Task LoadGameOrFail(std::shared_ptr<Song> song);
    engine::Task LoadMyPlayer(MapData* characterMap);
    engine::Task LoadGFPlayer(MapData* characterMap);
    engine::Task LoadOPPlayer(MapData* characterMap);
    engine::Task WatchMusicLoad();
    // The stage's layers that follow the pans, swing or spin get their movers.
    static void SetStageLayersMoving(MapData& stage);
    // Loading stops: the player is told and led back to the menus.
    void FailLoading(const std::string& why);
    // The note sprites and behaviour on a template that has none yet.
    engine::Object* PrepareNoteTemplate(engine::Object* source, bool isLong);
    void ChangeTapArea(engine::Object* newTapArea);
    // The stage's singers' faces in a dialogue box's portraits.
    void ShowSingersIn(Dialog& dialog) const;

    // Spawning.
    void GenerateNote();
    void GenerateCustomSongNote();
    void ProcessRow(ChartRow& row, int& k, std::vector<BoxBase*>& group);
    void LinkNeighbourBoxes(const std::vector<BoxBase*>& group);
    BoxBase* CreateBox(float time, int num, float length, float speed, float size, bool isPlayer, int noteId,
                       int index, bool isShown, const std::string& tag);
    engine::Object* GetSpecialBoxObject(int num, float size, int noteId, const std::string& tag, bool isPlayer);
    ObjectPool& GetSpecialBoxPool(const std::string& key);
    // The lane of a note id (0..3) and that lane's spawn point (world).
    std::pair<int, engine::Vec3> GetLanePosition(int noteId, bool isDownToUp);

    // Lanes, speed and geometry.
    void resetSpeed();
    bool changeGameSpeed(float speed);
    int GetScoreBonusBySpeed() const;
    int GetScoreBonusByGameSpeed() const;
    void ComputeDistanceMoving();
    void RememberRestingLines();
    engine::Vec3 ToContainerPosition(engine::Vec3 position) const;

    // Touches.
    void HoldBox(BoxBase* box, int fingerIndex, engine::Vec2 point);
    void ReleaseBox(BoxBase* box, int fingerIndex);
    bool HasMissedBoxPending();

    // Score and health.
    ScoreRules CurrentScoreRules() const;
    void ApplyHealth(const health_rule::Change& change);
    bool IsUnDying();

    // The end, the animation sequences and revival.
    void LoseAnimationEnd();
    void ResumeAfterRevival();
    engine::Task ReviveLater();
    void OnEndAdShown(bool shown);
    engine::Task RunAnimation(engine::Object* animation);
    engine::Task PlayStartAnimations();
    engine::Task PlayEndAnimations();
    engine::Task PlayLoseAnimations();
    engine::Task PlayClosingAnimations(std::function<void()> done);
    engine::Task PlayRemainingAnimations();
    engine::Task PlayAnimationList(std::vector<engine::Handle<engine::Object>> list, bool waitFirst,
                                   std::function<void()> done);
    // The running sequence is over: its handle and end action are cleared before the action runs.
    void FinishAnimations();
    // Stops the running sequence and any video it had under way.
    void StopAnimationTask();
    // The closing animations and every game-clock wait stop, or go on.
    void HoldAnimations(bool hold);

    // Transitions.
    void ResetPlayStats();
    // Loading overlay, an interstitial, then the held scene comes in (once).
    engine::Task NextLevelCor();
    void OnNextLevelAdShown(bool shown);
    void OnNextLevelAdClosed();
    void NextLevelCorFinish();
    // The counters and boxes reset, and the music may start again.
    void replay();

    // Chart events and camera.
    void UpdateCameraFocusObject();
    // The close-up the first countdown opens on, once a level.
    engine::Task PlayFirstZoom();

    // The rest of the play state.
    ObjectPool boxNumPool;
    ObjectPool touchEffectPool;
    int boxInScreenCount = 0;
    float gameSpeed = 1;
    float currentTimeMusic = 0;
    int timeWaitBeforStart = 4;
    engine::Handle<engine::Object> gDefaultPerfectArea;
    float focusChangeInterval = 0;
    bool canTouchedNote = true;
    std::string mapInUseId;
    engine::Handle<VideoSiteVideoPlayer> activeVideoPlayer;
    bool isTestGroupNote = false;
    float lookAheadTime = 0;
    // What the spawner remembers between groups: the last box of each lane and of the field,
    // the first of the group being made, and how far the custom song's onsets were read.
    struct SpawnState {
        float lastPlayerNoteEnd = -10;
        std::array<float, kLanes> laneLastTime{-10, -10, -10, -10};
        std::array<float, kLanes> laneLastLength{-10, -10, -10, -10};
        std::array<engine::Handle<BoxBase>, kLanes> laneLastBox;
        engine::Handle<BoxBase> lastCreatedBox;
        engine::Handle<BoxBase> groupFirstBox;
        float onsetQueryTime = 0;
        std::vector<RhythmData::Onset> onsets;
        float minOnsetStrength = 0;
        float maxOnsetStrength = 0;
        int nextBoxId = 0;  // box ids run apart from the note count, so chord copies get their own
    } spawn_;

    std::shared_ptr<GamePlayRecord> playRecord_;
    engine::Handle<engine::Object> defaultTextEffect_;
    std::shared_ptr<Song> song_;
    engine::TaskHandle loadTask_;
    bool levelFinished_ = false;
    bool loadFailed_ = false;
    bool revivalOffered_ = false;
    bool lostReported_ = false;
    bool musicStarted_ = false;
    bool leaving_ = false;
    bool resultKept_ = false;
    bool nextWeekOpened_ = false;
    bool homeRequested_ = false;
    bool nextLevelFinished_ = false;
    engine::TaskHandle startTask_;  // the countdown and the boxes' first travel
    engine::TaskHandle reviveTask_;  // the half second between a revival and its rewind of the lanes
    bool reviving_ = false;          // from a revival until play goes on
    bool rewindPending_ = false;     // a revival whose lanes have not gone back yet
    bool animationsHeld_ = false;    // the closing animations stand still while the app is away
    float heldTimeScale_ = 1;
    float rewoundSeconds_ = 0;      // what the last revival really took off the music
    bool setUp_ = false;
    // generationTime when the boxes began their travel ahead of the music; below 0 when none is under way.
    float travelStartGeneration_ = -1;
    float restingLineY_[2] = {0, 0};  // downward, upward
    float touchLookBack_ = 0;         // world units the box moved since the touch being handled
    float moveAhead_ = 0;             // how far the container still moves this frame, while notes are made
    float touchLookBackSeconds_ = 0;
    std::map<const engine::Object*, engine::Handle<engine::Object>> preparedTemplates_;
    int dieListener_ = 0;
    bool chosenStageInUse_ = false;  // the stage of mapInUseId replaced the song's
};
