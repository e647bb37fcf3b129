// The level's screens answer the keys as their buttons answer the mouse:
// each comes up with its main button focused, so Enter (or Space) presses it,
// and Escape takes its way back. In play Escape is the pause button and
// Enter presses nothing. One fresh level screen per case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/simulated_input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "play/game_over_controller.h"
#include "tests/play/hud_fixture.h"
#include "tests/support_game/ads_helper.h"

namespace {

enum class Key { Escape, Enter, Space };

// One row is one test run: show raises a screen, key is pressed on it, and the remaining fields
// say what must be true before and after the press.
struct PanelCase {
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // it must be unique and made of letters, digits or underscores only, as GoogleTest requires.
    const char* name;
    Key key;
    // Puts the screen up the way the level does.
    std::function<engine::Object*(HudTest&, GameUI&, GameUILayout::Built&)> show;
    const char* focused;               // the button focused as it comes up ("" for none)
    // A first entry that the level had already heard before the key may be listed too; the test
    // body drops it before comparing.
    std::vector<std::string> calls;    // what the level heard, a second and a bit after the key
    bool staysUp;
};

engine::Object* Pause(HudTest&, GameUI& ui, GameUILayout::Built& hud) {
    ui.OnPauseButtonClick(hud.pausePanel);
    return hud.pausePanel;
}
engine::Object* Revival(HudTest&, GameUI& ui, GameUILayout::Built&) {
    ui.ShowReplayScreen();
    return ui.gReplayScreen.get();
}
// Switches the object on directly, where the other end screens go through one of the Show methods
// of GameUI.
engine::Object* AutoRevival(HudTest&, GameUI& ui, GameUILayout::Built&) {
    ui.gReplayAutoScreen->SetActive(true);
    return ui.gReplayAutoScreen.get();
}
engine::Object* GameOver(HudTest&, GameUI& ui, GameUILayout::Built&) {
    ui.ShowGameOverScreen(nullptr);
    return ui.gGameOver.get();
}
// The offer is a child of the game over screen, so that screen has to be shown first or the offer
// could not be active in the hierarchy. What comes back is the offer itself, so staysUp = false in
// its row speaks of the offer and not of the screen behind it.
engine::Object* BoostOffer(HudTest&, GameUI& ui, GameUILayout::Built&) {
    // The lambda is called on the spot, just to fill in a Settings value as an argument. It runs
    // after the test body's UseAds(0), because show is called later.
    testing_support::StartHouseAds([] {
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.05f;
        s.fillRate = 1;
        return s;
    }());
    ui.ShowGameOverScreen(nullptr);
    engine::Object* offer = ui.gGameOver->Find(GameOverController::kHealthOffer);
    offer->SetActive(true);
    return offer;
}
engine::Object* StoryResult(HudTest&, GameUI& ui, GameUILayout::Built&) {
    ui.ShowResultScreen();
    return ui.gGameResult.get();
}
engine::Object* FreePlayResult(HudTest&, GameUI& ui, GameUILayout::Built&) {
    // The mode is set before the screen is shown. It is the only difference from StoryResult, and
    // the table expects Escape to give GoToHome here but nothing in the story.
    LevelController::ins->gameMode = GameMode::FreePlay;
    ui.ShowResultScreen();
    return ui.gGameResult.get();
}
engine::Object* WeekClear(HudTest&, GameUI& ui, GameUILayout::Built&) {
    ui.ShowWeekClearScreen();
    return ui.gWeekClear.get();
}

using Calls = std::vector<std::string>;

const PanelCase kCases[] = {
    {"PauseResumesOnEscape", Key::Escape, Pause, "Resume", {"PauseGame", "ResumeGame"}, false},
    {"PauseResumesOnEnter", Key::Enter, Pause, "Resume", {"PauseGame", "ResumeGame"}, false},
    {"RevivalGivesUpOnEscape", Key::Escape, Revival, "FreeRevival", {"gameOver"}, false},
    {"RevivalRevivesOnEnter", Key::Enter, Revival, "FreeRevival", {"Revival(half)"}, false},
    {"AutoRevivalSaysNoOnEscape", Key::Escape, AutoRevival, "NoThanks", {"gameOver"}, false},
    {"AutoRevivalSaysNoOnSpace", Key::Space, AutoRevival, "NoThanks", {"gameOver"}, false},
    {"GameOverGoesHomeOnEscape", Key::Escape, GameOver, "Retry", {"GoToHome"}, true},
    {"GameOverRetriesOnEnter", Key::Enter, GameOver, "Retry", {"StartLoadNextLevel", "ReplayLevel"}, true},
    {"BoostOfferSaysNoOnEscape", Key::Escape, BoostOffer, "NoThanks", {}, false},
    {"StoryResultHasNoWayBack", Key::Escape, StoryResult, "Next", {}, true},
    {"StoryResultGoesOnOnEnter", Key::Enter, StoryResult, "Next", {"OnBtnNextClick"}, true},
    {"FreePlayResultGoesHomeOnEscape", Key::Escape, FreePlayResult, "Next", {"GoToHome"}, true},
    {"FreePlayResultGoesOnOnEnter", Key::Enter, FreePlayResult, "Next", {"OnBtnNextClick"}, true},
    {"WeekClearContinuesOnEscape", Key::Escape, WeekClear, "Continue", {"OnBtnClearWeekClick"}, true},
    {"WeekClearContinuesOnEnter", Key::Enter, WeekClear, "Continue", {"OnBtnClearWeekClick"}, true},
};

class PanelKeysTest : public HudTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    // Turns the table's key into the SDL code that simulated input takes. The switch has no
    // default, so a compiler can warn when a new Key is left out; the return after it covers
    // values outside the enum.
    static SDL_Keycode Code(Key k) {
        switch (k) {
            case Key::Escape: return SDLK_ESCAPE;
            case Key::Enter: return SDLK_RETURN;
            case Key::Space: return SDLK_SPACE;
        }
        return SDLK_UNKNOWN;
    }
};

}  // namespace

