// The free-play scene as a player meets it: it puts the session in free
// play, opens all songs, queues unlock popups, leads back to mode select, and
// takes the player by clicks from the list into a level and back.
#include <gtest/gtest.h>

#include "engine/input/simulated_input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "play/select_game_note_direction.h"
#include "tests/ui/free_play_fixture.h"
#include "ui/free_play_controller.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/tab_header.h"

class FreePlaySceneTest : public FreePlayTest {
protected:
    static FreePlayController* Controller() { return engine::World::FindObjectOfType<FreePlayController>(); }
};

TEST_F(FreePlaySceneTest, OpensInFreePlayWithAllSongsAndTheLoadingScreenGone) {
    MakeGame(Songs({{"story", "Story Song", "a", 0}, {"extra", "Extra Song", "b", 1, true, true, true}}));
    ASSERT_EQ(Session()->gameMode, GameMode::StoryMode);
    ASSERT_EQ(Ids(Session()->listSong), (std::vector<std::string>{"story"}));
    SceneLoading::Instance()->StartLoading();  // as the menus leave for it
    ListSongController* list = OpenFreePlay();
    EXPECT_EQ(Session()->gameMode, GameMode::FreePlay);
    // The song list was rebuilt for free play before the list took its songs.
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"story", "extra"}));
    EXPECT_EQ(Ids(ListSongController::freePlaySongs), (std::vector<std::string>{"story", "extra"}));
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
    EXPECT_FALSE(SceneLoading::Instance()->isVisible());
}

TEST_F(FreePlaySceneTest, TheControllerSelectsATabOnceAndLightsItsHeader) {
    MakeGame(Songs({{"a", "A", "a", 0}, {"b", "B", "b", 1}}, {"b"}));
    GameStatic::setFavoriteSong("a", 1);
    ListSongController* list = OpenFreePlay();
    FreePlayController* controller = Controller();
    ASSERT_TRUE(controller->tabAllSongs && controller->tabNewsSongs && controller->tabFavoriteSongs);
    struct Case {
        int tab;
        std::vector<std::string> ids;
        bool allLit, newLit, favouriteLit;
    } cases[] = {
        {ListSongController::FAVOURITE_SONGS, {"a"}, false, false, true},
        {ListSongController::NEWS_SONGS, {"b"}, false, true, false},
        {ListSongController::ALL_SONGS, {"a", "b"}, false, true, false},  // all songs leaves the headers be
    };
    for (const Case& c : cases) {
        controller->selectListSong(c.tab);
        EXPECT_EQ(Ids(list->listSongs), c.ids) << c.tab;
        EXPECT_EQ(controller->tabAllSongs->active, c.allLit) << c.tab;
        EXPECT_EQ(controller->tabNewsSongs->active, c.newLit) << c.tab;
        EXPECT_EQ(controller->tabFavoriteSongs->active, c.favouriteLit) << c.tab;
    }
    // The tab selected already is not loaded again.
    list->LoadListSongWeek(1);
    controller->selectListSong(ListSongController::ALL_SONGS);
    EXPECT_EQ(list->currentTab, ListSongController::WEEK_SONGS);
}

TEST_F(FreePlaySceneTest, UnlockedSongsPopUpOneAtATime) {
    MakeGame(Songs({{"a", "Alpha", "Singer A"}, {"b", "Bravo", "Singer B"}}));
    OpenFreePlay();
    FreePlayController* controller = Controller();
    engine::Object* popup = controller->unlockSongScreen.get();
    SongUI* card = controller->unlockSongUI.get();
    controller->unlockSongList = {"a", "ghost", "b"};
    controller->checkAndShowUnlockSong();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(controller->unlockSongID, "a");
    EXPECT_EQ(card->songNameTxt->text, "Alpha");
    EXPECT_EQ(card->singerTxt->text, "Singer A");
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0);
    Step(32);
    EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3f);

    // Closing shows the next one found; an id not in the catalogue is dropped on the way.
    ClickOn(popup->Find("Panel/Close"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(controller->unlockSongID, "");
    EXPECT_EQ(controller->unlockSongList, (std::vector<std::string>{"b"}));
    controller->checkAndShowUnlockSong();
    EXPECT_EQ(card->songNameTxt->text, "Bravo");
    Step(32);
    // Escape closes the popup before it leaves the scene.
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(2);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(controller->unlockSongList.empty());
    EXPECT_EQ(Active(), "LevelSelect2");
}

TEST_F(FreePlaySceneTest, BackAndEscapeLeadToModeSelectButNotWhileTyping) {
    MakeGame(Songs({{"a", "A", "a"}}));
    ListSongController* list = OpenFreePlay();
    ClickOn(list->searchInputField->object());
    ASSERT_TRUE(list->searchInputField->isEditing());
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);  // ends the edit only
    EXPECT_EQ(FramesUntilSceneChanges(90), -1);
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "ModeSelect2");

    OpenFreePlay();
    ClickOn(engine::World::FindObject("TopBar")->Find("Back"));
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "ModeSelect2");
}

