/*
 * Lets the player pick one of two characters for a song, the second behind a rewarded ad until
 * unlocked. Init takes the row's song, sets faces and lock and goes back to side 1; SelectChar2
 * either selects the side or asks for the ad, whose reward returns through OnUnlockRewarded. The
 * outcome is isSwapCharacter, which SongUI reads when a start begins. Awake has to run before
 * Init, since it saves the sprites used for songs without icons.
 */
#include "ui/swap_character_select.h"

#include "engine/services/analytics_sink.h"
#include "engine/ui/image.h"
#include "foundation/session/image_utils.h"
#include "music/song.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/toast_manager.h"

void SwapCharacterSelect::Awake() {
    if (engine::Image* image = char1Image.get()) defaultIcon1_ = image->GetSprite();
    if (engine::Image* image = char2Image.get()) defaultIcon2_ = image->GetSprite();
}

void SwapCharacterSelect::Init(std::shared_ptr<Song> newSong) {
    song = std::move(newSong);
    isSwapCharacter = false;
    if (song) {
        ShowIcon(char1Image.get(), song->myCharacterIcon, defaultIcon1_);
        ShowIcon(char2Image.get(), song->opCharacterIcon, defaultIcon2_);
    }
    SelectChar1();
    RefreshLock();
}

void SwapCharacterSelect::ShowIcon(engine::Image* image, const engine::SpritePtr& icon,
                                   const engine::SpritePtr& fallback) {
    if (!image) return;
    // A recycled row must not keep the last song's face.
    image->SetSprite(icon ? icon : fallback);
    ImageUtils::FitHeightToSprite(image);
}

void SwapCharacterSelect::SelectChar1() {
    if (engine::Object* o = gSelect1.get()) o->SetActive(true);
    if (engine::Object* o = gSelect2.get()) o->SetActive(false);
    isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
    if (!song) return;
    if (song->IsCharacterSwapUnlocked()) {
        isSwapCharacter = true;
        if (engine::Object* o = gSelect1.get()) o->SetActive(false);
        if (engine::Object* o = gSelect2.get()) o->SetActive(true);
        return;
    }
    engine::Handle<SwapCharacterSelect> self(this);
    // Held by the callback so that the unlock reaches this song even if the row shows another one,
    // or no longer exists, when the ad ends.
    std::shared_ptr<Song> paidFor = song;
    AdsManager::Instance()->ShowRewardedAd(
        [self, paidFor] {
            AlphaLoading::Instance()->EndLoading(0.5f);
            paidFor->UnlockCharacterSwap();
            if (SwapCharacterSelect* chooser = self.get()) chooser->OnUnlockRewarded(paidFor);
            engine::AnalyticsSink::Get().Design("SwapCharacter:Unlock:" + paidFor->id);
        },
        [] { ToastManager::Instance()->showToast(kNoAdsText); },
        [] { ToastManager::Instance()->showToast(kSkippedText); }, true);
}

void SwapCharacterSelect::OnUnlockRewarded(const std::shared_ptr<Song>& paidFor) {
    // The row may show another song by now; the unlock stays with the one paid for.
    if (song != paidFor) return;
    RefreshLock();
    // Takes the selecting branch this time, because the reward callback has already called
    // UnlockCharacterSwap. Calling it before that would ask for another ad.
    SelectChar2();
}

// With no song set, the lock is hidden.
void SwapCharacterSelect::RefreshLock() {
    if (engine::Object* lock = gLockChar2.get()) lock->SetActive(song && !song->IsCharacterSwapUnlocked());
}
