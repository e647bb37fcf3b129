#include "play/select_game_note_direction.h"

#include "engine/scene/scene_manager.h"
#include "engine/services/analytics_sink.h"
#include "music/song.h"
#include "services/ads/ads_manager.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/tab_header.h"
#include "ui/kit/toast_manager.h"

void SelectGameNoteDirection::Init(std::shared_ptr<Song> newSong) {
    // Rows are reused for other songs: a choice belongs to its song, and up
    // only stands while the song has it open.
    const bool sameSong = newSong && newSong == song;
    song = std::move(newSong);
    const bool upOpen = song && song->hasNoteUpMode && song->IsNoteUpUnlocked();
    if (!sameSong || !upOpen) noteDirection = NoteDirection::UP_TO_DOWN;

    const bool shown = song && song->hasNoteUpMode;
    object()->SetActive(shown);
    if (!shown) return;
    const bool up = noteDirection == NoteDirection::DOWN_TO_UP;
    if (TabHeader* down = tabNoteDown.get()) down->setActive(!up);
    if (TabHeader* upTab = tabNoteUp.get()) upTab->setActive(up);
    if (engine::Object* lock = iconNoteUpLock.get()) lock->SetActive(!song->IsNoteUpUnlocked());
}

void SelectGameNoteDirection::SwapGameNote() {
    if (noteDirection == NoteDirection::DOWN_TO_UP)
        SelectGameNoteDown();
    else
        SelectGameNoteUp();
}

void SelectGameNoteDirection::SelectGameNoteDown() {
    if (TabHeader* down = tabNoteDown.get()) down->setActive(true);
    if (TabHeader* up = tabNoteUp.get()) up->setActive(false);
    noteDirection = NoteDirection::UP_TO_DOWN;
}

void SelectGameNoteDirection::ShowUp() {
    if (TabHeader* down = tabNoteDown.get()) down->setActive(false);
    if (TabHeader* up = tabNoteUp.get()) up->setActive(true);
    noteDirection = NoteDirection::DOWN_TO_UP;
}

void SelectGameNoteDirection::SelectGameNoteUp() {
    if (!song || !song->hasNoteUpMode) return;
    // No ad buys a mode whose level is not in the game yet: the choice only leads to the card that
    // says so, and the song stays locked for when the mode comes.
    if (song->IsNoteUpUnlocked() || engine::SceneManager::IsPlaceholder(SceneController::SCENE_GAME_NOTE_UP)) {
        ShowUp();
        return;
    }
    engine::Handle<SelectGameNoteDirection> self(this);
    std::shared_ptr<Song> paidFor = song;
    AdsManager::Instance()->ShowRewardedAd(
        [self, paidFor] {
            paidFor->UnlockNoteUp();
            if (SelectGameNoteDirection* widget = self.get()) widget->OnNoteUpAdRewarded(paidFor);
            engine::AnalyticsSink::Get().Design("SelectGameNoteDirection:Unlock:" + paidFor->id);
        },
        [] { ToastManager::Instance()->showToast(kNoAdsText); },
        [] { ToastManager::Instance()->showToast(kSkippedText); }, true);
}

void SelectGameNoteDirection::OnNoteUpAdRewarded(const std::shared_ptr<Song>& paidFor) {
    // The row may show another song by now; the unlock stays with the one paid for.
    if (song != paidFor) return;
    ShowUp();
    if (engine::Object* lock = iconNoteUpLock.get()) lock->SetActive(false);
}