TEST_F(FreePlaySceneTest, ClicksTakeThePlayerFromTheListIntoALevelAndBack) {
    MakeGame(Songs({{"s0", "First", "a", 0}, {"s1", "Second", "b", 1}, {"s2", "Third", "c", 1},
                    {"s3", "Fourth", "d", 1}, {"flat", "No Upward", "e", 1, false}}));
    for (const auto& song : catalogue->listSong) {
        GameStatic::setSongStatus(song->id, 1);
        song->UnlockNoteUp();
    }
    // The level's own button leads back to free play.
    wire = [this](SceneController* level) {
        engine::Handle<SceneController> handle(level);
        buttons[0]->onClick.AddSceneListener([handle] {
            if (SceneController* c = handle.get()) c->LoadScene("LevelSelect2");
        });
    };
    ListSongController* list = OpenFreePlay();
    auto* scroll = list->object()->GetComponent<engine::ScrollRect>();
    scroll->inertia = false;

    // The wheel brings the fourth song into sight; its note direction goes up, then play.
    engine::SimulatedInput::MouseMove(Centre(list->object()));
    for (int i = 0; i < 10; ++i) engine::SimulatedInput::Wheel({0, -1});
    Step(2);
    SongUI* row = list->RowFor(3);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->songID, "s3");
    ClickOn(row->selectGameNoteDirection->object()->Find("TabUp"));
    ClickOn(row->unlockGroup->Find("Play"));
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "GameDownToUp");
    EXPECT_EQ(IdOf(Session()->GetCurrentSong()), "s3");
    // The level plays the songs that have upward notes.
    EXPECT_EQ(Ids(Session()->listSong), (std::vector<std::string>{"s0", "s1", "s2", "s3"}));

    Step(20);  // the level's loading screen goes
    engine::SimulatedInput::Click({140, 440});
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "LevelSelect2");
    Step(20);
    // Back in the menus the notes fall again and every song is listed.
    EXPECT_EQ(Session()->gameNoteDirection, NoteDirection::UP_TO_DOWN);
    list = List();
    EXPECT_EQ(Ids(list->listSongs), (std::vector<std::string>{"s0", "s1", "s2", "s3", "flat"}));
    ASSERT_NE(list->RowFor(0), nullptr);
    EXPECT_EQ(list->RowFor(0)->selectGameNoteDirection->noteDirection, NoteDirection::UP_TO_DOWN);

    // And the next song goes down, by a drag and a click.
    const engine::Vec2 middle = Centre(list->object());
    engine::SimulatedInput::TouchDown(1, middle);
    Step();
    engine::SimulatedInput::TouchMove(1, {middle.x, middle.y - 30});
    Step();
    engine::SimulatedInput::TouchMove(1, {middle.x, middle.y - 330});
    engine::SimulatedInput::TouchUp(1, {middle.x, middle.y - 330});
    Step(30);
    const int first = list->VisibleRows().first;
    ASSERT_GE(first, 1);
    SongUI* next = list->RowFor(first + 1);
    ASSERT_NE(next, nullptr);
    const std::string picked = next->songID;
    ClickOn(next->unlockGroup->Find("Play"));
    ASSERT_GT(FramesUntilSceneChanges(), 0);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(IdOf(Session()->GetCurrentSong()), picked);
}
