/*
 * Switches the level's screens and HUD on and off and turns button presses into calls on the
 * level, the ads and the session. The level is looked up through the session at the time of use,
 * and a missing level or object skips that step. An opening runs from StartAnimation to
 * EndAnimation, which brings the HUD back through RefreshHudVisibility. After a loss the path goes
 * from ShowReplayScreen either to a revival or to ShowGameOverScreen, and from there LeaveGameOver
 * replays the level or goes home.
 */
#include "play/game_ui.h"

#include "engine/ui/panel.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/string_utils.h"
#include "music/audio/audio_manager2.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/fps_counter.h"
#include "play/game_controller.h"
#include "play/game_over_controller.h"
#include "play/health_bar.h"
#include "play/music_time_bar.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/common_popup.h"
#include "ui/kit/setting_controller.h"

namespace {

constexpr float kOverlayFade = 0.5f;

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get()) obj->SetActive(on);
}

// At most one decimal, halves away from zero: 1.25 -> "1.3", 1.0 -> "1".
std::string OneDecimal(float value) {
    // The rounding is done here because printf may round an exact half to even: 1.25 becomes 12.5,
    // then 13, then 1.3, where "%.1f" alone could give 1.2.
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    char buffer[48];
    // A small negative such as -0.04 rounds to minus zero. Adding 0.0 turns it into plain zero, so
    // "-0" is not printed.
    if (rounded == std::trunc(rounded))
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded + 0.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    return buffer;
}

// The shortest text that reads back as the value: 71.42, 100.
std::string NumberText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

AdsManager* Ads() { return AdsManager::Instance(); }

}  // namespace

GameController* GameUI::Level() {
    GameStatic* session = GameStatic::ins.get();
    return session ? session->gameController.get() : nullptr;
}

void GameUI::PlaySfx(std::string_view name) { AudioManager2::Instance()->PlaySFX(name); }

void GameUI::Awake() {
    // A panel that is already on the object keeps its own back action; a second one is not added.
    if (object()->GetComponent<engine::Panel>()) return;
    auto* keys = object()->AddComponent<engine::Panel>();
    keys->keyboardFocus = false;
    engine::Handle<GameUI> self(this);
    keys->onBack = [self] {
        if (GameUI* ui = self.get()) ui->OnBack();
    };
}

void GameUI::OnBack() {
    // While the skip button is visible it takes the key even when there is no level to skip, so
    // Escape cannot open the pause panel in the middle of an opening or ending.
    const engine::Object* skip = gButtonSkip.get();
    if (skip && skip->activeInHierarchy()) {
        if (GameController* level = Level()) level->SkipAnimation();
        return;
    }
    if (engine::Button* pause = gButtonPause.get()) engine::Panel::Pressing(pause)();
}

void GameUI::Start() {
    if (engine::Object* skipTutorial = gButtonSkipTutorial.get()) {
        // Only the tutorial itself, told by its id: the list may put another song first.
        LevelController* session = LevelController::ins.get();
        // Without a session or a current song the button is switched off, whatever state it was
        // laid out in.
        const auto song = session ? session->GetCurrentSong() : nullptr;
        skipTutorial->SetActive(session && session->gameMode == GameMode::StoryMode && song &&
                                song->id == Song::TutorialId);
    }
    // A stage that loaded within the level's first frame may have begun its opening already:
    // the HUD stays down until it ends.
    const GameController* level = Level();
    if (level && level->animationTask.IsRunning()) return;
    RefreshHudVisibility();
}

std::string GameUI::FormatInfo(std::string_view singer, std::string_view songName, float speedRate,
                               double totalScore, int misses, float accuracy) {
    return std::string(singer) + " | " + std::string(songName) + " | Speed:x" + OneDecimal(speedRate) +
           "\n Score:" + StringUtils::getNumberDot(totalScore) + " | Misses:" + std::to_string(misses) +
           " | Accuracy:" + NumberText(accuracy) + "%";
}