TEST_P(PanelKeysTest, TheKeyDoesWhatTheScreensButtonDoes) {
    const PanelCase& c = GetParam();
    UseAds(0);
    engine::Object* screen = c.show(*this, *ui, hud);
    ASSERT_NE(screen, nullptr);
    // The screen gets two frames to come up and take the focus before either is checked.
    Step(2);
    ASSERT_TRUE(screen->activeInHierarchy());
    engine::Selectable* focused = engine::EventSystem::selected();
    // With nothing selected the name reads as empty, which matches a row whose focused is "", and
    // the null pointer is never followed.
    EXPECT_EQ(focused ? focused->name() : std::string(), c.focused) << "the screen comes up on its main button";
    EXPECT_TRUE(engine::EventSystem::focusShown()) << "and shows it";
    // A copy, not a reference: its size marks where the calls caused by the key begin, while the
    // level's own list goes on growing.
    const Calls before = level->calls;
    engine::SimulatedInput::KeyPress(Code(c.key));
    // Long enough for a screen that acts or closes only after a delay, so the calls and staysUp
    // are read once things have settled.
    Step(70);
    Calls heard(level->calls.begin() + static_cast<long>(before.size()), level->calls.end());
    Calls expected = c.calls;
    // For Pause, if PauseGame was heard while the screen came up, it is the last entry of before
    // and is missing from heard. Expected {PauseGame, ResumeGame} then shrinks to {ResumeGame}. If
    // it had not been heard yet, both entries stay and both must follow the key.
    if (!before.empty() && !expected.empty() && expected.front() == before.back()) expected.erase(expected.begin());
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(screen->activeInHierarchy(), c.staysUp);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PanelKeysTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(HudTest, InPlayEscapeIsThePauseButtonAndTheOtherKeysReachNoButton) {
    UseAds(0);
    // Forgets whatever the level heard during set-up, so the checks below count only calls made
    // from here on.
    level->calls.clear();
    Step();
    for (SDL_Keycode k : {SDLK_TAB, SDLK_RIGHT, SDLK_RETURN, SDLK_SPACE, SDLK_d}) {
        engine::SimulatedInput::KeyPress(k);
        Step(2);
    }
    EXPECT_TRUE(level->calls.empty()) << "the lanes' keys press no button in play";
    EXPECT_EQ(engine::EventSystem::selected(), nullptr);
    EXPECT_FALSE(hud.pausePanel->activeSelf());
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(2);
    EXPECT_TRUE(hud.pausePanel->activeSelf());
    // The whole list is compared, so this also proves that Escape paused once and that the five
    // keys before it added nothing.
    EXPECT_EQ(level->calls, Calls{"PauseGame"});
    // While the HUD is away (an opening, the end screens) there is no pause button to press.
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    // This second Escape closes the pause panel again, so the last check starts from a closed
    // panel.
    Step(2);
    ui->StartAnimation();
    // Cleared only after the resume and StartAnimation, so that calls from either are not mistaken
    // for an answer to the next Escape.
    level->calls.clear();
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(2);
    EXPECT_TRUE(level->calls.empty());
    EXPECT_FALSE(hud.pausePanel->activeSelf());
}
