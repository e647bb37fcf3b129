// A player's way through the real game, headless: the scenes as the game
// registers them, the catalogue and songs from the assets, and mouse clicks
// at the buttons on screen. The first launch lands in the tutorial; later
// launches go through the mode list and free play into a level; a locked
// song is bought with a rewarded ad; pack songs install or fail with a toast;
// the search box takes typed queries with or without Vietnamese accents; a
// stage picked in the looks panel is the next level's, once; boosts bought
// with rewarded ads before play are in force in the next level only.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/services/ad_network.h"
#include "engine/services/asset_pack_delivery.h"
#include "engine/services/pack_installer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "modes/mode_locker.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/song.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/record/game_play_record.h"
#include "play/tutorial_controller.h"
#include "play/vorn_game_result.h"
#include "services/ads/ads_manager.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/character_select.h"
#include "ui/character_select_cell.h"
#include "ui/home_controller.h"
#include "ui/kit/dialog.h"
#include "ui/kit/dialog.h"
#include "ui/kit/toast_manager.h"
#include "ui/list_song_controller.h"
#include "ui/map_select_list_load.h"
#include "ui/select_mode.h"
#include "ui/song_ui.h"
#include "ui/week_select.h"

namespace {

constexpr const char* kPackFailToast = "Load asset fail, please try again!";

class MenuJourneyTest : public SceneFlowTest {
protected:
    void TearDown() override {
        engine::AssetPackDelivery::Set(nullptr);
        Dialog::advanceByItself = false;
        SceneFlowTest::TearDown();
    }

    static HomeController* Home() { return engine::World::FindObjectOfType<HomeController>(); }
    static ListSongController* List() { return engine::World::FindObjectOfType<ListSongController>(); }
    static LevelController* Session() { return LevelController::ins.get(); }
    static GameController* Level() { return GameController::THIS.get(); }

    // The game as it opens: the title screen with the catalogue behind it, ready to be left.
    void OpenGame(int launchesBefore) {
        SetLaunches(launchesBefore);
        Enter(scenes::FirstScene());
        ASSERT_EQ(Active(), "Home");
        ASSERT_TRUE(StepUntil([] { return Home() && Home()->isPreloadDone; }, 900));
        ASSERT_TRUE(UntilLoaded(60));
        ASSERT_NE(Session(), nullptr);
        ASSERT_GT(Session()->songData->listSong.size(), 10u) << "the catalogue from the assets";
    }
    // Home, then the mode list with its loading screen gone.
    void OpenModeSelect() {
        OpenGame(3);
        Click("EnterButton");
        ASSERT_TRUE(UntilScene("ModeSelect2"));
        ASSERT_TRUE(UntilLoaded());
    }
    // Home, the mode list, then free play with its loading screen gone.
    void OpenFreePlay() {
        OpenModeSelect();
        Click("FreePlay");
        ASSERT_TRUE(UntilScene("LevelSelect2"));
        ASSERT_TRUE(UntilLoaded());
        ASSERT_NE(List(), nullptr);
    }
    void ClickOn(engine::Object* o) {
        ASSERT_NE(o, nullptr);
        const engine::Rect r = engine::RectTransform::Of(o)->screenRect();
        engine::SimulatedInput::Click({r.x + r.w / 2, r.y + r.h / 2});
        Step(2);
    }
    // The row of a song, scrolled well into sight by the mouse wheel.
    SongUI* RowOf(const std::string& id) {
        ListSongController* list = List();
        int index = -1;
        for (size_t i = 0; i < list->listSongs.size(); ++i)
            if (list->listSongs[i]->id == id) index = static_cast<int>(i);
        if (index < 0) return nullptr;
        list->object()->GetComponent<engine::ScrollRect>()->inertia = false;
        const engine::Rect r = engine::RectTransform::Of(list->object())->screenRect();
        engine::SimulatedInput::MouseMove({r.x + r.w / 2, r.y + r.h / 2});
        for (int i = 0; i < 200; ++i) {
            SongUI* row = list->RowFor(index);
            float toward = index <= list->VisibleRows().first ? 3.0f : -3.0f;
            if (row) {
                const engine::Rect rr = engine::RectTransform::Of(row->object())->screenRect();
                if (rr.y >= r.y && rr.y + rr.h <= r.y + r.h) return row;
                toward = rr.y < r.y ? 3.0f : -3.0f;
            }
            engine::SimulatedInput::Wheel({0, toward});
            Step(2);
        }
        return nullptr;
    }
    // The song of a free-play row, from its play button until its level plays.
    void PlayFromList(const std::string& id) {
        SongUI* row = RowOf(id);
        ASSERT_NE(row, nullptr) << id;
        ClickOn(row->unlockGroup->Find("Play"));
        ASSERT_TRUE(UntilScene("Game"));
        ASSERT_TRUE(UntilPlaying());
    }
    // An autoplay that outlives the scene it is made in.
    static AutoPlay* KeepAutoplay() {
        engine::Object* o = engine::Object::Create("AutoPlay");
        o->DontDestroyOnLoad();
        return o->AddComponent<AutoPlay>();
    }
    // Until the level has counted down into play, or failed to load.
    bool UntilPlaying(int frames = 60 * 20) {
        return StepUntil([] { return Level() && (Level()->isPlaying() || Level()->isLoadFailed()); }, frames) &&
               !Level()->isLoadFailed();
    }
    // Autoplay through each result's next button to the week-clear screen, each song without a miss;
    // false when a level failed to load or the screen never came.
    bool AutoplayToTheWeekClear(std::vector<std::string>& played) {
        KeepAutoplay()->pressResultNext = true;
        engine::Handle<GameController> seen;
        StepUntil(
            [&] {
                GameController* level = Level();
                if (level && level->isLevelFinished() && seen.get() != level) {
                    seen = level;
                    played.push_back(level->songID);
                    EXPECT_EQ(level->PlayRecord()->MissCount, 0) << level->songID;
                }
                return level && (level->isLoadFailed() || (level->gameUI->gWeekClear &&
                                                           level->gameUI->gWeekClear->activeInHierarchy()));
            },
            60 * 60 * 6);
        GameController* level = Level();
        return level && !level->isLoadFailed() && level->gameUI->gWeekClear &&
               level->gameUI->gWeekClear->activeInHierarchy();
    }
    bool UntilFinished(int frames = 60 * 120) {
        return StepUntil([] { return Level() && (Level()->isLevelFinished() || Level()->isLoadFailed()); }, frames) &&
               !Level()->isLoadFailed();
    }
};

TEST_F(MenuJourneyTest, TheFirstLaunchEntersTheTutorialWhichTheLaneKeysAndThenAutoplayPlayToItsEnd) {
    OpenGame(0);
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("Game"));
    EXPECT_EQ(Session()->gameMode, GameMode::StoryMode);
    EXPECT_EQ(Session()->currentSongId, 0);
    ASSERT_TRUE(UntilPlaying());
    auto* tutorial = Level()->object()->GetComponent<TutorialController>();
    ASSERT_NE(tutorial, nullptr);