void GameUI::UpdateScoreInfo() {
    engine::Text* info = textInfo.get();
    if (!info) return;
    GameController* level = Level();
    LevelController* session = LevelController::ins.get();
    const auto song = session ? session->GetCurrentSong() : nullptr;
    // A story week counts from 0: the weeks before it are not in this week's score.
    const bool byWeek = session && song &&
                        (session->gameMode == GameMode::StoryMode || session->gameMode == GameMode::EventMode);
    // In a story or event week with 1200 points from earlier songs and 300 in this one, the line
    // shows 1500. In other modes the session's running score takes the place of the week score,
    // and without a session the count starts from 0.
    const int before = !session ? 0 : byWeek ? session->GetWeekScore(song->GetSessionWeek()) : session->currentScore;
    // A kept level's score is in the session's already.
    const double total = static_cast<double>(before) + (level && !level->isResultKept() ? level->scoreKeeper.score : 0);
    // With no level the line falls back to speed 1, no misses and 100% accuracy.
    info->text = FormatInfo(song ? song->singer : std::string(), song ? song->songName : std::string(),
                            level ? level->GetSpeedRate() : 1.0f, total, level ? level->scoreKeeper.missCount : 0,
                            level ? level->GetAccuracy() : 100.0f);
}

// Safe to call again at any time outside an opening, since it works out the state from the
// settings alone and keeps none of its own. During an opening it would bring the HUD back early.
void GameUI::RefreshHudVisibility() {
    for (const auto& handle : listStartGame) {
        engine::Object* o = handle.get();
        if (!o) continue;
        bool shown = true;
        if (o->GetComponent<MusicTimeBar>()) shown = shown && SettingController::IsShowSongLengthStatus();
        if (o->GetComponent<HealthBar>()) shown = shown && SettingController::IsShowHUD();
        o->SetActive(shown);
    }
    // Must come after the loop: the info line is in listStartGame too and carries neither bar, so
    // the loop has just switched it on. This step has the last word and hides it when the HUD is
    // off or the level is in isTwoDravikMode.
    if (engine::Text* info = textInfo.get()) {
        GameController* level = Level();
        info->object()->SetActive(SettingController::IsShowHUD() && !(level && level->isTwoDravikMode));
    }
}

void GameUI::ApplySetting() {
    RefreshHudVisibility();
    if (FpsCounter* fps = FpsCounter::ins.get()) fps->ShowFPS(SettingController::IsShowFPSStatus());
}

void GameUI::StartGameCount() {
    // Two countdowns running together would fight over the same pictures, so the old one goes
    // first.
    StopGameCount();
    countDown_ = StartTask(CountDown());
}

void GameUI::StopGameCount() {
    // A task stopped halfway does not reach its own last line, so the pictures and the panel are
    // hidden by hand. A countdown that ran out has already hidden them.
    if (countDown_.IsRunning()) {
        countDown_.Stop();
        for (const auto& image : listCountDown) SetActive(image, false);
        SetActive(gStartGameCountDown, false);
    }
    countDown_ = {};
}

engine::Task GameUI::CountDown() {
    SetActive(gStartGameCountDown, true);
    co_await engine::WaitSeconds(kCountDownStep);
    // The picture shown is n - 1, so n = 4 shows element 3 with "intro1" and n = 1 shows element 0
    // with "intro4". At n = 0 no index matches: the pictures go off, "intro5" plays and there is
    // no wait. With the wait before the loop that makes five steps of 0.5, or 2.5 seconds.
    for (int n = 4; n >= 0; --n) {
        for (int i = 0; i < static_cast<int>(listCountDown.size()); ++i) SetActive(listCountDown[i], i == n - 1);
        PlaySfx("intro" + std::to_string(5 - n));
        if (n != 0) co_await engine::WaitSeconds(kCountDownStep);
    }
    SetActive(gStartGameCountDown, false);
}

void GameUI::StartAnimation() {
    // OnBack goes by this button's visibility, so showing it also hands Escape to the skip.
    SetActive(gButtonSkip, true);
    for (const auto& o : listStartGame) SetActive(o, false);
    GameController* level = Level();
    if (!level) return;
    SetActive(level->tTapArea, false);
    SetActive(level->tTapArea2, false);
    if (MapData* stage = level->mapData.get()) SetActive(stage->videoPlayer, false);
}

