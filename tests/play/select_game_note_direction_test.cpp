// The note-direction choice on a song row: hidden for songs without upward
// notes, up locked per song until one rewarded ad, and a reused row never
// carries one song's choice over to the next.
#include "play/select_game_note_direction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas.h"
#include "tests/ui/free_play_fixture.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/tab_header.h"
#include "ui/kit/toast_holder.h"
#include "ui/song_row_template.h"

// Works on the widget of a real song row. The tests hand it one song after another through Init,
// as a reused row would get them, and read the result from its tabs and lock icon.
class NoteDirectionTest : public FreePlayTest {
protected:
    void SetUp() override {
        FreePlayTest::SetUp();
        MakeGame(Songs({{"a", "A", "a"}}));
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        ToastHolder::Create();
        // The widget comes out of the row template, so its tabs and lock are wired as they are on
        // a real row.
        widget = SongRowTemplate::Create(canvas->object())->selectGameNoteDirection.get();
        Step();
    }
    // With upOpen the song is unlocked through UnlockNoteUp, which stores a preference under its
    // id. That outlives the Song object, so an id used for an open song must not be used again for
    // one that should be locked.
    static std::shared_ptr<Song> MakeSong(const std::string& id, bool upMode, bool upOpen) {
        auto song = std::make_shared<Song>(id, "", id, "singer", false, false, true, true);
        song->hasNoteUpMode = upMode;
        if (upOpen) song->UnlockNoteUp();
        return song;
    }
    bool DownLit() const { return widget->tabNoteDown->active; }
    bool UpLit() const { return widget->tabNoteUp->active; }
    bool LockShown() const { return widget->iconNoteUpLock->activeSelf(); }

    SelectGameNoteDirection* widget = nullptr;
};