    // The first note holds the song under the hand until its lane key is pressed.
    ASSERT_TRUE(StepUntil([] { return Level()->gameState == GameState::PAUSE_TUTORIAL; }, 60 * 30));
    ASSERT_TRUE(tutorial->hintObject);
    BoxBase* first = nullptr;
    Level()->ForEachUsedBox([&](BoxBase* b, bool) {
        if (!b->isOpponent && !b->isTouched && (!first || b->boxID < first->boxID)) first = b;
    });
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(tutorial->hintObject->transform().position().x, first->WorldX(), 1e-3f);
    Step(60);
    EXPECT_EQ(Level()->gameState, GameState::PAUSE_TUTORIAL);
    constexpr SDL_Keycode keys[] = {SDLK_d, SDLK_f, SDLK_j, SDLK_k};
    engine::SimulatedInput::KeyPress(keys[first->lane], engine::SimulatedInput::kNow, 0.05);
    Step(3);
    EXPECT_TRUE(first->isTouched);
    EXPECT_EQ(Level()->gameState, GameState::PLAYING);
    EXPECT_FALSE(tutorial->hintObject);
    EXPECT_EQ(GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL, 1) << "the opponent's notes come in now";

    // Autoplay takes the rest, lessons and all.
    KeepAutoplay();
    ASSERT_TRUE(UntilFinished());
    const auto record = Level()->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->SongId, "tutorial");
    EXPECT_EQ(record->Mode, PlayMode::StoryMode);
    EXPECT_TRUE(record->IsWin);
    EXPECT_EQ(record->MissCount, 0);
    EXPECT_GT(record->PerfectCount, 10);
    EXPECT_TRUE(tutorial->isOpponentHintShown) << "the opponent's lesson came and closed by itself";
}

