/*
 * Carries a challenge goal through a level by way of the activity hub. The level pushes its record
 * after a touch, a score change or a miss; the event handler tests it and pushes a broke activity
 * when the goal has failed, and the live text is redrawn from the same record. A broke activity
 * pauses the level and opens the broken panel, while the finished record stores a passed goal and
 * opens the result panel. The challenge and goal come from the shared selection in BaseChallenge,
 * which must be set before the level starts.
 */
#include "progress/challenge_play.h"

#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/music_controller.h"
#include "play/game_play_record_message.h"
#include "progress/activity/game_activity_center.h"
#include "progress/activity/live_play_record_condition.h"
#include "progress/activity/playing_challenge_song_activity.h"
#include "progress/challenge.h"
#include "progress/challenge_result.h"
#include "services/ads/ads_manager.h"
#include "services/game_event_tracker.h"
#include "ui/kit/scene_loading.h"

namespace {

// Null when the activity's condition is not a live record. The pointer does not own the record, so
// it is good only while some owner outside this function keeps the record.
const GamePlayRecord* RecordOf(const GameActivity& activity) {
    const std::shared_ptr<IFilterCondition> condition = activity.GetCondition();
    if (const auto* live = dynamic_cast<const LivePlayRecordCondition*>(condition.get()))
        return live->PlayRecord().get();
    return nullptr;
}

// The hub only ever hands a handler the exact types it named.
template <class T>
const T* As(const std::shared_ptr<GameActivity>& activity) {
    // Compares exact types, so an activity of a class derived from T gives null here, where a
    // dynamic_cast would accept it.
    return activity && typeid(*activity) == typeid(T) ? static_cast<const T*>(activity.get()) : nullptr;
}

}  // namespace

// ---- The scene's handlers ----

void SceneActivityHandler::Awake() {
    // hub_ doubles as the mark of being registered, so a second Awake does not register twice.
    if (hub_) return;
    hub_ = GameActivityCenter::Instance();
    hub_->Register(this);
}

void SceneActivityHandler::Dispose() {
    // The handle gives null when the hub has gone first. Clearing it afterwards makes a second
    // Dispose do nothing.
    if (GameActivityCenter* hub = hub_.get()) hub->Unregister(this);
    hub_ = {};
}

const HandledActivitiesAttribute& ChallengeEventHandler::HandledActivities() const {
    static const HandledActivitiesAttribute kTypes =
        HandledActivitiesAttribute::Of<PlayingChallengeSongActivity, GamePlayRecordMessage>();
    return kTypes;
}

void ChallengeEventHandler::Handle(const std::shared_ptr<GameActivity>& activity) {
    // Held by copy, so the challenge and goal live on even if the selection changes while this
    // runs.
    const std::shared_ptr<BaseChallenge> challenge = BaseChallenge::PlayingChallenge;
    const BaseChallenge::GoalPtr goal = BaseChallenge::PlayingChallengeAchievement;
    if (!activity || !challenge) return;
    const std::string goalId = goal ? goal->id : "";
    const auto& events = GameEventTracker::Instance().challengeEvent;
    if (const auto* playing = As<PlayingChallengeSongActivity>(activity)) {
        const GamePlayRecord* record = RecordOf(*playing);
        if (!record) return;
        engine::Log::Info("Handle OnPlayingChallengeSongActivity: " + record->ToString());
        if (!challenge->IsBroke(*record)) return;
        // Pushed for each record found broken, so more than one can reach the level before it
        // stops sending records.
        GameActivityCenter::Instance()->PushActivity(
            std::make_shared<BrokeChallengeActivity>(challenge, playing->PlayRecord()));
        if (events) events->OnBrokeChallengePlaying(challenge->Id(), goalId);
        return;
    }
    // Match reports a pass to the analytics itself, so only a failure is reported here. An
    // EmptyChallenge fails every Match and so ends as a failure.
    if (As<GamePlayRecordMessage>(activity)) {
        // Match stores the goal as got over (no longer by ads) when the play passes it.
        if (!challenge->Match(*activity) && events) events->OnBrokeChallengeEndGame(challenge->Id(), goalId);
    }
}

const HandledActivitiesAttribute& ChallengeGameLiveUpdate::HandledActivities() const {
    static const HandledActivitiesAttribute kTypes = HandledActivitiesAttribute::Of<PlayingChallengeSongActivity>();
    return kTypes;
}

void ChallengeGameLiveUpdate::Start() {
    const BaseChallenge::GoalPtr goal = BaseChallenge::PlayingChallengeAchievement;
    engine::Text* text = txtChallengeGameInformation.get();
    // With no goal selected the text keeps what the scene gave it.
    if (goal && text) text->text = goal->LiveUpdate(*LivePlayRecordCondition::Empty()->PlayRecord());
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<GameActivity>& activity) {
    const BaseChallenge::GoalPtr goal = BaseChallenge::PlayingChallengeAchievement;
    engine::Text* text = txtChallengeGameInformation.get();
    if (!goal || !text || !As<PlayingChallengeSongActivity>(activity)) return;
    if (const GamePlayRecord* record = RecordOf(*activity)) text->text = goal->LiveUpdate(*record);
}

