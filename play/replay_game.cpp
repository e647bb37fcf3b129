#include "play/replay_game.h"

#include "foundation/game_constants.h"
#include "music/audio_manager2.h"
#include "music/music_controller.h"
#include "play/game_controller.h"
#include "services/ads_manager.h"
#include "ui/alpha_loading.h"

namespace {
constexpr float kOverlayFade = 0.5f;
}

// The level's score reaches the session once, when the level is left: a
// revival adds nothing, or the points before the loss would count twice.
void ReplayGame::FreeRevival() {
    object()->SetActive(false);
    GameController* level = GameController::THIS.get();
    if (!level) return;
    MusicController* music = level->musicController.get();
    const float played = music ? music->GetCurrentTimePlay() : 0.0f;
    level->Revival(played <= static_cast<float>(GameConstants::MAX_SONG_TIME_FOR_FREE_REVIVAL));
    AudioManager2::Instance()->StopBGM();
}

void ReplayGame::ShowAdsRewardToRevival() {
    engine::Handle<ReplayGame> self(this);
    auto hide = [self] {
        if (ReplayGame* panel = self.get()) panel->object()->SetActive(false);
    };
    auto lose = [hide] {
        hide();
        if (GameController* level = GameController::THIS.get()) level->gameOver();
        AlphaLoading::Instance()->EndLoading(kOverlayFade);
    };
    AdsManager::Instance()->ShowRewardedInterstitialAd(
        [hide] {
            hide();
            if (GameController* level = GameController::THIS.get()) level->Revival(false);
            AlphaLoading::Instance()->EndLoading(kOverlayFade);
            AudioManager2::Instance()->StopBGM();
        },
        lose, lose);
}

void ReplayGame::Skip() {
    object()->SetActive(false);
    if (GameController* level = GameController::THIS.get()) level->gameOver();
}