// A new player who presses each note the hand points at, and reads each lesson to its end, plays
// every one of those notes Perfect: the hand holds them on the line, not past it.
TEST_F(MenuJourneyTest, TheFirstRunPressedAtEachHintIsPerfectThroughout) {
    OpenGame(0);
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("Game"));
    ASSERT_TRUE(UntilPlaying());
    auto* tutorial = Level()->object()->GetComponent<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    constexpr SDL_Keycode keys[] = {SDLK_d, SDLK_f, SDLK_j, SDLK_k};
    int hinted = 0, lessons = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            GameController* level = Level();
            if (level->isLevelFinished()) return true;
            if (level->gameState != GameState::PAUSE_TUTORIAL) return false;
            Step(20);  // the player finds the hand, or reads the words
            if (tutorial->dialog) {
                ++lessons;
                // The teacher speaks from a face in the ring, not from a second copy of the singer on stage.
                auto* portrait = tutorial->dialog->opPlayer->GetComponent<engine::Image>();
                EXPECT_EQ(portrait->GetSprite(), Session()->GetCurrentSong()->opCharacterIcon);
                auto* body = level->mapData->opPlayer->object()->GetComponentInChildren<engine::SpriteRenderer>();
                EXPECT_NE(portrait->GetSprite(), body->sprite());
                for (int i = 0; i < 12 && tutorial->dialog; ++i) {
                    Step(60);
                    engine::SimulatedInput::KeyPress(SDLK_SPACE);
                    Step(2);
                }
                return false;
            }
            engine::Object* hand = tutorial->hintObject.get();
            if (!hand) return false;
            BoxBase* pointed = nullptr;
            level->ForEachUsedBox([&](BoxBase* b, bool) {
                if (!b->isOpponent && !b->isTouched && std::fabs(b->WorldX() - hand->transform().position().x) < 1e-3f &&
                    (!pointed || b->WorldY() < pointed->WorldY()))
                    pointed = b;
            });
            if (!pointed) return false;
            ++hinted;
            // A long note is held through its length.
            const double hold = pointed->IsLongNote() ? pointed->sizeY / level->boxSpeed + 0.1 : 0.05;
            engine::SimulatedInput::KeyPress(keys[pointed->lane], engine::SimulatedInput::kNow, hold);
            Step(2);
            EXPECT_TRUE(pointed->isTouched);
            return false;
        },
        60 * 120));
    const auto record = Level()->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_GT(hinted, 10);
    // The opponent's notes, the long note, and the first long note after it that went by unpressed.
    EXPECT_EQ(lessons, 3);
    EXPECT_EQ(record->PerfectCount, hinted);
    EXPECT_EQ(record->GoodCount + record->CoolCount, 0);
    EXPECT_EQ(Level()->scoreKeeper.badCount, 0);
    EXPECT_TRUE(record->IsWin);
}

TEST_F(MenuJourneyTest, TheAdsAreLoadingFromTheTitleScreenOnSoTheFirstOneAskedForIsReady) {
    UseAds(0.2f, 1.0f);
    OpenGame(3);
    ASSERT_NE(AdsManager::Current(), nullptr) << "started with the other long-lived services";
    EXPECT_TRUE(StepUntilReal([] { return engine::AdNetwork::Get().IsReady(engine::AdFormat::Rewarded); }));
    EXPECT_TRUE(engine::AdNetwork::Get().IsReady(engine::AdFormat::Interstitial));
}

TEST_F(MenuJourneyTest, HomeModesAndFreePlayLeadIntoTheSongOfARowAtItsDifficulty) {
    OpenFreePlay();
    SongUI* row = RowOf("tutorial");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->unlockGroup->activeSelf()) << "the tutorial is open from the start";
    ClickOn(row->selectMode->object()->Find("Next"));
    const DifficultMode picked = row->selectMode->currentDifficultMode;
    EXPECT_NE(picked, DifficultMode::normal);
    ClickOn(row->unlockGroup->Find("Play"));
    ASSERT_TRUE(UntilScene("Game"));
    EXPECT_EQ(Session()->gameMode, GameMode::FreePlay);
    EXPECT_EQ(Session()->gameDifficultMode, picked);
    EXPECT_EQ(Session()->GetCurrentSong()->id, "tutorial");
    KeepAutoplay();
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(Level()->object()->GetComponent<TutorialController>(), nullptr) << "free play does not teach";
    ASSERT_TRUE(UntilFinished());
    EXPECT_EQ(Level()->PlayRecord()->Difficulty, picked);
    EXPECT_EQ(Level()->PlayRecord()->MissCount, 0);
}

