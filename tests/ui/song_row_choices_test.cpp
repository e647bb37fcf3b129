// The choices on a song row before play: the difficulty picker and the
// swap-character chooser with its side-2 unlock by rewarded ad.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/ui/free_play_fixture.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/toast_holder.h"
#include "ui/select_mode.h"
#include "ui/song_row_template.h"
#include "ui/swap_character_select.h"

// Builds a single row without opening the free-play scene, so the picker and chooser can be driven
// alone. The tests call MakeGame first, because the picker takes its starting mode from the
// session.
class RowChoicesTest : public FreePlayTest {
protected:
    // A row as the list makes it, on its own canvas, woken and started.
    SongUI* MakeRow() {
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        // The ad tests read messages back through the toast manager, so a holder has to stand on
        // this canvas as well.
        ToastHolder::Create();
        SongUI* row = SongRowTemplate::Create(canvas->object());
        Step();
        return row;
    }
    // The song is made on the spot and handed straight to the chooser, so it need not be in the
    // catalogue MakeGame was given.
    static std::shared_ptr<Song> MakeSong(const std::string& id) {
        return std::make_shared<Song>(id, "", id + " title", "singer", false, false, true, true);
    }
    // Counts whole-string matches among the logged design events, so an event for another song id
    // is not counted.
    int Count(const std::string& design) const {
        return static_cast<int>(std::count(analytics->designs.begin(), analytics->designs.end(), design));
    }
};

TEST_F(RowChoicesTest, TheDifficultyGoesRoundBothWaysAndEveryPressOffersAnInterstitial) {
    MakeGame(Songs({{"a", "A", "a"}}));
    // Set before the row is made: the picker reads the session's mode when it starts, and a later
    // change would not be what the next assertion checks.
    Session()->gameDifficultMode = DifficultMode::easy;
    int asks = 0;
    engine::AdNetwork::Set(std::make_unique<InterstitialCounter>(&asks));
    // Pacing alone would turn the presses away before any network is asked.
    testing_support::OpenAdPacing();
    SelectMode* picker = MakeRow()->selectMode.get();
    ASSERT_EQ(picker->currentDifficultMode, DifficultMode::easy);  // from the session
    // Reads the whole list of markers, so a press that lights the new one but leaves the old one
    // on fails too.
    auto shown = [picker] {
        std::vector<bool> on;
        for (auto& marker : picker->listDifficultMode) on.push_back(marker->activeSelf());
        return on;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // The presses form one chain, with each row starting from the mode the row above left. Three
    // steps back and three forward cross the wrap in both directions: easy to hard going back,
    // hard to easy going on.
    struct Press {
        bool next;
        DifficultMode after;
        std::vector<bool> markers;
    } presses[] = {
        {false, DifficultMode::hard, {false, false, true}},   // previous from easy
        {false, DifficultMode::normal, {false, true, false}},
        {false, DifficultMode::easy, {true, false, false}},
        {true, DifficultMode::normal, {false, true, false}},
        {true, DifficultMode::hard, {false, false, true}},
        {true, DifficultMode::easy, {true, false, false}},    // three nexts: back where it began
    };
    int pressed = 0;
    for (const Press& p : presses) {
        // Taken afresh for each press and compared with "greater than", so a press must ask at
        // least once but the exact number is left open.
        const int before = asks;
        ClickOn(picker->object()->Find(p.next ? "Next" : "Previous"));
        ++pressed;
        EXPECT_EQ(picker->currentDifficultMode, p.after) << pressed;
        EXPECT_EQ(shown(), p.markers) << pressed;
        EXPECT_GT(asks, before) << pressed;
    }
    // The picker only reports; the session learns it when a song starts.
    EXPECT_EQ(Session()->gameDifficultMode, DifficultMode::easy);
}

TEST_F(RowChoicesTest, EveryInitStartsOnTheSongsOwnSide) {
    MakeGame(Songs({{"tutorial", "T", "a"}}));
    SwapCharacterSelect* chooser = MakeRow()->swapCharacterSelect.get();
    auto song = MakeSong("tutorial");
    chooser->Init(song);
    // Called directly, with no click. It takes effect at once here because the tutorial's side 2
    // needs no ad.
    chooser->SelectChar2();
    ASSERT_TRUE(chooser->isSwapCharacter);
    // The same song comes first, straight after side 2 was picked, so Init must drop the old
    // choice even when the song has not changed.
    for (const auto& next : {song, MakeSong("week1-porch-lights")}) {
        chooser->Init(next);
        EXPECT_FALSE(chooser->isSwapCharacter) << next->id;
        EXPECT_TRUE(chooser->gSelect1->activeSelf());
        EXPECT_FALSE(chooser->gSelect2->activeSelf());
    }
}

TEST_F(RowChoicesTest, SongsWithSide2OpenNeverShowALockNorAskForAnAd) {
    MakeGame(Songs({{"a", "A", "a"}}));
    int asks = 0;
    engine::AdNetwork::Set(std::make_unique<InterstitialCounter>(&asks));
    SwapCharacterSelect* chooser = MakeRow()->swapCharacterSelect.get();
    // The ids come from the chooser's own list, so a song added there is covered without touching
    // this test.
    for (const std::string& id : SwapCharacterSelect::kDefaultUnlockSongIds) {
        chooser->Init(MakeSong(id));
        EXPECT_FALSE(chooser->gLockChar2->activeSelf()) << id;
        ClickOn(chooser->object()->Find("Side2"));
        EXPECT_TRUE(chooser->isSwapCharacter) << id;
        EXPECT_TRUE(chooser->gSelect2->activeSelf()) << id;
        EXPECT_FALSE(chooser->gSelect1->activeSelf()) << id;
        // Going back to side 1 leaves the next song to start from an unswapped chooser.
        ClickOn(chooser->object()->Find("Side1"));
        EXPECT_FALSE(chooser->isSwapCharacter) << id;
    }
    EXPECT_FALSE(engine::AdNetwork::Get().isShowing());
    // The tutorial is open because it is on the list, not because an unlock was stored, so using
    // its side 2 must leave no preference behind.
    EXPECT_EQ(Pref("IsUnlockChar2tutorial"), "absent");
}

TEST_F(RowChoicesTest, ALockedSide2OpensOnlyForAWatchedAd) {
    // One row for each way the ad can end; only the watched one opens the side, and it does so
    // without a toast.
    struct Case {
        AdOutcome outcome;
        bool opens;
        std::string toast;
    } cases[] = {
        {AdOutcome::Watched, true, ""},
        {AdOutcome::Failed, false, SwapCharacterSelect::kNoAdsText},
        {AdOutcome::Skipped, false, SwapCharacterSelect::kSkippedText},
    };
    MakeGame(Songs({{"a", "A", "a"}}));
    SwapCharacterSelect* chooser = MakeRow()->swapCharacterSelect.get();
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // A new id for each case (song0, song1, song2) keeps the unlock stored by the watched case
        // from opening side 2 in the ones after it.
        const std::string id = "song" + std::to_string(i++);
        UseAds(c.outcome);
        // Blanks the last message, so a toast left by an earlier case cannot pass for this one's.
        ToastManager::Instance()->showToast("");
        chooser->Init(MakeSong(id));
        ASSERT_TRUE(chooser->gLockChar2->activeSelf());
        ClickOn(chooser->object()->Find("Side2"));
        EXPECT_FALSE(chooser->isSwapCharacter);  // nothing changes before the ad ends
        // The ad counts as finished once the loading cover is gone, or if there never was one.
        FinishAd([&] { return !AlphaLoading::Current() || !AlphaLoading::Current()->isShown(); });
        // A further second lets late callbacks run before the state is read, so a change that
        // comes after the cover is caught too.
        Step(60);
        EXPECT_EQ(chooser->isSwapCharacter, c.opens);
        EXPECT_EQ(chooser->gSelect2->activeSelf(), c.opens);
        EXPECT_EQ(chooser->gSelect1->activeSelf(), !c.opens);
        EXPECT_EQ(chooser->gLockChar2->activeSelf(), !c.opens);
        // For the watched case "IsUnlockChar2song0" holds "1" and one unlock event is logged. For
        // song1 and song2 the preference stays absent, not "0", and no event is logged.
        EXPECT_EQ(Pref("IsUnlockChar2" + id), c.opens ? "1" : "absent");
        EXPECT_EQ(Count("SwapCharacter:Unlock:" + id), c.opens ? 1 : 0);
        EXPECT_EQ(LastToast(), c.toast);
    }
}