// ---- The level ----

ChallengeGameController::ChallengeGameController() : id_(GameActivity::NewGuid()) {}

const HandledActivitiesAttribute& ChallengeGameController::HandledActivities() const {
    static const HandledActivitiesAttribute kTypes =
        HandledActivitiesAttribute::Of<BrokeChallengeActivity, GamePlayRecordMessage>();
    return kTypes;
}

void ChallengeGameController::Start() {
    // The base level starts first, so the hub cannot hand this handler an activity before that
    // start has run.
    GameController::Start();
    if (hub_) return;
    hub_ = GameActivityCenter::Instance();
    hub_->Register(this);
}

void ChallengeGameController::OnDestroy() {
    // Leaves the hub before the base level is torn down, so no activity reaches a level that is
    // half gone.
    Dispose();
    GameController::OnDestroy();
}

void ChallengeGameController::Dispose() {
    if (GameActivityCenter* hub = hub_.get()) hub->Unregister(this);
    hub_ = {};
}

void ChallengeGameController::Handle(const std::shared_ptr<GameActivity>& activity) {
    const std::shared_ptr<BaseChallenge> challenge = BaseChallenge::PlayingChallenge;
    const BaseChallenge::GoalPtr goal = BaseChallenge::PlayingChallengeAchievement;
    if (As<BrokeChallengeActivity>(activity)) {
        engine::Log::Info("Broke Challenge!!!");
        // Only the first broke activity sets the time; a repeat still pauses and shows the panel.
        // Without a music controller the time is 0, which stays distinct from the -1 of a goal
        // that holds.
        if (!broken_) {
            broken_ = true;
            brokenAt_ = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
        }
        PauseGame();
        const auto condition = std::dynamic_pointer_cast<ChallengePlayRecordCondition>(activity->GetCondition());
        if (ChallengeBrokenGameResult* panel = challengeBrokenGameResult.get())
            panel->Show(challenge, goal, condition);
        return;
    }
    if (const auto* message = As<GamePlayRecordMessage>(activity))
        if (ChallengeGameResult* panel = challengeGameResult.get()) panel->Show(challenge, goal, *message);
}

void ChallengeGameController::PushPlayingActivity() {
    // A frozen level plays on no further: what broke the goal is what the panel shows.
    if (broken_) return;
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    // Has to come before the push, since the activity carries this record to the handlers that
    // judge it.
    FillPlayRecord();
    GameActivityCenter::Instance()->PushActivity(std::make_shared<PlayingChallengeSongActivity>(record));
}

TouchedState ChallengeGameController::PlayBoxTouchedEffectText(BoxBase* box) {
    // The base goes first, so that the record is pushed after the touch has been dealt with;
    // updateScore and MissNote keep the same order.
    const TouchedState state = GameController::PlayBoxTouchedEffectText(box);
    PushPlayingActivity();
    return state;
}

void ChallengeGameController::updateScore(int newScore) {
    GameController::updateScore(newScore);
    PushPlayingActivity();
}

void ChallengeGameController::MissNote(int lane, int damage) {
    GameController::MissNote(lane, damage);
    PushPlayingActivity();
}

void ChallengeGameController::ShowResult() { FinishPlayRecord(); }

void ChallengeGameController::StartLoadNextLevel() {
    // A load operation already present means the preload has begun, so a further call starts no
    // second one.
    if (!sceneLoadOperation) StartTask(PreloadSceneHeld(SceneController::SCENE_GAME_CHALLENGE));
}

engine::Task ChallengeGameController::GoToHomeCor() {
    // Counts real seconds, so a level paused by a broken goal can still be left.
    co_await engine::WaitRealSeconds(1);
    LeaveFor(SceneController::SCENE_CHALLENGE);
}

void ChallengeGameController::GoToModeSelect() {
    // These steps run at once, while the change of scene waits a second in the coroutine.
    AudioManager2::Instance()->StopBGM();
    SceneLoading::Instance()->StartLoading();
    AdsManager::Instance()->showBannerView(false);
    StartTask(GoToModeSelectCor());
}

engine::Task ChallengeGameController::GoToModeSelectCor() {
    co_await engine::WaitRealSeconds(1);
    // Looked up after the wait, as the session may have gone by then. A filled eventId serves as
    // the scene name; no session or an empty eventId leads to the mode list.
    const LevelController* session = LevelController::ins.get();
    LeaveFor(session && !session->eventId.empty() ? session->eventId : SceneController::SCENE_MODE_SELECT);
}
