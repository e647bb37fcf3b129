/*
 * Builds and drives the two screens that end a challenge play. Build creates both, hidden, and
 * wires their buttons; a Show call then stores the challenge and goal, fills the text from the
 * goal, picks the buttons and activates the screen last. Show must come before the unlock button
 * can do its work, because GetOverByAds reads the stored pair and does nothing when either is
 * null. Leaving goes through the level's GameController, which is looked up at the moment of use
 * and not kept here.
 */
#include "progress/challenge_result.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "play/game_controller.h"
#include "play/game_play_record_message.h"
#include "progress/activity/play_record_condition.h"
#include "progress/challenge_play.h"
#include "services/ads/ads_manager.h"
#include "services/game_event_tracker.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/toast_manager.h"

namespace {

// Over the level's HUD and its story box, under the loading overlay.
constexpr int kSortingOrder = 60;

// Null when the session object or its controller is gone, so callers test the result on each use.
GameController* CurrentLevel() {
    GameStatic* prefs = GameStatic::ins.get();
    return prefs ? prefs->gameController.get() : nullptr;
}

// An empty handle, or one whose object is gone, is skipped.
void SetShown(const engine::Handle<engine::Object>& button, bool shown) {
    if (engine::Object* o = button.get()) o->SetActive(shown);
}

}  // namespace

void ChallengePanelGoal::GetOverByAds() {
    // The callbacks below hold these copies and not the panel, so they stay valid if the panel is
    // gone, or shows another goal, by the time the advertisement ends.
    const std::shared_ptr<BaseChallenge> shown = challenge;
    const BaseChallenge::GoalPtr got = goal;
    const std::function<void()> rebuild = rebuildRoadMap;
    if (!shown || !got) return;
    AdsManager::Instance()->ShowRewardedAd(
        [shown, got, rebuild] {
            // Done before the rebuild, so that the road map is drawn with this goal already got
            // over. The id passed is the one IsGotOver asks about.
            got->GetOverByAds(shown->Id());
            if (rebuild) rebuild();
            if (const auto& events = GameEventTracker::Instance().challengeEvent)
                events->OnWatchAdsToGetOver(shown->Id(), got->id);
        },
        [] {
            // No advertisement: the goal keeps its state and the player gets a toast.
            engine::Log::Info(VornGameResult::kNoAdsLog);
            ToastManager::Instance()->showToast(VornGameResult::kNoAdsToast, false);
        },
        nullptr, true);
}

// ---- Win or lose ----

void ChallengeGameResult::Show(std::shared_ptr<BaseChallenge> shown, BaseChallenge::GoalPtr shownGoal,
                               const GamePlayRecordMessage& message) {
    challenge = std::move(shown);
    goal = std::move(shownGoal);
    // Judged on the members, since the parameters have been moved from. A null goal counts as a
    // loss.
    win_ = goal && goal->Match(message);
    if (engine::Text* t = txtGameResult.get()) t->text = win_ ? kWin : kLose;
    // The end lines need a play record condition; for another kind, or none, the cast gives null
    // and the text is blank.
    const auto condition = std::dynamic_pointer_cast<PlayRecordCondition>(message.GetCondition());
    if (engine::Text* t = txtResult.get()) t->text = goal && condition ? goal->EndUpdate(*condition) : "";
    SetShown(btnHome, true);
    // Next and Replay sit at the same place in the box, so just one of them may show: Next after a
    // win, Replay after a loss.
    SetShown(btnNext, win_);
    SetShown(btnReplay, !win_);
    SetShown(btnUnlockAndNext, !IsGotOver());
    object()->SetActive(true);
}

// Show has already written the text, so this override only lets a frame pass.
engine::Task ChallengeGameResult::UpdateInfo() { co_await engine::NextFrame(); }

void ChallengeGameResult::OnClickBtnNext() {
    // When BeginLeaving refuses, the press ends here and the level is not told to go home.
    if (!BeginLeaving()) return;
    if (GameController* level = Level()) level->GoToHome();
}

void ChallengeGameResult::OnClickBtnUnlockAndNext() {
    engine::Log::Info("GET OVER GAME RESULT!!!");
    GetOverByAds();
}

// ---- Broken ----

void ChallengeBrokenGameResult::Show(std::shared_ptr<BaseChallenge> shown, BaseChallenge::GoalPtr shownGoal,
                                     const std::shared_ptr<ChallengePlayRecordCondition>& condition) {
    challenge = std::move(shown);
    goal = std::move(shownGoal);
    // A missing condition or record leaves the text blank. The song was cut short, so the goal
    // gives its live lines and not the end lines used after a full play.
    const GamePlayRecord* record = condition ? condition->PlayRecord().get() : nullptr;
    if (engine::Text* t = txtContent.get()) t->text = goal && record ? goal->LiveUpdate(*record) : "";
    SetShown(btnUnlockWithAds, !IsGotOver());
    SetShown(btnReplay, true);
    SetShown(btnHome, true);
    object()->SetActive(true);
}

void ChallengeBrokenGameResult::OnClickBtnReplay() {
    // One flag serves Replay and Home: the first press takes it, and both buttons do nothing
    // afterwards.
    if (leaving_) return;
    leaving_ = true;
    StartTask(ReplayCor());
}

void ChallengeBrokenGameResult::OnClickBtnHome() {
    if (leaving_) return;
    leaving_ = true;
    if (GameController* level = CurrentLevel()) level->GoToHome();
}