// Each difficulty press may bring an interstitial: PLAY after one still starts the level at the
// picked difficulty, whether no ad came, the press's ad came and went before PLAY (and PLAY brings
// its own), or PLAY was pressed by its key while the press's ad was still up (the level waits for it).
TEST_F(MenuJourneyTest, FreePlayAfterADifficultyChangeStartsTheLevelWithOrWithoutAnInterstitial) {
    enum class Ad { None, ClosedBeforePlay, UpAtPlay };
    for (Ad ad : {Ad::None, Ad::ClosedBeforePlay, Ad::UpAtPlay}) {
        SCOPED_TRACE(static_cast<int>(ad));
        UseAds(0.5f, 0.0f);  // none on the way in
        OpenFreePlay();
        auto settings = AdSettings(0.1f, ad == Ad::None ? 0.0f : 1.0f, 1);
        settings.closesItself = false;
        engine::HouseAdNetwork& ads = testing_support::StartHouseAds(settings);
        testing_support::OpenAdPacing();
        SongUI* row = RowOf("tutorial");
        ASSERT_NE(row, nullptr);
        ClickOn(row->selectMode->object()->Find("Next"));
        const DifficultMode picked = row->selectMode->currentDifficultMode;
        ASSERT_EQ(ads.isShowing(), ad != Ad::None);
        auto* play = row->unlockGroup->Find("Play")->GetComponent<engine::Button>();
        int adsSeen = ads.isShowing() ? 1 : 0;
        if (ad == Ad::ClosedBeforePlay) {
            Step(30);
            ads.Close();
            Step(40);
            ClickOn(play->object());
        } else {
            play->Select();
            Key(SDLK_RETURN);
        }
        bool levelUnderAnAd = false;
        bool wasShowing = ads.isShowing();
        ASSERT_TRUE(StepUntil(
            [&] {
                // The player closes each ad a second and a half in.
                if (ads.showSeconds() > 1.5f) ads.Close();
                if (ads.isShowing() && !wasShowing) ++adsSeen;
                wasShowing = ads.isShowing();
                levelUnderAnAd = levelUnderAnAd || (Level() && ads.isShowing());
                return Level() && Level()->isPlaying();
            },
            60 * 30));
        EXPECT_FALSE(levelUnderAnAd);
        EXPECT_EQ(adsSeen, ad == Ad::None ? 0 : 2) << "the difficulty's ad, then the song's own";
        EXPECT_EQ(Session()->gameDifficultMode, picked);
        EXPECT_EQ(Session()->GetCurrentSong()->id, "tutorial");
        Level()->GoToHome();
        ASSERT_TRUE(StepUntil(
            [&] {
                ads.Close();
                return Active() == "LevelSelect2";
            },
            60 * 30));
    }
}

TEST_F(MenuJourneyTest, ALockedSongIsBoughtWithARewardedAdAndPlays) {
    OpenFreePlay();
    StartAds(0.1f, 1.0f, 1);
    testing_support::OpenAdPacing();
    const std::string id = "week1-porch-lights";
    // Its story box moves on by itself, as in a headless run.
    Dialog::advanceByItself = true;
    SongUI* row = RowOf(id);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->unlockGroup->activeSelf()) << "locked for a new player";
    const int before = GameStatic::getNumberAdsOfSong(id);
    ClickOn(row->unlockButton->Find("Watch"));
    ASSERT_TRUE(StepUntil([] { return Ads().isShowing(); }, 120));
    // The ad plays its second and closes; the row counts it and the song starts.
    ASSERT_TRUE(UntilScene("Game", 600));
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(id), before + 1);
    EXPECT_EQ(Session()->GetCurrentSong()->id, id);
    ASSERT_TRUE(UntilPlaying());
}

TEST_F(MenuJourneyTest, AFreePlayLevelEndsOnItsResultWhoseHomeButtonLeadsBackToTheList) {
    OpenFreePlay();
    SongUI* row = RowOf("tutorial");
    ASSERT_NE(row, nullptr);
    ClickOn(row->unlockGroup->Find("Play"));
    ASSERT_TRUE(UntilScene("Game"));
    KeepAutoplay();
    ASSERT_TRUE(UntilFinished());
    ASSERT_TRUE(StepUntil([] { return Level()->gameUI->gGameResult && Level()->gameUI->gGameResult->activeInHierarchy(); },
                          60 * 20))
        << "the result comes up after the song";
    auto* result = Level()->gameUI->gGameResult->GetComponent<VornGameResult>();
    ASSERT_NE(result, nullptr);
    result->OnClickBtnHome();
    ASSERT_TRUE(UntilScene("LevelSelect2", 60 * 30)) << "free play goes home to its list";
    ASSERT_TRUE(UntilLoaded());
    ASSERT_NE(List(), nullptr);
    EXPECT_NE(RowOf("tutorial"), nullptr) << "the list is usable again";
}