void GameUI::SlideIn(engine::Object* tapArea, float from) {
    // An area that is already on show is left where it is, so calling EndAnimation again does not
    // replay the slide.
    if (!tapArea || tapArea->activeSelf()) return;
    // The place the area has now is where it must end up, so it is read before the area is moved.
    // With a rest y of 0 and from = -10 it appears at -10 and travels to 0 in half a second.
    engine::Vec3 rest = tapArea->transform().localPosition();
    engine::Vec3 start = rest;
    start.y = from;
    tapArea->transform().SetLocalPosition(start);
    tapArea->SetActive(true);
    engine::Tweens::Kill(tapArea);
    engine::Tweens::LocalMoveY(tapArea, rest.y, kTapAreaSlideSeconds).SetEase(engine::Ease::InOutBounce);
}

void GameUI::EndAnimation() {
    SetActive(gButtonSkip, false);
    RefreshHudVisibility();
    if (GameController* level = Level()) {
        // The two areas come in from opposite sides, the first from y = -10 and the second from y
        // = 10.
        SlideIn(level->tTapArea.get(), -kTapAreaSlide);
        SlideIn(level->tTapArea2.get(), kTapAreaSlide);
        if (MapData* stage = level->mapData.get()) SetActive(stage->videoPlayer, true);
    }
    Ads()->hideBannerView(false);
}

// Picks the revival offer in three steps. The first plain offer within the early launches is shown
// at once and sets replayScreenShown. After that a loss early in the song still gets the plain
// screen. Only a later loss can get the automatic screen, and that needs a ready interstitial and
// dialog type 0.
void GameUI::ShowReplayScreen() {
    auto showPlain = [this] {
        SetActive(gReplayScreen, true);
        PlayerCounters::replayScreenShown = true;
    };
    if (!PlayerCounters::replayScreenShown &&
        PlayerCounters::GetLaunchCount() <= GameConstants::MAX_LAUNCHES_FOR_FREE_REVIVAL) {
        showPlain();
        return;
    }
    GameController* level = Level();
    MusicController* music = level ? level->musicController.get() : nullptr;
    // Without a music controller the play time counts as 0 seconds.
    const float played = music ? music->GetCurrentTimePlay() : 0.0f;
    if (played <= static_cast<float>(GameConstants::MAX_SONG_TIME_FOR_FREE_REVIVAL)) {
        showPlain();
        return;
    }
    if (Ads()->IsRewardedInterstitialAdReady() && GameConstants::REPLAY_DIALOG_TYPE == 0)
        SetActive(gReplayAutoScreen, true);
    else
        SetActive(gReplayScreen, true);
}

void GameUI::ShowAdsRewardToRevival() {
    // The ad's callbacks run later, so they hold a handle and look the level up again instead of
    // keeping pointers. The first closes both offers and revives the level, the second explains
    // the failure and leaves the offers as they are, and the third ends the level. All three take
    // the loading overlay away; without that it would stay over the screen.
    engine::Handle<GameUI> self(this);
    Ads()->ShowRewardedAd(
        [self] {
            // The level's score reaches the session once, when the level is left;
            // adding it here as well would count the points before the loss twice.
            if (GameUI* ui = self.get()) {
                SetActive(ui->gReplayScreen, false);
                SetActive(ui->gReplayAutoScreen, false);
            }
            if (GameController* level = Level()) level->Revival(false);
            AlphaLoading::Instance()->EndLoading(kOverlayFade);
            AudioManager2::Instance()->StopBGM();
        },
        [] {
            if (CommonPopup* popup = CommonPopup::ins.get()) {
                engine::Handle<CommonPopup> shown(popup);
                popup->Show(kRevivalFailedTitle, kRevivalFailedMessage, "OK",
                            [shown] {
                                if (CommonPopup* p = shown.get()) p->Hide();
                            },
                            false);
            }
            AlphaLoading::Instance()->EndLoading(kOverlayFade);
        },
        [] {
            if (GameController* level = Level()) level->gameOver();
            AlphaLoading::Instance()->EndLoading(kOverlayFade);
        },
        true);
}

