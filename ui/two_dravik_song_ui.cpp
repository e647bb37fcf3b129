/*
 * Runs the duel's song row together with its popup. BeginSong hands the row to the popup, which
 * shows both characters and writes the chosen side into the session; the popup's play then calls
 * back into the same row's StartPlaySong. The row's lock display comes from TwoDravikLock and is
 * read again after an advertisement is counted.
 */
#include "ui/two_dravik_song_ui.h"

#include "engine/services/analytics_sink.h"
#include "engine/ui/image.h"
#include "foundation/session/image_utils.h"
#include "foundation/session/level_controller.h"
#include "modes/two_dravik/two_dravik_unlock.h"
#include "music/song.h"
#include "ui/kit/toast_manager.h"

// ---- The row ----

void TwoDravikSongUI::BeginSong() {
    if (TwoDravikSongUIDetail* popup = TwoDravikSongUIDetail::ins.get()) popup->Show(this);
    else StartPlaySong();  // a list without the popup plays with the choice as it stands
}

void TwoDravikSongUI::StartPlaySong() { StartInSession(kPlayEvent, true); }

void TwoDravikSongUI::SetInfo(const std::string& index, std::shared_ptr<Song> newSong, int stars, int, bool favourite,
                              bool, int) {
    // The lock has to be read before newSong is moved into the base call, which leaves it empty. A
    // null song gets a default lock.
    const TwoDravikLock lock = newSong ? TwoDravikLock::Of(*newSong) : TwoDravikLock{};
    SongUI::SetInfo(index, std::move(newSong), stars, lock.remaining, favourite, lock.unlocked, lock.needed);
}

void TwoDravikSongUI::viewAdsToUnlock() {
    // The callback receives the row as its base type, so it is cast back to reach the two-player
    // handling.
    AskRewardedAd([](SongUI& row) { static_cast<TwoDravikSongUI&>(row).OnTwoPlayerAdWatched(); });
}

void TwoDravikSongUI::OnTwoPlayerAdWatched() {
    if (!song) return;
    // Count first, then read the lock, so that the row shows the number left after this
    // advertisement.
    const bool opened = TwoDravikLock::CountWatchedAd(*song);
    const TwoDravikLock lock = TwoDravikLock::Of(*song);
    ShowLockState(lock.unlocked, lock.remaining);
    if (opened) ToastManager::Instance()->showToast(kUnlockedText);
    // Every advertisement watched also plays the song once.
    TryPlaySong();
    engine::AnalyticsSink::Get().Design(kWatchAdsEvent + songID);
}

// ---- The popup ----

namespace {

bool SelectPlayer1() {
    // Without a session Player 1 counts as chosen, so the popup still has a side to mark.
    const LevelController* session = LevelController::ins.get();
    return !session || session->isSelectPlayer1;
}

void Turn(engine::Image* image, bool upright) {
    if (image) image->object()->transform().SetLocalEulerAngles({0, 0, upright ? 0.0f : 180.0f});
}

void ShowPicture(engine::Image* image, const engine::SpritePtr& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // A song without the picture shows an empty card, not a white square.
    image->color = sprite ? engine::Color::White() : engine::Color(1, 1, 1, 0);
    if (sprite) ImageUtils::FitHeightToSprite(image);
}

}  // namespace

void TwoDravikSongUIDetail::Awake() { ins = this; }

// A later popup's Awake may have taken over ins already; only the current holder clears it.
void TwoDravikSongUIDetail::OnDestroy() {
    if (ins.get() == this) ins.reset();
}

void TwoDravikSongUIDetail::Show(TwoDravikSongUI* row) {
    // Kept for PlaySong, which has no argument and starts whichever row opened the popup last.
    currentSongUI = row;
    const Song* song = row ? row->song.get() : nullptr;
    ShowPicture(character1.get(), song ? song->myCharacterIcon : nullptr);
    ShowPicture(character2.get(), song ? song->opCharacterIcon : nullptr);
    ShowSelection();
    if (engine::Object* c = container.get()) c->SetActive(true);
}

void TwoDravikSongUIDetail::ShowSelection() {
    const bool first = SelectPlayer1();
    if (engine::Object* mark = selectCharacter1.get()) mark->SetActive(first);
    if (engine::Object* mark = selectCharacter2.get()) mark->SetActive(!first);
    // Upright is the lower player's; the other faces the far end of the screen.
    Turn(character1.get(), first);
    Turn(character2.get(), !first);
}

void TwoDravikSongUIDetail::SelectCharacter1() {
    // The choice is stored only in the session, and ShowSelection reads it back from there.
    // Without a session a tap changes nothing and the first character stays marked.
    if (LevelController* session = LevelController::ins.get()) session->isSelectPlayer1 = true;
    ShowSelection();
}

void TwoDravikSongUIDetail::SelectCharacter2() {
    if (LevelController* session = LevelController::ins.get()) session->isSelectPlayer1 = false;
    ShowSelection();
}

void TwoDravikSongUIDetail::Hide() {
    if (engine::Object* c = container.get()) c->SetActive(false);
}

void TwoDravikSongUIDetail::PlaySong() {
    if (TwoDravikSongUI* row = currentSongUI.get()) row->StartPlaySong();
}