// Clearing a story week opens the next week, and the mode whose lock names that week.
TEST_F(MenuJourneyTest, AStoryWeekPlayedByAutoplayOpensTheNextWeekAndTheModeItsLockNames) {
    const int week = GameConstants::NOTE_UP_MODE_UNLOCK_WEEK - 1;
    LevelController::SetCurrentWeekUnlock("", week, NoteDirection::UP_TO_DOWN);
    OpenGame(3);
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());
    auto lockOf = [](const char* card) {
        engine::Object* o = Find(card);
        return o ? o->GetComponent<ModeLocker>() : nullptr;
    };
    ASSERT_NE(lockOf("StoryModeNoteUp"), nullptr);
    EXPECT_TRUE(lockOf("StoryModeNoteUp")->isLocked());

    Click("StoryMode");
    auto* weeks = engine::World::FindObjectOfType<WeekSelect>();
    ASSERT_NE(weeks, nullptr);
    for (int i = 0; i < 12 && Session()->currentWeek != week; ++i) Click("NextWeek");
    ASSERT_EQ(Session()->currentWeek, week);
    Click("StartGame");
    ASSERT_TRUE(UntilScene("Game"));
    std::vector<std::string> played;
    ASSERT_TRUE(AutoplayToTheWeekClear(played));
    std::vector<std::string> weekSongs;
    for (const auto& song : Session()->GetWeekSong(week)) weekSongs.push_back(song->id);
    EXPECT_EQ(played, weekSongs);

    // The week-clear screen's button opens the next week and plays on into it.
    engine::Handle<GameController> last(Level());
    Level()->OnBtnClearWeekClick();
    ASSERT_TRUE(StepUntil([&] { return Level() && Level() != last.get() && Level()->isStarted; }, 60 * 30));
    EXPECT_EQ(Session()->currentWeek, week + 1);
    EXPECT_GE(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), week + 1);

    // Home, and the mode list again: the rising-notes story is open now.
    Level()->GoToHome();
    ASSERT_TRUE(UntilScene("Home", 60 * 30));
    ASSERT_TRUE(UntilLoaded());
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());
    ASSERT_NE(lockOf("StoryModeNoteUp"), nullptr);
    EXPECT_FALSE(lockOf("StoryModeNoteUp")->isLocked());
}

TEST_F(MenuJourneyTest, AStagePickedInTheLooksPanelIsTheNextLevelsOnce) {
    Dialog::advanceByItself = true;  // the week's opening talk moves on by itself
    OpenModeSelect();
    StartAds(0.1f, 1.0f, 1);
    testing_support::OpenAdPacing();
    Click("CharacterButton");
    Click("TabSTAGE");
    auto* stages = engine::World::FindObjectOfType<MapSelectListLoad>();
    ASSERT_NE(stages, nullptr);
    ASSERT_TRUE(StepUntil([&] { return stages->isDone(); }, 120));
    CharacterSelect* chooser = stages->BGSelect.get();
    std::vector<std::string> listed;
    for (CharacterSelectCell* cell : chooser->tParentIcon->GetComponentsInChildren<CharacterSelectCell>())
        listed.push_back(cell->characterModel);
    // The default, then one stage a week of the build (the pack's week is not in it).
    EXPECT_EQ(listed, (std::vector<std::string>{"default-map", "tutorial", "week1-porch-lights", "week2-sizzle-street",
                                                "week3-lantern-light", "week4-spare-parts", "week5-seedling",
                                                "week6-snowline", "week7-sleight-of-hand", "week8-rust-and-sparks",
                                                "week9-curtain-call"}));
    EXPECT_EQ(chooser->InUseId(), "default-map");

    // A locked stage, wheeled into sight, opens for a rewarded ad and is taken into use.
    engine::ScrollRect* strip = chooser->scrollRect.get();
    strip->inertia = false;
    const engine::Rect view = engine::RectTransform::Of(strip->object())->screenRect();
    engine::SimulatedInput::MouseMove({view.x + view.w / 2, view.y + view.h / 2});
    engine::Object* stage = Find("Cell-week2-sizzle-street");
    for (int i = 0; i < 60; ++i) {
        const engine::Rect r = engine::RectTransform::Of(stage)->screenRect();
        if (r.x >= view.x && r.x + r.w <= view.x + view.w) break;
        engine::SimulatedInput::Wheel({0, -1});
        Step(2);
    }
    ClickOn(stage);
    ASSERT_TRUE(StepUntil([&] { return chooser->preview() != nullptr; }, 120)) << "its stage is previewed";
    EXPECT_EQ(chooser->tName->text, "Sizzle Street");
    ClickOn(chooser->gButtonUnlockAds.get());
    ASSERT_TRUE(StepUntil([] { return Ads().isShowing(); }, 120));
    ASSERT_TRUE(StepUntil([&] { return chooser->InUseId() == "week2-sizzle-street"; }, 300));
    EXPECT_EQ(engine::Prefs::GetInt("MAP-UnlockCharacterweek2-sizzle-street", 0), 1);
    Click("LooksBack");

    // The next level plays on it, whatever its own stage.
    Click("FreePlay");
    ASSERT_TRUE(UntilScene("LevelSelect2"));
    ASSERT_TRUE(UntilLoaded());
    PlayFromList("tutorial");
    ASSERT_NE(Level()->mapData.get(), nullptr);
    EXPECT_TRUE(Level()->mapData->isAllowChangeCharacter);
    EXPECT_EQ(Level()->mapData->object()->name(), "week2-sizzle-street");
    EXPECT_FALSE(engine::Prefs::HasKey("MAP-InUseCharacter")) << "used once";

    // The level after it is back on the song's own stage.
    Level()->GoToHome();
    ASSERT_TRUE(UntilScene("LevelSelect2", 60 * 30)) << "free play goes home to its list";
    ASSERT_TRUE(UntilLoaded());
    PlayFromList("tutorial");
    EXPECT_EQ(Level()->mapData->object()->name(), "tutorial");
}