// Starts the level's loading step, then replays about a second later. The wait is in real time
// because the level stands frozen behind the panel. The controller is fetched again afterwards, as
// it may be gone by then.
engine::Task ChallengeBrokenGameResult::ReplayCor() {
    if (GameController* level = CurrentLevel()) level->StartLoadNextLevel();
    co_await engine::WaitRealSeconds(1);
    if (GameController* level = CurrentLevel()) level->ReplayLevel();
}

// ---- The panels ----

namespace {

engine::Button* PanelButton(engine::Object* box, const char* name, const char* label, bool primary, float x, float y) {
    engine::Text* text = nullptr;
    engine::Button* button = PopupStyle::AddButton(box, name, primary, &text);
    text->text = label;
    engine::RectTransform* rt = engine::RectTransform::Of(button->object());
    rt->anchoredPosition = {x, y};
    // With this width, buttons placed at x -110 and 110 leave a gap of 20 between them.
    rt->sizeDelta = {200, 60};
    return button;
}

// Binds a button to a panel method through a handle, so a click after the panel is destroyed does
// nothing. Panel is deduced from both the pointer and the method, and the two must agree.
template <class Panel>
void OnClick(engine::Button* button, Panel* panel, void (Panel::*action)()) {
    engine::Handle<Panel> self(panel);
    button->onClick.AddListener([self, action] {
        if (Panel* p = self.get()) (p->*action)();
    });
}

// A hidden screen with its veil and box, the title and the lines of the goal.
engine::Object* Screen(engine::Object* parent, const char* name, engine::Text** title, engine::Text** lines) {
    // Still active when returned; Build hides it once the components and buttons are in place.
    engine::RectTransform* screen = engine::RectTransform::Create(name, parent);
    screen->Stretch();
    PopupStyle::AddVeil(screen->object());
    engine::RectTransform* box = PopupStyle::AddBox(screen->object(), {500, 400});
    *title = PopupStyle::AddTitle(box->object(), 26, 460);
    *lines = PopupStyle::AddMessage(box->object(), 90, 440);
    (*lines)->fontSize = 22;
    return screen->object();
}

}  // namespace

ChallengeResultPanels ChallengeResultPanels::Build(engine::Object* parent) {
    using engine::Panel;
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("ChallengeResultCanvas", kSortingOrder);
    engine::Object* root = canvas->object();
    if (parent) root->SetParent(parent, false);
    root->AddComponent<CanvasScaleMatchModifier>();
    ChallengeResultPanels built;

    engine::Text* title = nullptr;
    engine::Text* lines = nullptr;
    engine::Object* end = Screen(root, "ChallengeGameResult", &title, &lines);
    auto* result = end->AddComponent<ChallengeGameResult>();
    // title and lines are reused for the second screen, so this panel must take them before Screen
    // is called again.
    result->txtGameResult = title;
    result->txtResult = lines;
    // Screen returns the outer object only, so the box is looked up by name.
    engine::Object* box = end->Find("Box");
    engine::Button* next = PanelButton(box, "Next", "Next", true, -110, 250);
    engine::Button* replay = PanelButton(box, "Replay", "Replay", true, -110, 250);
    engine::Button* unlock = PanelButton(box, "UnlockAndNext", "Get over (ad)", false, 110, 250);
    engine::Button* home = PanelButton(box, "Home", "Road map", false, 0, 320);
    result->btnNext = next->object();
    result->btnReplay = replay->object();
    result->btnUnlockAndNext = unlock->object();
    result->btnHome = home->object();
    // The type is spelled out because result is a ChallengeGameResult while the methods belong to
    // VornGameResult, and deduction would fail on the mismatch. The calls stay virtual, so the
    // overrides above run.
    OnClick<VornGameResult>(next, result, &VornGameResult::OnClickBtnNext);
    OnClick<VornGameResult>(replay, result, &VornGameResult::OnClickBtnReplay);
    OnClick<VornGameResult>(unlock, result, &VornGameResult::OnClickBtnUnlockAndNext);
    OnClick<VornGameResult>(home, result, &VornGameResult::OnClickBtnHome);
    // Hidden buttons cannot be pressed, so the ring lands on Next after a win and Replay after a loss.
    Panel::Add(end, {next, replay, unlock, home}, Panel::Pressing(home));
    end->SetActive(false);
    built.result = result;

    engine::Object* cut = Screen(root, "ChallengeBrokenGameResult", &title, &lines);
    // Fixed here, as this screen has a single outcome; the other title is written by Show.
    title->text = "<color=#FF0000>BROKEN</color>";
    auto* broken = cut->AddComponent<ChallengeBrokenGameResult>();
    broken->txtContent = lines;
    box = cut->Find("Box");
    replay = PanelButton(box, "Replay", "Replay", true, -110, 250);
    unlock = PanelButton(box, "UnlockWithAds", "Get over (ad)", false, 110, 250);
    home = PanelButton(box, "Home", "Road map", false, 0, 320);
    broken->btnReplay = replay->object();
    broken->btnUnlockWithAds = unlock->object();
    broken->btnHome = home->object();
    OnClick(replay, broken, &ChallengeBrokenGameResult::OnClickBtnReplay);
    // A method of the panel's own class: a pointer to the inherited GetOverByAds would name
    // ChallengePanelGoal and break the deduction.
    OnClick(unlock, broken, &ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked);
    OnClick(home, broken, &ChallengeBrokenGameResult::OnClickBtnHome);
    Panel::Add(cut, {replay, unlock, home}, Panel::Pressing(home));
    cut->SetActive(false);
    built.broken = broken;
    return built;
}
