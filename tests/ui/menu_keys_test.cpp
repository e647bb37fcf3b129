// Every menu screen and popup from the keyboard, in the real scenes over the
// real catalogue: each comes up with its main button focused (and drawn so),
// Enter presses it, and Escape takes the screen's way back where it has one.
// One fresh run of the game per case.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "foundation/session/something_went_wrong.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/free_play_controller.h"
#include "ui/week_select.h"

namespace {

// Drives one parameterised test body from a table of cases. A case's open function brings the
// fixture to a screen, the body checks which object has the focus and that the focus is shown,
// sends one key, then steps frames until the case's predicate holds. The openers build on one
// another, from Title to Modes to FreePlay and the rest, so a break in an early one also fails the
// cases that pass through it. A derived fixture reuses them to check that a loading screen holds
// the keys back.
class MenuKeysTest;

struct MenuCase {
    // Becomes the end of the gtest name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    std::function<void(MenuKeysTest&)> open;
    const char* focused;
    SDL_Keycode key;
    std::function<bool()> after;  // holds once the key has done its work
};

// False both when no object is found and when the one found is inactive, so !Up holds for a screen
// that was destroyed as well as for one that was hidden.
bool Up(const char* name) {
    engine::Object* o = engine::World::FindObject(name);
    return o && o->activeInHierarchy();
}
bool In(const char* scene) { return engine::SceneManager::ActiveSceneName() == scene; }

// The openers are public because the table's lambdas, which are not members, call them on the
// running test.
class MenuKeysTest : public SceneFlowTest, public ::testing::WithParamInterface<MenuCase> {
public:
    void Title() {
        OpenTitle();
        Step(2);
    }
    void Modes() {
        Title();
        Click("EnterButton");
        // A failed ASSERT returns from this helper alone and its caller carries on; the
        // HasFatalFailure check in the test body is what ends the case.
        ASSERT_TRUE(UntilScene("ModeSelect2"));
        ASSERT_TRUE(UntilLoaded());
        Step(2);
    }
    void FreePlay() {
        Modes();
        Click("FreePlay");
        ASSERT_TRUE(UntilScene("LevelSelect2"));
        ASSERT_TRUE(UntilLoaded());
        Step(2);
    }
    void Open(const char* button) {
        Click(button);
        Step(2);
    }
    // Gets the popup without earning an unlock, by filling the controller's list by hand and
    // running its check. The controller belongs to the free play scene, so FreePlay has to come
    // first.
    void UnlockedSongPopup() {
        FreePlay();
        auto* controller = engine::World::FindObjectOfType<FreePlayController>();
        controller->unlockSongList = {"tutorial"};
        controller->checkAndShowUnlockSong();
        Step(40);
    }
    void Event() {
        Modes();
        Enter("neon-nights");
        ASSERT_TRUE(UntilLoaded());
        Step(2);
    }
    void RoadMap() {
        Modes();
        Enter("Challenge");
        ASSERT_TRUE(UntilLoaded());
        Step(2);
    }
    // Relies on the road map coming up with a goal focused, so that Return opens it; if that focus
    // changes, this case fails along with the road map's own.
    void GoalPopup() {
        RoadMap();
        Key(SDLK_RETURN);
        Step(2);
    }
};

const MenuCase kCases[] = {
    {"TheTitlePlaysOnEnter", [](MenuKeysTest& t) { t.Title(); }, "EnterButton", SDLK_RETURN,
     [] { return In("ModeSelect2"); }},
    {"TheTitleStaysOnEscape", [](MenuKeysTest& t) { t.Title(); }, "EnterButton", SDLK_ESCAPE,
     [] { return In("Home"); }},
    {"TheSettingsCloseOnEscape",
     [](MenuKeysTest& t) {
         // The settings lie over the title and are no scene of their own, so closing them must
         // leave the panel gone and Home still active.
         t.Title();
         t.Open("SettingsButton");
     },
     "Close", SDLK_ESCAPE, [] { return !Up("Settings") && In("Home"); }},
    {"TheSettingsCloseOnEnter",
     [](MenuKeysTest& t) {
         t.Title();
         t.Open("SettingsButton");
     },
     "Close", SDLK_RETURN, [] { return !Up("Settings") && In("Home"); }},
    {"TheAchievementsCloseOnEscape",
     [](MenuKeysTest& t) {
         t.Title();
         t.Open("AchievementsButton");
     },
     "Back", SDLK_ESCAPE, [] { return !Up("AchievementCenter") && In("Home"); }},
    {"TheAchievementsCloseOnEnter",
     [](MenuKeysTest& t) {
         t.Title();
         t.Open("AchievementsButton");
     },
     "Back", SDLK_RETURN, [] { return !Up("AchievementCenter") && In("Home"); }},
    {"TheModesGoHomeOnEscape", [](MenuKeysTest& t) { t.Modes(); }, "StoryMode", SDLK_ESCAPE,
     [] { return In("Home"); }},
    {"TheModesOpenTheWeeksOnEnter", [](MenuKeysTest& t) { t.Modes(); }, "StoryMode", SDLK_RETURN,
     [] { return Up("WeekSelect"); }},
    {"TheWeeksCloseOnEscape",
     [](MenuKeysTest& t) {
         t.Modes();
         t.Open("StoryMode");
     },
     "StartGame", SDLK_ESCAPE, [] { return !Up("WeekSelect") && In("ModeSelect2"); }},
    {"TheWeeksPlayOnEnter",
     [](MenuKeysTest& t) {
         t.Modes();
         t.Open("StoryMode");
     },
     "StartGame", SDLK_RETURN, [] { return In("Game"); }},
    {"TheLooksCloseOnEscape",
     [](MenuKeysTest& t) {
         t.Modes();
         t.Open("CharacterButton");
     },
     "Cell-nova", SDLK_ESCAPE, [] { return !Up("LooksPanel") && In("ModeSelect2"); }},
    {"ALockWarningClosesOnEscape",
     [](MenuKeysTest& t) {
         // This mode is locked in a fresh run, so the click brings up the warning with OK focused
         // and the scene stays as it is.
         t.Modes();
         t.Open("StoryModeNoteUp");
     },
     "OK", SDLK_ESCAPE, [] { return !Up("ModeWarning") && In("ModeSelect2"); }},
    {"ALockWarningClosesOnSpace",
     [](MenuKeysTest& t) {
         t.Modes();
         t.Open("StoryModeNoteUp");
     },
     "OK", SDLK_SPACE, [] { return !Up("ModeWarning") && In("ModeSelect2"); }},
    {"FreePlayGoesBackOnEscape", [](MenuKeysTest& t) { t.FreePlay(); }, "Play", SDLK_ESCAPE,
     [] { return In("ModeSelect2"); }},
    {"FreePlayPlaysTheFirstSongOnEnter", [](MenuKeysTest& t) { t.FreePlay(); }, "Play", SDLK_RETURN,
     [] { return In("Game"); }},
    {"AnUnlockedSongsPopupClosesOnEscape", [](MenuKeysTest& t) { t.UnlockedSongPopup(); },
     "Play", SDLK_ESCAPE, [] { return !Up("UnlockSongScreen") && In("LevelSelect2"); }},
    {"TheEventPlaysItsWeekOnEnter", [](MenuKeysTest& t) { t.Event(); }, "Next", SDLK_RETURN, [] { return In("Game"); }},
    {"TheEventQuitsOnEscape", [](MenuKeysTest& t) { t.Event(); }, "Next", SDLK_ESCAPE,
     [] { return In("ModeSelect2"); }},
    {"TheRoadMapOpensAGoalOnEnter", [](MenuKeysTest& t) { t.RoadMap(); }, "Goal", SDLK_RETURN,
     [] { return Up("GoalPopup"); }},
    {"TheRoadMapGoesBackOnEscape", [](MenuKeysTest& t) { t.RoadMap(); }, "Goal", SDLK_ESCAPE,
     [] { return In("ModeSelect2"); }},
    {"TheGoalPopupClosesOnEscape",
     [](MenuKeysTest& t) { t.GoalPopup(); },
     "Play", SDLK_ESCAPE, [] { return !Up("GoalPopup") && In("Challenge"); }},
};

}  // namespace