TEST_F(MenuJourneyTest, BoostsBoughtWithRewardedAdsInFreePlayAreInForceForTheNextLevelOnly) {
    OpenFreePlay();
    StartAds(0.1f, 1.0f, 1);
    auto buy = [this](const char* button, const bool& flag) {
        testing_support::OpenAdPacing();
        Click(button);
        ASSERT_TRUE(StepUntil([] { return Ads().isShowing(); }, 120)) << button;
        ASSERT_TRUE(StepUntil([&] { return flag; }, 300)) << button;
        EXPECT_TRUE(Find(button)->Find("InUse")->activeSelf()) << button << " shows it is on";
    };
    buy("BoostHealth", Session()->isBoostHealth);
    buy("BoostSpeedUp", Session()->isBoostSpeedUp);
    EXPECT_FALSE(Session()->isBoostSpeedDown);
    EXPECT_FALSE(Find("BoostSpeedDown")->Find("InUse")->activeSelf());

    KeepAutoplay();
    PlayFromList("tutorial");
    const float boostedHealth = Level()->healthBar->MAX_HEALTH;
    const float boostedSpeed = Level()->boxSpeed;
    ASSERT_TRUE(UntilFinished());
    EXPECT_EQ(Level()->PlayRecord()->MissCount, 0) << "twice as fast, still every note";
    EXPECT_FALSE(Session()->isBoostHealth) << "the boosts end with their level";
    EXPECT_FALSE(Session()->isBoostSpeedUp);

    // The next level, without them: half the health and half the speed.
    ASSERT_TRUE(StepUntil([] { return Level()->gameUI->gGameResult && Level()->gameUI->gGameResult->activeInHierarchy(); },
                          60 * 20));
    Level()->gameUI->gGameResult->GetComponent<VornGameResult>()->OnClickBtnHome();
    ASSERT_TRUE(UntilScene("LevelSelect2", 60 * 30));
    ASSERT_TRUE(UntilLoaded());
    EXPECT_FALSE(Find("BoostHealth")->Find("InUse")->activeSelf());
    PlayFromList("tutorial");
    EXPECT_FLOAT_EQ(boostedHealth, 2 * Level()->healthBar->MAX_HEALTH);
    EXPECT_FLOAT_EQ(boostedSpeed, 2 * Level()->boxSpeed);
}

