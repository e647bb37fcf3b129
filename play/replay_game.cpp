/*
 * Runs the offer shown after a loss and turns the player's answer into a call on the level.
 * OnEnable opens a fresh offer and starts the countdown where one is bound; its end leads to the
 * rewarded ad just as a press does. The first of free revival, ad or skip sets answered_, which
 * shuts out the others until the next OnEnable. The level is looked up anew at each use, since an
 * ad can report back much later.
 */
#include "play/replay_game.h"

#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/game_static.h"
#include "foundation/time_count_down.h"
#include "music/audio/audio_manager2.h"
#include "music/music_controller.h"
#include "play/game_controller.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/alpha_loading.h"

namespace {

GameController* Level() {
    GameStatic* session = GameStatic::ins.get();
    return session ? session->gameController.get() : nullptr;
}

// Without a level or its music controller the time is 0, which reads as the start of the song.
float MusicTime() {
    GameController* level = Level();
    MusicController* music = level ? level->musicController.get() : nullptr;
    return music ? music->GetCurrentTimePlay() : 0.0f;
}

bool EarlyInSong() { return MusicTime() <= static_cast<float>(GameConstants::MAX_SONG_TIME_FOR_FREE_REVIVAL); }

}  // namespace

bool ReplayGame::IsFreeRevival() {
    if (!PlayerCounters::replayScreenShown &&
        PlayerCounters::GetLaunchCount() <= GameConstants::MAX_LAUNCHES_FOR_FREE_REVIVAL)
        return true;
    return EarlyInSong();
}

void ReplayGame::OnEnable() {
    answered_ = false;
    if (TimeCountDown* count = txtCountDown.get()) {
        // The countdown may outlast this panel, so its callback holds a handle and does nothing
        // once the panel is gone.
        engine::Handle<ReplayGame> self(this);
        count->StartRun(
            kCountDownSeconds,
            [self](bool ended) {
                if (ReplayGame* panel = self.get()) panel->OnCountDownEnd(ended);
            },
            [](int) {});
    }
    engine::Object* paid = btnRevival.get();
    engine::Object* free = btnFreeRevival.get();
    if (paid && free) {
        const bool isFree = IsFreeRevival();
        free->SetActive(isFree);
        paid->SetActive(!isFree);
    }
}

void ReplayGame::OnCountDownEnd(bool /*ended*/) {
    ShowAdsRewardToRevival();
    Hide();
}

// The launch rule can grant this late in the song; Revival is then still passed false, as the
// argument follows the music time alone.
void ReplayGame::FreeRevival() {
    if (answered_) return;
    answered_ = true;
    Hide();
    // The level's score reaches the session once, when the level is left.
    if (GameController* level = Level()) level->Revival(EarlyInSong());
    AudioManager2::Instance()->StopBGM();
}

void ReplayGame::ShowAdsRewardToRevival() {
    if (answered_) return;
    // Set before Stop, so that a callback caused by stopping would return at the check above and
    // not ask for a second ad.
    answered_ = true;
    if (TimeCountDown* count = txtCountDown.get()) count->Stop();
    auto lost = [] {
        if (GameController* level = Level()) level->gameOver();
        AlphaLoading::Instance()->EndLoading(kOverlayFade);
    };
    engine::Handle<ReplayGame> self(this);
    AdsManager::Instance()->ShowRewardedInterstitialAd(
        [self] {
            if (ReplayGame* panel = self.get()) panel->Hide();
            if (GameController* level = Level()) level->Revival(false);
            AlphaLoading::Instance()->EndLoading(kOverlayFade);
            AudioManager2::Instance()->StopBGM();
        },
        lost, lost);
}

void ReplayGame::Skip() {
    if (answered_) return;
    answered_ = true;
    Hide();
    if (TimeCountDown* count = txtCountDown.get()) count->Stop();
    if (GameController* level = Level()) level->gameOver();
}