TEST_P(MenuKeysTest, TheScreenComesUpOnItsMainButtonAndTheKeyDoesItsPart) {
    const MenuCase& c = GetParam();
    c.open(*this);
    if (HasFatalFailure()) return;
    engine::Selectable* focused = engine::EventSystem::selected();
    EXPECT_EQ(focused ? focused->name() : std::string(), c.focused);
    EXPECT_TRUE(engine::EventSystem::focusShown()) << "the focus is drawn";
    Key(c.key);
    EXPECT_TRUE(StepUntil(c.after, 600));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MenuKeysTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

namespace {
// TEST_F supplies no parameter, so GetParam must not be called from tests on this fixture.
class LoadingKeysTest : public MenuKeysTest {};
}  // namespace

TEST_F(LoadingKeysTest, ALoadingScreenTakesTheKeysAsItTakesTheTouches) {
    Modes();
    SceneLoading::Instance()->StartLoading();
    Step(2);
    // The story card had the focus before the loading screen came up. If the keys got through,
    // Return or Space would open the week list and Escape would go Home, which are the two
    // outcomes checked below.
    for (SDL_Keycode k : {SDLK_RETURN, SDLK_SPACE, SDLK_ESCAPE}) Key(k);
    Step(30);
    EXPECT_TRUE(In("ModeSelect2")) << "no way back under it";
    EXPECT_FALSE(Up("WeekSelect")) << "and nothing pressed";
    SceneLoading::Instance()->EndLoading();
    ASSERT_TRUE(UntilLoaded());
    Step(2);
    engine::Selectable* focused = engine::EventSystem::selected();
    EXPECT_EQ(focused ? focused->name() : std::string(), "StoryMode") << "the screen has its keys and focus back";
    // The same key on the same card now works, which shows that the earlier presses were held back
    // by the loading screen and not lost for another reason.
    Key(SDLK_RETURN);
    EXPECT_TRUE(Up("WeekSelect"));
}