TEST_F(MenuJourneyTest, GhostTappingBoughtInTheWeekBrowserSparesTheFirstSongsWrongTaps) {
    Dialog::advanceByItself = true;  // the week's opening talk moves on by itself
    LevelController::SetCurrentWeekUnlock("", 1, NoteDirection::UP_TO_DOWN);
    OpenModeSelect();
    StartAds(0.1f, 1.0f, 1);
    testing_support::OpenAdPacing();
    Click("StoryMode");
    for (int i = 0; i < 12 && Session()->currentWeek != 1; ++i) Click("NextWeek");
    ASSERT_EQ(Session()->currentWeek, 1);
    Click("BoostGhostTap");
    ASSERT_TRUE(StepUntil([] { return Ads().isShowing(); }, 120));
    ASSERT_TRUE(StepUntil([] { return Session()->isGhostTapping; }, 300));
    Click("StartGame");
    ASSERT_TRUE(UntilScene("Game"));
    ASSERT_TRUE(UntilPlaying());

    // A lane with no note of the player's in it: a key there is a wrong tap.
    int lane = -1;
    for (int l = 0; l < 4 && lane < 0; ++l) {
        bool busy = false;
        Level()->ForEachUsedBox([&](BoxBase* b, bool) { busy = busy || (!b->isOpponent && b->lane == l); });
        if (!busy) lane = l;
    }
    ASSERT_GE(lane, 0);
    constexpr SDL_Keycode keys[] = {SDLK_d, SDLK_f, SDLK_j, SDLK_k};
    const float health = Level()->healthBar->currentHealth;
    Key(keys[lane]);
    Step(2);
    EXPECT_FLOAT_EQ(Level()->healthBar->currentHealth, health) << "ghost tapping: no cost";
    // The same tap without the boost costs health, so the tap did land.
    Session()->isGhostTapping = false;
    Key(keys[lane]);
    Step(2);
    EXPECT_LT(Level()->healthBar->currentHealth, health);
}

class PackSongTest : public MenuJourneyTest {
protected:
    static constexpr const char* kPackSong = "week10-thin-ice";
    // The pack's song open in free play, its pack not installed.
    SongUI* PackRow() {
        GameStatic::setSongStatus(kPackSong, 1);
        OpenFreePlay();
        return RowOf(kPackSong);
    }
};

TEST_F(PackSongTest, APackThatFailsToInstallShowsItsToastAndLeavesTheMenuUsable) {
    testing_support::TempDir empty;
    engine::PackInstaller::Settings settings;
    settings.packFolder = empty.path();
    engine::AssetPackDelivery::Set(std::make_unique<engine::PackInstaller>(settings));
    SongUI* row = PackRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->unlockGroup->activeSelf());
    ClickOn(row->unlockGroup->Find("Play"));
    ASSERT_TRUE(StepUntil([] { return ToastManager::Instance()->lastToast() == kPackFailToast; }, 600))
        << Active() << " / " << ToastManager::Instance()->lastToast();
    ASSERT_TRUE(UntilLoaded());
    Step(10);
    EXPECT_EQ(Active(), "LevelSelect2");
    EXPECT_FALSE(engine::AssetPackDelivery::Get().IsInstalled("week10"));
    // The list still takes a song into a level.
    SongUI* other = RowOf("tutorial");
    ASSERT_NE(other, nullptr);
    ClickOn(other->unlockGroup->Find("Play"));
    EXPECT_TRUE(UntilScene("Game"));
}

TEST_F(PackSongTest, APackSongInstallsFromThePackFolderAndPlays) {
    SongUI* row = PackRow();
    ASSERT_NE(row, nullptr);
    ClickOn(row->unlockGroup->Find("Play"));
    ASSERT_TRUE(UntilScene("Game", 1800));
    EXPECT_TRUE(engine::AssetPackDelivery::Get().IsInstalled("week10"));
    EXPECT_EQ(Session()->GetCurrentSong()->id, kPackSong);
    KeepAutoplay();
    ASSERT_TRUE(UntilPlaying());
    ASSERT_NE(Level()->mapData.get(), nullptr) << "its stage came from the pack";
    ASSERT_TRUE(StepUntil([] { return Level()->scoreKeeper.perfectCount >= 5; }, 60 * 40)) << "and its notes are played";
    EXPECT_EQ(Level()->scoreKeeper.missCount, 0);
}

TEST_F(PackSongTest, APackWeekFromTheWeekListInstallsItsPackAndPlaysToItsWeekClear) {
    constexpr int kPackWeek = 10;
    LevelController::SetCurrentWeekUnlock("", kPackWeek, NoteDirection::UP_TO_DOWN);
    OpenGame(3);
    Click("EnterButton");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());
    Click("StoryMode");
    for (int i = 0; i < 12 && Session()->currentWeek != kPackWeek; ++i) Click("NextWeek");
    ASSERT_EQ(Session()->currentWeek, kPackWeek);
    EXPECT_FALSE(engine::AssetPackDelivery::Get().IsInstalled("week10"));
    Click("StartGame");
    ASSERT_TRUE(UntilScene("Game", 1800));
    EXPECT_TRUE(engine::AssetPackDelivery::Get().IsInstalled("week10"));
    std::vector<std::string> played;
    ASSERT_TRUE(AutoplayToTheWeekClear(played));
    EXPECT_EQ(played, (std::vector<std::string>{kPackSong, "week10-aurora"}));
}