void GameUI::ShowGameOverScreen(engine::Animator* animator) {
    // The animator is handed over before gGameOver goes active, so the controller already has it
    // when the screen is enabled.
    if (animator) {
        if (engine::Object* screen = gGameOver.get())
            if (auto* controller = screen->GetComponent<GameOverController>()) controller->animator = animator;
        animator->object()->SetActive(true);
    }
    SetActive(gReplayScreen, false);
    SetActive(gReplayAutoScreen, false);
    SetActive(gGameOver, true);
    // The end screens dim the level: nothing of play shows through them.
    SetActive(gButtonSkipTutorial, false);
    // The info line is spared by comparing objects, so the score can stay up behind the game-over
    // card.
    const engine::Object* info = textInfo ? textInfo->object() : nullptr;
    for (const auto& o : listStartGame)
        if (o.get() != info) SetActive(o, false);
}

void GameUI::ShowResultScreen() {
    // The result is kept before the screen goes active, so what the screen reads on opening
    // already includes it. UpdateScoreInfo then stops adding the level's own score.
    if (GameController* level = Level()) level->KeepResult();
    SetActive(gGameResult, true);
    SetActive(gButtonSkip, false);
    SetActive(gButtonSkipTutorial, false);
    for (const auto& o : listStartGame) SetActive(o, false);
    if (GameController* level = Level()) {
        SetActive(level->tTapArea, false);
        SetActive(level->tTapArea2, false);
    }
}

void GameUI::ShowWeekClearScreen() {
    if (GameController* level = Level()) level->KeepResult();
    SetActive(gWeekClear, true);
    SetActive(gGameResult, false);
    SetActive(gButtonSkipTutorial, false);
    // No callbacks are passed: nothing here waits for the ad.
    Ads()->ShowAdsAndLoading(false, nullptr, nullptr);
}

void GameUI::OnPauseButtonClick(engine::Object* panel) {
    if (panel) panel->SetActive(true);
    // Remembered so that HidePausePanel can close it without being told which panel was opened.
    pausePanel_ = panel;
    if (GameController* level = Level()) level->PauseGame();
    Ads()->showBannerView(false);
}

void GameUI::HidePausePanel() {
    if (engine::Object* panel = pausePanel_.get()) panel->SetActive(false);
}

void GameUI::OnPauseScreenPlayButtonClick(engine::Object* panel) {
    if (panel) panel->SetActive(false);
    // Play goes on from one of two callbacks: the first resumes when it is told that no ad was
    // shown, the second whenever it is called. The panel is closed before either.
    Ads()->ShowAdsAndLoading(
        true,
        [](bool shown) {
            if (!shown)
                if (GameController* level = Level()) level->ResumeGame();
        },
        [] {
            if (GameController* level = Level()) level->ResumeGame();
        });
    Ads()->hideBannerView(false);
}

void GameUI::OnPauseScreenExitButtonClick() {
    if (GameController* level = Level()) level->GoToHome();
    if (LevelController* session = LevelController::ins.get()) session->ResetBoostEffect();
}

void GameUI::OnBtnReplayClick() {
    // One way out: a second press while leaving would load and count twice.
    if (leaving_) return;
    // Replay and home share this flag, and nothing in this class clears it: once one exit is
    // chosen, neither button works again on this GameUI.
    leaving_ = true;
    StartTask(LeaveGameOver(true));
}

void GameUI::OnBtnHomeClick() {
    if (leaving_) return;
    leaving_ = true;
    StartTask(LeaveGameOver(false));
}

engine::Task GameUI::LeaveGameOver(bool replay) {
    AudioManager2::Instance()->StopBGM();
    PlaySfx("gameOverEnd");
    if (engine::Object* screen = gGameOver.get())
        if (auto* controller = screen->GetComponent<GameOverController>()) {
            // The way back into the level offers a boost.
            if (replay) controller->isReplayPress = true;
            // The animator may be the stage's own and lack this trigger, so it is asked first.
            if (engine::Animator* animator = controller->animator.get())
                if (animator->HasParameter("Confirm")) animator->SetTrigger("Confirm");
        }
    // Loading starts before the pause below, so the next level gets that second as a head start
    // while the closing animation plays.
    if (replay)
        if (GameController* level = Level()) level->StartLoadNextLevel();
    // Real seconds: a level that froze its clock at the loss still leaves.
    co_await engine::WaitRealSeconds(kLeaveDelay);
    // Looked up afresh, because the level may have gone during the wait.
    if (GameController* level = Level()) {
        if (replay)
            level->ReplayLevel();
        else
            level->GoToHome();
    }
}