TEST_F(RowChoicesTest, TheSidesShowTheSongsFacesAndARecycledRowForgetsThem) {
    MakeGame(Songs({{"a", "A", "a"}}));
    SwapCharacterSelect* chooser = MakeRow()->swapCharacterSelect.get();
    // Kept before the first Init, while the images still hold the row's own sprites, which a song
    // without faces must bring back.
    const engine::SpritePtr blank1 = chooser->char1Image->GetSprite();
    const engine::SpritePtr blank2 = chooser->char2Image->GetSprite();
    auto faced = MakeSong("faced");
    // A face twice as tall as wide keeps that shape at the image's width.
    auto face = std::make_shared<engine::Sprite>();
    face->rect = {0, 0, 32, 64};
    faced->myCharacterIcon = face;
    faced->opCharacterIcon = face;
    chooser->Init(faced);
    EXPECT_EQ(chooser->char1Image->GetSprite(), face);
    EXPECT_EQ(chooser->char2Image->GetSprite(), face);
    // The sprite is 32 by 64, so the height is twice the width: 88 for an image 44 wide.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(chooser->char1Image->object())->sizeDelta.y, 88);
    // The same chooser is used again, as when a row is recycled for another song. This song has no
    // icons, so the faces of the last one must not stay.
    chooser->Init(MakeSong("faceless"));
    EXPECT_EQ(chooser->char1Image->GetSprite(), blank1);
    EXPECT_EQ(chooser->char2Image->GetSprite(), blank2);
}