TEST_F(MenuJourneyTest, TypedSearchesFindTheCataloguesSongsWithOrWithoutAccents) {
    OpenFreePlay();
    ListSongController* list = List();
    engine::InputField* field = list->searchInputField.get();
    ASSERT_NE(field, nullptr);
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    } cases[] = {
        {"aurora", {"week10-aurora"}},
        {"ÀURÓRA", {"week10-aurora"}},
        {"thin íce", {"week10-thin-ice"}},
        {"Nìght Drĩve", {"week1-night-drive"}},
        {"Nîght", {}},  // only the Vietnamese letters fold
        {"marlo", {"week1-porch-lights", "week1-paper-boats", "week1-night-drive"}},  // the singer
        {"MẠRLỐ", {"week1-porch-lights", "week1-paper-boats", "week1-night-drive"}},
        {"first", {"tutorial"}},
        {"zzz", {}},
    };
    // The box stands at the end of the tab bar: a finger drags the bar along to it.
    const engine::Rect bar = engine::RectTransform::Of(Find("TabBar"))->screenRect();
    for (int i = 0; i < 12; ++i) {
        const engine::Rect box = engine::RectTransform::Of(field->object())->screenRect();
        if (box.x + box.w <= bar.x + bar.w) break;
        const float y = bar.y + bar.h / 2;
        engine::SimulatedInput::TouchDown(1, {bar.x + bar.w - 20, y});
        Step();
        for (int k = 1; k <= 8; ++k) {
            engine::SimulatedInput::TouchMove(1, {bar.x + bar.w - 20 - 40.0f * static_cast<float>(k), y});
            Step();
        }
        engine::SimulatedInput::TouchUp(1, {bar.x + bar.w - 340, y});
        Step(30);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClickOn(field->object());
        ASSERT_TRUE(field->isEditing());
        field->SetText("");
        Step();
        engine::SimulatedInput::Text(c.typed);
        Step(2);
        std::vector<std::string> ids;
        for (const auto& s : list->listSongs) ids.push_back(s->id);
        EXPECT_EQ(ids, c.found);
        EXPECT_EQ(list->informText->activeSelf(), c.found.empty());
        engine::SimulatedInput::KeyPress(SDLK_RETURN);
        Step(2);
    }
}

}  // namespace

TEST_F(PackSongTest, OnMobileDataThePackWaitsBehindTheQuestionUntilThePlayerSaysYes) {
    engine::PackInstaller::Settings settings;
    settings.packFolder = engine::AssetPackDelivery::kDefaultPackFolder;
    settings.onMobileData = true;
    settings.cellularDialog.answersItself = false;
    auto owned = std::make_unique<engine::PackInstaller>(settings);
    engine::CellularDataDialog& dialog = owned->cellularDialog();
    engine::AssetPackDelivery::Set(std::move(owned));
    SongUI* row = PackRow();
    ASSERT_NE(row, nullptr);
    ClickOn(row->unlockGroup->Find("Play"));
    ASSERT_TRUE(StepUntil([&] { return dialog.isOpen(); }, 600));
    EXPECT_TRUE(LoadingShown()) << "over the loading screen";
    auto press = [this](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Step(2);
    };
    // No: the pack still waits, and the question comes again.
    press(SDLK_n);
    ASSERT_TRUE(StepUntil([&] { return dialog.isOpen(); }, 10));
    EXPECT_EQ(dialog.shownCount(), 2);
    Step(60);
    EXPECT_EQ(Active(), "LevelSelect2");
    EXPECT_FALSE(engine::AssetPackDelivery::Get().IsInstalled("week10"));
    // Enter takes the highlighted "Download now".
    press(SDLK_RETURN);
    ASSERT_TRUE(UntilScene("Game", 1800));
    EXPECT_TRUE(engine::AssetPackDelivery::Get().IsInstalled("week10"));
    EXPECT_EQ(dialog.shownCount(), 2);
    EXPECT_EQ(Session()->GetCurrentSong()->id, kPackSong);
}

