// The duel's way in and out as the players meet it, drawn at 540 x 960: the
// mode list opens the two-player song list once its lock is open; its rows
// keep their own two-player locks; play opens "who plays whom", whose choice
// stays in the session from song to song; its play starts the duel level,
// and leaving the level leads back to the two-player list.
// BEATDUEL_MENU_SHOTS names a folder to keep the pictures in, to look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "modes/two_dravik/two_dravik_game_controller.h"
#include "music/song.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/two_dravik_song_ui.h"

namespace {

class TwoDravikListTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        RestartDrawnAtPhoneSize(shots_.File("unused.png"));
        session = MakeStorySession();
    }
    std::string ShotPath(const std::string& name) const {
        const char* keep = std::getenv("BEATDUEL_MENU_SHOTS");
        return (keep ? std::string(keep) : shots_.path()) + "/" + name + ".png";
    }
    void Shoot(const std::string& name) {
        Step(30);
        engine::Graphics::CaptureAtEndOfFrame(ShotPath(name));
        Step();
        EXPECT_TRUE(engine::Graphics::lastCaptureOk()) << name;
    }
    static TwoDravikSongUI* Row(const std::string& songId) {
        for (TwoDravikSongUI* row : engine::World::FindObjectsOfType<TwoDravikSongUI>())
            if (row->songID == songId && row->object()->activeInHierarchy()) return row;
        return nullptr;
    }
    static TwoDravikSongUIDetail* Popup() { return TwoDravikSongUIDetail::ins.get(); }
    // A click on one of the popup's buttons.
    void ClickPopup(const std::string& path) {
        Step();
        engine::Object* target = Popup()->container->Find("Panel/" + path);
        ASSERT_NE(target, nullptr) << path;
        const engine::Rect r = engine::RectTransform::Of(target)->screenRect();
        engine::SimulatedInput::Click({r.x + r.w / 2, r.y + r.h / 2});
        Step(2);
    }
    static float Turn(const engine::Handle<engine::Image>& image) {
        return image->object()->transform().localEulerAngles().z;
    }

    LevelController* session = nullptr;
    testing_support::TempDir shots_;
};

}  // namespace

TEST_F(TwoDravikListTest, FromTheModeListThroughWhoPlaysWhomIntoTheDuelAndBack) {
    // The story cleared opens the duel; the first two songs are open in this mode only.
    engine::Prefs::SetInt("current-week-unlock", 9);
    ASSERT_GE(session->songData->listSong.size(), 3u);
    for (size_t i = 0; i < 2; ++i)
        GameStatic::setSongStatus(GameStatic::MakeKeyForTwoDravikMode(session->songData->listSong[i]->id), 1);
    Enter("ModeSelect2");
    ASSERT_TRUE(UntilLoaded());
    Click("TwoPlayer");
    ASSERT_TRUE(UntilScene("LevelSelectTwoDravik"));
    ASSERT_TRUE(UntilLoaded());
    Step(5);
    Shoot("two-player-list");

    // The rows' locks are the two-player ones.
    std::vector<TwoDravikSongUI*> rows = engine::World::FindObjectsOfType<TwoDravikSongUI>();
    ASSERT_GE(rows.size(), 3u);
    int open = 0, locked = 0;
    for (TwoDravikSongUI* row : rows) {
        if (!row->object()->activeInHierarchy() || !row->song) continue;
        const bool unlocked = row->unlockGroup->activeSelf();
        const bool keyOpen = GameStatic::isSongUnlock(GameStatic::MakeKeyForTwoDravikMode(row->songID));
        EXPECT_EQ(unlocked, keyOpen || row->song->unlock) << row->songID;
        (unlocked ? open : locked) += 1;
        if (!unlocked) {
            EXPECT_EQ(row->numAdsRemainText->text.substr(0, 1), "x") << row->songID;
        }
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(locked, 0);

    // Play opens the popup: Player 1 on the main character to start with.
    TwoDravikSongUI* first = nullptr;
    for (TwoDravikSongUI* row : rows)
        if (row->object()->activeInHierarchy() && row->unlockGroup->activeSelf()) {
            first = row;
            break;
        }
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(session->isSelectPlayer1);
    first->Play();
    Step(2);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popup()->container->activeInHierarchy());
    EXPECT_EQ(Popup()->currentSongUI.get(), first);
    EXPECT_TRUE(Popup()->selectCharacter1->activeSelf());
    EXPECT_FLOAT_EQ(Turn(Popup()->character1), 0);
    EXPECT_FLOAT_EQ(Turn(Popup()->character2), 180);
    ClickPopup("Character2");
    EXPECT_FALSE(session->isSelectPlayer1);
    EXPECT_TRUE(Popup()->selectCharacter2->activeSelf());
    EXPECT_FALSE(Popup()->selectCharacter1->activeSelf());
    EXPECT_FLOAT_EQ(Turn(Popup()->character1), 180);
    EXPECT_FLOAT_EQ(Turn(Popup()->character2), 0);
    Shoot("who-plays-whom");
    ClickPopup("Close");
    EXPECT_FALSE(Popup()->container->activeInHierarchy());

    // Another song keeps the choice.
    TwoDravikSongUI* second = nullptr;
    for (TwoDravikSongUI* row : rows)
        if (row != first && row->object()->activeInHierarchy() && row->unlockGroup->activeSelf()) second = row;
    ASSERT_NE(second, nullptr);
    second->Play();
    Step(2);
    EXPECT_TRUE(Popup()->selectCharacter2->activeSelf());
    EXPECT_FLOAT_EQ(Turn(Popup()->character1), 180);

    // Its play starts the duel in free play, whatever the session held before.
    session->gameMode = GameMode::StoryMode;
    ClickPopup("Play");
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
    EXPECT_TRUE(session->isModeTwoDravik);
    EXPECT_EQ(LevelController::GetSceneGameName(), "GameTwoDravik");
    ASSERT_TRUE(UntilScene("GameTwoDravik"));
    Step(2);
    auto* duel = dynamic_cast<TwoDravikGameController*>(GameController::THIS.get());
    ASSERT_NE(duel, nullptr) << "the duel's own level";

    // Leaving ends in the two-player list, the duel flag cleared.
    duel->GoToHome();
    ASSERT_TRUE(UntilScene("LevelSelectTwoDravik"));
    EXPECT_FALSE(session->isModeTwoDravik);
}
