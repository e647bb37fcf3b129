/*
 * Presents the outcome of a finished duel and starts the rematch. Show picks the button that fits
 * the song's lock, hides the parts and hands over to the Reveal task, which fills and uncovers
 * them in turn. Both buttons end in the same Replay task, the unlock button by way of a watched
 * advertisement.
 */
#include "modes/two_dravik/two_dravik_game_result.h"

#include <cstdio>

#include "engine/log/log.h"
#include "engine/services/analytics_sink.h"
#include "foundation/session/image_utils.h"
#include "foundation/session/level_controller.h"
#include "modes/two_dravik/two_dravik_match_stats.h"
#include "modes/two_dravik/two_dravik_unlock.h"
#include "music/audio/audio_manager2.h"
#include "music/song.h"
#include "play/game_controller.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/toast_manager.h"

namespace {

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* x = o.get()) x->SetActive(shown);
}

std::shared_ptr<Song> CurrentSong() {
    const LevelController* session = LevelController::ins.get();
    return session ? session->GetCurrentSong() : nullptr;
}

// A null widget is skipped. White is set again for a player who has not lost, so a tint from an
// earlier showing goes away; the height is fitted after the sprite because it depends on it.
void PlayerBlock(engine::Image* icon, engine::Text* tag, engine::Text* info, const PlayerNoteStats& player,
                 float health, bool lost) {
    if (icon) {
        icon->SetSprite(player.Icon());
        icon->color = lost ? TwoDravikGameResult::kLoserTint : engine::Color::White();
        ImageUtils::FitHeightToSprite(icon);
    }
    if (tag) tag->text = player.ShortName();
    if (info) info->text = TwoDravikGameResult::Figures(health, player);
}

}  // namespace

// The percents are printed as they come, so the player must give them on a scale of 0 to 100. With
// a share of 1 and both at 100 the text takes 42 characters, which fits the buffer.
std::string TwoDravikGameResult::Figures(float health, const PlayerNoteStats& player) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "Health: %.2f\nAcc: %.2f%%\nPerfect: %.2f%%", static_cast<double>(health),
                  static_cast<double>(player.Accuracy()), static_cast<double>(player.PerfectPercent()));
    return buffer;
}

void TwoDravikGameResult::Show(const TwoDravikMatchStats& match) {
    engine::Log::Info("FIRST PLAYER RESULT: " + match.FirstPlayer().ToString());
    engine::Log::Info("SECOND PLAYER RESULT: " + match.SecondPlayer().ToString());
    const std::shared_ptr<Song> song = CurrentSong();
    // Without a current song there is nothing to unlock, so the plain replay button is offered.
    const bool unlocked = !song || TwoDravikLock::Of(*song).unlocked;
    SetShown(btnReplay, unlocked);
    SetShown(btnUnlockAndReplay, !unlocked);
    // Each part comes in with its step.
    for (const auto* part : {&firstPlayerContainer, &secondPlayerContainer, &buttonContainer}) SetShown(*part, false);
    if (engine::Text* text = gameResult.get()) text->object()->SetActive(false);
    object()->SetActive(true);
    if (match.HealthShare() != 0.5f) AudioManager2::Instance()->PlaySFX(kCheerSound);
    revealDone_ = false;
    // A reveal still running is stopped first, or two tasks would uncover the same parts.
    if (revealTask_.IsRunning()) StopTask(revealTask_);
    revealTask_ = StartTask(Reveal(match));
}

// match is kept by reference across the waits, so it must live until the reveal ends. With
// animTime at 0.5 the winner shows first, the first player 0.5 s later, the second at 1 s and the
// buttons at 1.5 s.
engine::Task TwoDravikGameResult::Reveal(const TwoDravikMatchStats& match) {
    const PlayerNoteStats& first = match.FirstPlayer();
    const PlayerNoteStats& second = match.SecondPlayer();
    const float h = match.HealthShare();
    const GamePlayResult result = match.Result();
    if (engine::Text* text = gameResult.get()) {
        text->text = result == GamePlayResult::Draw ? std::string(kDrawText)
                     : std::string(kWinText) +
                           (result == GamePlayResult::FirstPlayerWin ? first.Name() : second.Name());
        text->object()->SetActive(true);
    }
    AudioManager2::Instance()->PlaySFX(kRevealSound);
    co_await engine::WaitSeconds(animTime);

    PlayerBlock(firstPlayerIcon.get(), txtFirstPlayerTag.get(), firstPlayerGameInformation.get(), first, h,
                result == GamePlayResult::SecondPlayerWin);
    SetShown(firstPlayerContainer, true);
    AudioManager2::Instance()->PlaySFX(kRevealSound);
    co_await engine::WaitSeconds(animTime);

    // The second player gets what the first leaves: a share of 0.52 gives 0.48 here. A draw tints
    // neither block.
    PlayerBlock(secondPlayerIcon.get(), txtSecondPlayerTag.get(), secondPlayerGameInformation.get(), second,
                RoundShare(1.0 - h), result == GamePlayResult::FirstPlayerWin);
    SetShown(secondPlayerContainer, true);
    AudioManager2::Instance()->PlaySFX(kRevealSound);
    co_await engine::WaitSeconds(animTime);

    SetShown(buttonContainer, true);
    AudioManager2::Instance()->PlaySFX(kRevealSound);
    revealDone_ = true;
}

void TwoDravikGameResult::OnClickBtnReplay() {
    // Nothing clears the flag again, so one screen starts at most one replay.
    if (replaying_) return;
    replaying_ = true;
    StartTask(Replay());
}

engine::Task TwoDravikGameResult::Replay() {
    if (GameController* l = level.get()) l->StartLoadNextLevel();
    co_await engine::WaitRealSeconds(1);
    // The handle is read again because the level may be gone after the wait.
    if (GameController* l = level.get()) l->ReplayLevel();
}

void TwoDravikGameResult::OnClickBtnUnlockAndReplay() {
    const std::shared_ptr<Song> song = CurrentSong();
    const std::string songId = song ? song->id : std::string();
    // The screen can be destroyed while the advertisement plays, so the callback holds a handle;
    // the song id is taken now, so the credit goes to the song shown at the click.
    engine::Handle<TwoDravikGameResult> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self, songId] {
            if (TwoDravikGameResult* screen = self.get()) screen->OnUnlockAdWatched(songId);
        },
        [] {
            engine::Log::Info("No ads avaiable now");
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        nullptr, true);
}

void TwoDravikGameResult::OnUnlockAdWatched(const std::string& songId) {
    const LevelController* session = LevelController::ins.get();
    // With no session or an unknown id nothing is counted, but the event is still sent and the
    // match still replays.
    if (const std::shared_ptr<Song> song = session ? session->GetSong(songId) : nullptr)
        if (TwoDravikLock::CountWatchedAd(*song)) ToastManager::Instance()->showToast(kUnlockedText);
    engine::AnalyticsSink::Get().Design("TwoDravikFreePlay:WatchAds:" + songId);
    // One advertisement replays the match even when the song needs more to open.
    OnClickBtnReplay();
}
