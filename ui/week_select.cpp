/*
 * Shows one story week at a time, following the week index kept in the session. Enabling the list
 * sets that index from the player's progress, the next and previous steps move it, and ShowWeek
 * draws what it points at: a card with songs, a banner, or an empty page. A card's character is
 * subscribed to the beat tick, so the old card is taken down through DropItem before another takes
 * its place.
 */
#include "ui/week_select.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/bpm_tick.h"
#include "music/character.h"
#include "music/song.h"
#include "progress/high_score.h"
#include "services/banner_ads.h"
#include "ui/week_select_item.h"

namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->SetActive(shown);
}

}  // namespace

void WeekSelect::Awake() {
    ins = this;
    LevelController::weekList = this;
}

void WeekSelect::OnDestroy() {
    DropItem();
    if (ins.get() == this) ins.reset();
}

void WeekSelect::OnEnable() {
    LevelController* session = LevelController::ins.get();
    if (!session) return;
    const int unlocked = LevelController::GetCurrentWeekUnlock(session->eventId, session->gameNoteDirection);
    // Progress can run past the last week there is, so it is capped: 9 unlocked with a maximum of
    // 7 opens week 7.
    session->currentWeek = std::min(unlocked, session->GetMaxWeek());
    ShowWeek();
}

void WeekSelect::OnDisable() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void WeekSelect::NextWeek() {
    LevelController* session = LevelController::ins.get();
    if (!session) return;
    // Steps forward until ShowWeek accepts a week. With a maximum of 5, going on from week 3 when
    // week 4 has nothing to show ends on week 5, and the next step wraps to 0. The wrap returns
    // whatever ShowWeek says, so the loop ends even if no week has content.
    do {
        if (session->currentWeek >= session->GetMaxWeek()) {
            session->currentWeek = 0;
            ShowWeek();
            return;
        }
        ++session->currentWeek;
    } while (!ShowWeek());
}

void WeekSelect::PrevWeek() {
    LevelController* session = LevelController::ins.get();
    if (!session) return;
    do {
        // The mirror of NextWeek: below week 1 it wraps to the maximum and stops there, with or
        // without something to show.
        if (session->currentWeek < 1) {
            session->currentWeek = session->GetMaxWeek();
            ShowWeek();
            return;
        }
        --session->currentWeek;
    } while (!ShowWeek());
}

void WeekSelect::DropItem() {
    WeekSelectItem* item = currentItem.get();
    if (!item) return;
    // The subscription is keyed by the character pointer, so it is removed while the item and its
    // character can still be reached.
    if (BPMTick* tick = bPMTick.get())
        if (Character* c = item->character.get()) tick->onTick.RemoveAll(c);
    engine::World::Destroy(item->object());
    currentItem.reset();
    // These handles point at labels of the card just destroyed.
    listTracks.clear();
}

void WeekSelect::ShowNothing() {
    DropItem();
    if (BannerAds* banner = bannerAds.get()) banner->object()->SetActive(false);
    if (engine::Text* title = currentWeek.get()) title->text = "NO SONGS HERE YET";
    if (HighScore* score = highScore.get()) score->RefreshInfo("");
    // Nothing to start or to try on a week without songs.
    SetShown(gLockWeek, false);
    SetShown(gStartGame, false);
}

bool WeekSelect::ShowBannerWeek() {
    // The session is used unchecked here: ShowWeek, the caller, has already returned if there is
    // none.
    LevelController* session = LevelController::ins.get();
    BannerAds* banner = bannerAds.get();
    // Weeks up to the local maximum belong to the game itself, so an empty one among them does not
    // become a banner.
    if (!banner || session->currentWeek <= session->GetMaxWeekLocal()) return false;
    const int index = session->GetWeekBannerIndex();
    if (index < 0 || index >= static_cast<int>(BannerAds::listWeekBanner.size())) return false;
    const BannerData& entry = BannerAds::listWeekBanner[static_cast<size_t>(index)];
    engine::Log::Info("Show banner " + entry.ToJson().dump());
    DropItem();
    banner->SetData(entry);
    banner->object()->SetActive(true);
    if (engine::Text* title = currentWeek.get()) title->text = Upper(entry.week);
    if (HighScore* score = highScore.get()) score->RefreshInfo("");
    // A banner week has no songs: nothing to start or to try.
    SetShown(gLockWeek, false);
    SetShown(gStartGame, false);
    return true;
}

// Returns true for a song week or a banner week, and false for an empty one or when there is no
// session. The songs decide first; a banner is tried only when the week has none.
bool WeekSelect::ShowWeek() {
    LevelController* session = LevelController::ins.get();
    if (!session) return false;
    const int week = session->currentWeek;
    const int unlocked = LevelController::GetCurrentWeekUnlock(session->eventId, session->gameNoteDirection);
    const auto songs = session->GetWeekSong(week);
    if (songs.empty()) {
        if (ShowBannerWeek()) return true;
        ShowNothing();
        return false;
    }
    if (BannerAds* banner = bannerAds.get()) banner->object()->SetActive(false);

    DropItem();
    if (engine::Object* holder = tWeekItemHolder.get()) {
        WeekSelectItem* item = WeekSelectItem::Create(songs.front()->weekId, holder);
        currentItem = item;
        // Without a holder no card is made and this list stays empty, so the name loop below does
        // nothing.
        listTracks = item->listTrack;
        // The week's own number: the rising-notes story leaves the tutorial out and counts from its first week.
        const int own = songs.front()->week;
        if (engine::Text* label = item->weekLabel.get()) label->text = own == 0 ? "TUTORIAL" : "WEEK " + std::to_string(own);
        if (Character* c = item->character.get())
            if (BPMTick* tick = bPMTick.get()) {
                // The tick may outlive the character, so the callback holds a handle and checks it
                // on each beat instead of keeping the raw pointer.
                engine::Handle<Character> dancer(c);
                tick->onTick.Add([dancer](int bpm) {
                    if (Character* d = dancer.get()) d->Tick(bpm);
                }, c);
            }
    }
    // Runs over the lines, not the songs: with 4 lines and 3 songs the last line is hidden, and
    // with 5 songs the fifth name is left out.
    for (size_t i = 0; i < listTracks.size(); ++i) {
        engine::Text* line = listTracks[i].get();
        if (!line) continue;
        const bool shown = i < songs.size();
        line->object()->SetActive(shown);
        if (shown) line->text = songs[i]->songName;
    }
    if (HighScore* score = highScore.get()) score->RefreshInfo(session->WeekScoreKey(week));
    if (engine::Text* title = currentWeek.get()) title->text = Upper(songs.front()->singer);
    // The lock and the start button are exact opposites: with 2 unlocked, week 2 can start and
    // week 3 shows the lock.
    SetShown(gLockWeek, unlocked < week);
    SetShown(gStartGame, unlocked >= week);
    session->LoadMapData(true, nullptr);
    return true;
}