TEST_F(NoteDirectionTest, UpIsChosenAtOnceWhenOpenAndAfterAWatchedAdOtherwise) {
    enum class Ad { None, Watched, Failed, Skipped };
    struct Case {
        bool upOpen;
        Ad ad;
        bool up;
        std::string toast;
        // Counts unlocks earned by an ad. The song that was open beforehand expects 0, although
        // its preference is stored too.
        int unlockEvents;
    } cases[] = {
        {true, Ad::None, true, "", 0},
        {false, Ad::Watched, true, "", 1},
        {false, Ad::Failed, false, SelectGameNoteDirection::kNoAdsText, 0},
        {false, Ad::Skipped, false, SelectGameNoteDirection::kSkippedText, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case has its own id, since an unlock is kept by id and would otherwise open the
        // songs of later cases.
        const std::string id = "song" + std::to_string(i++);
        SCOPED_TRACE(id);
        if (c.ad == Ad::Watched) UseAds(AdOutcome::Watched);
        if (c.ad == Ad::Failed) UseAds(AdOutcome::Failed);
        if (c.ad == Ad::Skipped) UseAds(AdOutcome::Skipped);
        // Replaces the toast left by the case before, so an old message cannot pass for a new one.
        ToastManager::Instance()->showToast("");
        widget->Init(MakeSong(id, true, c.upOpen));
        EXPECT_TRUE(widget->object()->activeSelf());
        EXPECT_TRUE(DownLit());
        EXPECT_EQ(LockShown(), !c.upOpen);
        ClickOn(widget->object()->Find("TabUp"));
        // Waits until the loading cover is gone; having no cover at all counts as finished. The
        // case without an ad has nothing to wait for.
        if (c.ad != Ad::None)
            FinishAd([] { return !AlphaLoading::Current() || !AlphaLoading::Current()->isShown(); });
        Step(30);
        EXPECT_EQ(widget->noteDirection, c.up ? NoteDirection::DOWN_TO_UP : NoteDirection::UP_TO_DOWN);
        EXPECT_EQ(UpLit(), c.up);
        EXPECT_EQ(DownLit(), !c.up);
        EXPECT_EQ(LockShown(), !c.up);
        EXPECT_EQ(Pref("unlock-note_up-" + id), c.up ? "1" : "absent");
        EXPECT_EQ(std::count(analytics->designs.begin(), analytics->designs.end(),
                             "SelectGameNoteDirection:Unlock:" + id),
                  c.unlockEvents);
        EXPECT_EQ(LastToast(), c.toast);
        // Down is always free; swapping flips between the two.
        ClickOn(widget->object()->Find("TabDown"));
        EXPECT_EQ(widget->noteDirection, NoteDirection::UP_TO_DOWN);
        EXPECT_TRUE(DownLit());
        // Swapping is tried only where up ended open. Two swaps lead up and back down.
        if (c.up) {
            widget->SwapGameNote();
            EXPECT_EQ(widget->noteDirection, NoteDirection::DOWN_TO_UP);
            widget->SwapGameNote();
            EXPECT_EQ(widget->noteDirection, NoteDirection::UP_TO_DOWN);
        }
    }
}

TEST_F(NoteDirectionTest, OnceOpenUpStaysOpenForThatSongOnlyAcrossARestart) {
    UseAds(AdOutcome::Watched);
    widget->Init(MakeSong("paid", true, false));
    widget->SelectGameNoteUp();
    // The direction changes only after the ad has been watched, so reaching it shows that the
    // reward has been handled.
    FinishAd([this] { return widget->noteDirection == NoteDirection::DOWN_TO_UP; });
    // Written out before the restart, which has to find the unlock in the stored preferences.
    engine::Prefs::Save();
    Restart();
    // A new Song object built with upOpen false: it can be unlocked only by what was stored under
    // its id.
    EXPECT_TRUE(MakeSong("paid", true, false)->IsNoteUpUnlocked());
    EXPECT_FALSE(MakeSong("other", true, false)->IsNoteUpUnlocked());
}

// The choice belongs to the song, not the row. Init with the same song leaves the direction alone,
// and Init with another puts it back to down, even if up is open for that one too.
TEST_F(NoteDirectionTest, AReusedRowStartsEachOtherSongGoingDown) {
    auto open = MakeSong("open", true, true);
    widget->Init(open);
    widget->SelectGameNoteUp();
    ASSERT_EQ(widget->noteDirection, NoteDirection::DOWN_TO_UP);
    // The same song again keeps its choice.
    widget->Init(open);
    EXPECT_EQ(widget->noteDirection, NoteDirection::DOWN_TO_UP);
    EXPECT_TRUE(UpLit());
    struct Case {
        std::shared_ptr<Song> song;
        bool shown;
    } cases[] = {{MakeSong("locked", true, false), true}, {MakeSong("flat", false, false), false},
                 {MakeSong("open-too", true, true), true}};
    for (const Case& c : cases) {
        // Going back to this song also resets the direction, so up is chosen again each time.
        // Without that, later cases would start from down and prove nothing.
        widget->Init(open);
        widget->SelectGameNoteUp();
        widget->Init(c.song);
        EXPECT_EQ(widget->noteDirection, NoteDirection::UP_TO_DOWN) << c.song->id;
        EXPECT_EQ(widget->object()->activeSelf(), c.shown) << c.song->id;
        // For a song without upward notes the widget is hidden, so its tabs are not looked at.
        if (c.shown) {
            EXPECT_TRUE(DownLit()) << c.song->id;
            EXPECT_FALSE(UpLit()) << c.song->id;
        }
    }
    // A song without upward notes shows no widget; the next one with them shows it again.
    widget->Init(MakeSong("flat2", false, false));
    ASSERT_FALSE(widget->object()->activeSelf());
    widget->Init(open);
    EXPECT_TRUE(widget->object()->activeSelf());
}

// While the rising-notes level is only a stand-in, up asks for no ad: the choice leads to the card
// that says the level is coming, and the song stays locked for when it comes.
TEST_F(NoteDirectionTest, UpAsksNoAdWhileTheRisingNotesLevelIsNotInTheGame) {
    // Registered before up is chosen, because the placeholder is what makes the widget skip the
    // ad.
    engine::SceneManager::RegisterPlaceholder(SceneController::SCENE_GAME_NOTE_UP, [] {});
    // An ad that would succeed is ready, so seeing none means the widget did not ask for one.
    engine::HouseAdNetwork& ads = UseAds(AdOutcome::Watched);
    widget->Init(MakeSong("soon", true, false));
    ClickOn(widget->object()->Find("TabUp"));
    bool adShown = false;
    for (int i = 0; i < 60; ++i) {
        Step();
        // Checked on every one of the 60 frames, as an ad that opened and closed in between would
        // escape a single look at the end.
        adShown = adShown || ads.isShowing();
    }
    EXPECT_FALSE(adShown);
    EXPECT_EQ(widget->noteDirection, NoteDirection::DOWN_TO_UP);
    EXPECT_TRUE(UpLit());
    // Here up is chosen while the lock stays, which the ad path does not allow. Nothing is stored
    // and no unlock is reported, so the song still has to be opened later.
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(Pref("unlock-note_up-soon"), "absent");
    EXPECT_EQ(std::count(analytics->designs.begin(), analytics->designs.end(), "SelectGameNoteDirection:Unlock:soon"), 0);
}
