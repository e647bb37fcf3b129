// The ball-hop mode's way in, in the game's own scenes: its card on the mode
// list warns while its story week is not cleared, then opens the mode's song
// list, whose rows keep the mode's locks and start the ball-hop level.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/something_went_wrong.h"
#include "music/song.h"
#include "scenes/lumbo_song_ui.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

// Walks from the mode list to the running level by clicking named objects and waiting for scenes
// to load. The session made in SetUp lives through the scene changes, and the test reads the
// chosen mode, song and event from it. Week progress and song locks are written before a scene is
// entered, so that its cards and rows are built from them.
class LumboListTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        session = MakeStorySession();
    }
    void EnterModes(int weeksCleared) {
        engine::Prefs::SetInt("current-week-unlock", weeksCleared);
        Enter("ModeSelect2");
        ASSERT_TRUE(UntilLoaded());
        Step(2);
    }
    static std::vector<LumboSongUI*> Rows() {
        std::vector<LumboSongUI*> shown;
        // The search can also return rows that are inactive or have no song yet; only rows in use
        // count as shown.
        for (LumboSongUI* row : engine::World::FindObjectsOfType<LumboSongUI>())
            if (row->object()->activeInHierarchy() && row->song) shown.push_back(row);
        return shown;
    }

    LevelController* session = nullptr;
};

TEST_F(LumboListTest, TheCardOpensTheModesListOnceItsWeekIsClearedAndARowStartsTheLevel) {
    EnterModes(1);
    Click("BallHop");
    // Gives a scene change ample time to happen, so that still being on the mode list means the
    // card refused.
    Step(70);
    EXPECT_EQ(Active(), "ModeSelect2") << "locked before its week is cleared";
    auto* warning = engine::World::FindObjectOfType<SomethingWentWrong>(true);
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isShown());
    Click("OK");

    ASSERT_GE(session->songData->listSong.size(), 2u);
    const std::string openId = session->songData->listSong[1]->id;
    // The mode keeps its locks under keys of its own, so opening a song here goes through the
    // mode's key, not the plain id.
    GameStatic::setSongStatus(GameStatic::MakeKeyForLumboMode(openId), 1);
    EnterModes(2);
    Click("BallHop");
    ASSERT_TRUE(UntilScene("LevelSelectLumbo"));
    ASSERT_TRUE(UntilLoaded());
    Step(5);
    EXPECT_EQ(session->gameMode, GameMode::LumboFreePlay);
    const std::vector<LumboSongUI*> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    LumboSongUI* open = nullptr;
    for (LumboSongUI* row : rows) {
        const bool unlocked = row->unlockGroup->activeSelf();
        // A row is open for one of two reasons: its lock was opened under the mode's key, or the
        // song itself carries the unlock flag.
        EXPECT_EQ(unlocked, row->songID == openId || row->song->unlock) << row->songID;
        if (row->songID == openId) open = row;
    }
    ASSERT_NE(open, nullptr);

    open->Play();
    ASSERT_TRUE(UntilScene("LumboGame"));
    EXPECT_EQ(IdOf(session->GetCurrentSong()), openId);
    EXPECT_EQ(session->eventId, "lumbo-");
    EXPECT_EQ(session->gameMode, GameMode::LumboFreePlay);
}

}  // namespace
