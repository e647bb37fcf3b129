// The message box, the quit box and the sliding panel: which buttons each
// form of Show leaves on screen and what they do, closing by a touch outside,
// the back key, and how the boxes look over a scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/common_popup.h"
#include "ui/kit/exit_game_popup.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/popup.h"

using engine::Vec2;

namespace {

// Works in screen pixels, the same space that Tap and Pixel take: a rect at x 40 and 460 wide has
// its centre at 270. The const_cast is there for RectTransform::Of; the object is only read.
Vec2 CentreOf(const engine::Object* o) {
    const engine::Rect r = engine::RectTransform::Of(const_cast<engine::Object*>(o))->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Where pictures of the boxes go when a person wants to look at them.
std::string ShotPath(const std::string& name) {
    // With the variable unset the path is empty, which Snap takes as a request to skip the
    // picture.
    const char* dir = std::getenv("BEATDUEL_SHOTS");
    return dir ? std::string(dir) + "/" + name + ".png" : std::string();
}

}  // namespace

// Gives each test a fresh message box and a list of the actions its buttons ran, with taps sent
// through simulated input so that hit testing is covered as well.
class PopupsTest : public testing_support::EngineTest {
protected:
    CommonPopup* popup = nullptr;
    // Filled by the actions that Record makes, in the order the buttons were pressed.
    std::vector<std::string> pressed;

    void SetUp() override {
        EngineTest::SetUp();
        popup = CommonPopup::CreateFromTemplate();
        // One frame lets the new box be laid out before a test measures or taps it.
        Step();
    }
    CommonPopup::Action Record(std::string name) {
        // The name is copied into the action but the fixture is held by pointer, so an action must
        // not be run after its test has ended.
        return [this, name] { pressed.push_back(name); };
    }
    // Counts from 0, so button1 is index 0. The index is not checked and must be 0 to 3.
    engine::Button* ButtonAt(int i) const {
        const engine::Handle<engine::Button>* all[] = {&popup->button1, &popup->button2, &popup->button3,
                                                       &popup->button4};
        return all[i]->get();
    }
    // Gives numbers counting from 1, as the button fields do; a button under an inactive parent is
    // not counted.
    std::vector<int> Visible() const {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (ButtonAt(i)->object()->activeInHierarchy()) shown.push_back(i + 1);
        return shown;
    }
    void Tap(Vec2 at) {
        engine::SimulatedInput::Tap(1, at);
        // The finger's down and up are handled in separate frames, so the steps let the press
        // reach its button before the caller checks anything.
        Step(3);
    }
};

TEST_F(PopupsTest, EachFormShowsItsButtonsAndTheShortFormKeepsTheLastOnes) {
    struct Case {
        const char* name;
        int buttons;  // -1: the form without buttons
        std::vector<int> visible;
        std::vector<std::string> actions;  // what pressing each visible one records
    } cases[] = {
        {"no buttons named, after two", -1, {1, 2}, {"old 1", "old 2"}},
        {"one button", 1, {1}, {"new 1"}},
        {"two buttons", 2, {1, 2}, {"new 1", "new 2"}},
        {"three buttons", 3, {1, 2, 3}, {"new 1", "new 2", "new 3"}},
        {"four buttons", 4, {1, 2, 3, 4}, {"new 1", "new 2", "new 3", "new 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two buttons come first in every case, so there are old labels and actions to keep or
        // replace. The true at the end likewise gives the later false something to overturn.
        popup->Show("First", "Two buttons", "A", Record("old 1"), "B", Record("old 2"), true);
        popup->Hide();
        switch (c.buttons) {
            // This form sets only the texts and the touch-out flag. Buttons 1 and 2 stay on screen
            // and still run "old 1" and "old 2".
            case -1: popup->Show("ERROR", "Texts only", false); break;
            case 1: popup->Show("ERROR", "One", "OK", Record("new 1"), false); break;
            case 2: popup->Show("ERROR", "Two", "Yes", Record("new 1"), "No", Record("new 2"), false); break;
            case 3:
                popup->Show("ERROR", "Three", "1", Record("new 1"), "2", Record("new 2"), "3", Record("new 3"), false);
                break;
            case 4:
                popup->Show("ERROR", "Four", "1", Record("new 1"), "2", Record("new 2"), "3", Record("new 3"), "4",
                            Record("new 4"), false);
                break;
        }
        EXPECT_TRUE(popup->isShown());
        EXPECT_EQ(popup->titleText->text, "ERROR");
        EXPECT_FALSE(popup->closeWhenTouchOut);
        EXPECT_EQ(Visible(), c.visible);
        if (c.buttons == -1) {
            EXPECT_EQ(popup->button2Text->text, "B") << "labels stay too";
        }
        // The box may have changed its buttons, so a frame passes before their places on screen
        // are read.
        Step();
        pressed.clear();
        // The table counts buttons from 1 and ButtonAt from 0, hence the minus one.
        for (int b : c.visible) Tap(CentreOf(ButtonAt(b - 1)->object()));
        EXPECT_EQ(pressed, c.actions);
        EXPECT_TRUE(popup->isShown()) << "a button does not close the box";
        popup->Hide();
        EXPECT_FALSE(popup->isShown());
    }
}

TEST_F(PopupsTest, ATouchOutsideClosesOnlyWhenAskedAndATouchOnTheBoxNever) {
    struct Case {
        bool closeWhenTouchOut;
        bool onTheBox;
        bool closes;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeWhenTouchOut ? "closes outside" : "stays") + (c.onTheBox ? ", on the box" : ""));
        // OK hides the box through its own action, since a button press alone leaves it open.
        popup->Show("No ads found", "Please check your network connection and try again!", "OK",
                    [this] { popup->Hide(); }, c.closeWhenTouchOut);
        Step();
        // The title's parent is the visible panel, so its rect tells where touching counts as on
        // the box.
        const engine::Rect box = engine::RectTransform::Of(popup->titleText->object()->parent())->screenRect();
        // The tap on the box stays 12 pixels inside the left edge: hitting OK would run Hide and
        // look like a close by touch. The point (30, 30) lies in the corner, off the box.
        Tap(c.onTheBox ? Vec2(box.x + 12, box.y + box.h * 0.5f) : Vec2(30, 30));
        EXPECT_EQ(popup->isShown(), !c.closes);
        // Cases where the box stayed open are closed here, so the next one starts from a hidden
        // box.
        popup->Hide();
    }
}

TEST_F(PopupsTest, TheLatestMessageBoxIsTheOneCallersReach) {
    EXPECT_EQ(CommonPopup::ins.get(), popup);
    // Creating a box is enough to make it the current one; it need not be shown.
    CommonPopup* second = CommonPopup::CreateFromTemplate();
    EXPECT_EQ(CommonPopup::ins.get(), second);
    // The destruction is checked after a frame. The first box is still alive, yet ins does not go
    // back to it: it reads as null until another box is made.
    engine::World::Destroy(second->object());
    Step();
    EXPECT_FALSE(CommonPopup::ins) << "a box gone with its scene reads as absent";
}

TEST_F(PopupsTest, TheBackKeyOpensTheQuitBoxWhichNoClosesAndYesQuits) {
    ExitGamePopup* exit = ExitGamePopup::CreateFromTemplate();
    Step();
    EXPECT_FALSE(exit->isShown());
    // The box is never shown by the test itself here; the key press alone has to open it.
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(2);
    EXPECT_TRUE(exit->isShown());
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(2);
    EXPECT_TRUE(exit->isShown()) << "back again keeps it open";

    Tap(CentreOf(exit->btnNo->object()));
    EXPECT_FALSE(exit->isShown());
    EXPECT_FALSE(engine::Application::quitRequested());

    // No has hidden the box, so it must be opened again before Yes can be tapped.
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step(2);
    ASSERT_TRUE(exit->isShown());
    Tap(CentreOf(exit->btnYes->object()));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(PopupsTest, APanelJumpsBetweenItsPlacesAndReShowsAfterAPause) {
    engine::Canvas* canvas = engine::Canvas::Create("Panels");
    engine::RectTransform* hidden = engine::RectTransform::Create("Hidden", canvas->object());
    // The two markers only lend their positions; the panel is expected to take over exactly these
    // values.
    hidden->anchoredPosition = {0, 1200};
    engine::RectTransform* shown = engine::RectTransform::Create("Shown", canvas->object());
    shown->anchoredPosition = {0, 80};
    engine::RectTransform* rect = engine::RectTransform::Create("Panel", canvas->object());
    Popup* panel = nullptr;
    {
        // The batch holds back the component's awakening until the scope closes, so it starts with
        // both places already set.
        engine::AwakeBatch batch;
        panel = rect->object()->AddComponent<Popup>();
        panel->hidePos = hidden;
        panel->showPos = shown;
    }
    EXPECT_EQ(panel->popup.get(), rect->object()) << "its own object when none is set";
    EXPECT_FALSE(panel->isShow());

    // No frame is stepped between these calls and their checks: the panel jumps and does not
    // slide.
    panel->showPopup();
    EXPECT_TRUE(panel->isShow());
    EXPECT_EQ(rect->anchoredPosition, Vec2(0, 80));
    panel->hidePopup();
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(rect->anchoredPosition, Vec2(0, 1200));
    EXPECT_TRUE(rect->object()->activeSelf()) << "hidden by place, not by switching off";

    // A separate panel object comes on when shown.
    engine::Object* content = engine::Object::Create("Content", rect->object());
    // Switched off beforehand, so that being active afterwards can only come from showPopup.
    content->SetActive(false);
    panel->popup = content;
    panel->showPopup();
    EXPECT_TRUE(content->activeSelf());

    // At 60 frames a second the 0.2 s pause is 12 frames. The checks after 10 and after 14 frames
    // stand two frames to either side of it.
    panel->ReShow();
    EXPECT_FALSE(panel->isShow()) << "hidden at once";
    Step(10);
    EXPECT_FALSE(panel->isShow());
    Step(4);
    EXPECT_TRUE(panel->isShow()) << "back after 0.2 s";
    EXPECT_EQ(rect->anchoredPosition, Vec2(0, 80));
}

// Repeats the setting with a real drawing surface of 540 by 960, so that colours can be read back
// and not just object states.
class PopupLookTest : public PopupsTest {
protected:
    void SetUp() override {
        // Calls the base fixture directly and skips PopupsTest::SetUp, which would create a box
        // before the surface and the menu exist.
        EngineTest::SetUp();
        // If this fails, googletest skips the test body but still runs TearDown.
        ASSERT_TRUE(engine::Graphics::InitSurface(540, 960));
        engine::RenderSystem::SetClearColor(engine::Color::Black());
        // A bright menu behind, so the veil shows.
        engine::Canvas* menu = engine::Canvas::Create("Menu", 0);
        engine::RectTransform* bg = engine::RectTransform::Create("Backdrop", menu->object());
        bg->Stretch();
        bg->object()->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(120, 200, 255);
        popup = CommonPopup::CreateFromTemplate();
        Step();
    }
    void TearDown() override {
        // The surface goes before the engine does, in the reverse order of SetUp.
        engine::Graphics::Shutdown();
        EngineTest::TearDown();
    }
    engine::Color Pixel(Vec2 at) {
        engine::Color c;
        // Coordinates are cut down to whole pixels. A failed read is recorded but does not stop
        // the test, which then compares a default colour.
        EXPECT_TRUE(engine::Graphics::ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y), c));
        return c;
    }
    void Snap(const std::string& name) {
        const std::string path = ShotPath(name);
        if (path.empty()) return;
        // The capture is only asked for here and happens at the end of the next frame, so Step
        // must come before the result is checked.
        engine::Graphics::CaptureAtEndOfFrame(path);
        Step();
        EXPECT_TRUE(engine::Graphics::lastCaptureOk()) << path;
    }
};

TEST_F(PopupLookTest, TheBoxStandsOutOverADimmedSceneWithItsFirstButtonInPink) {
    // Taken before the box is shown, as the measure for the dimming. The box is 460 wide in a 540
    // surface and so starts at x 40, which leaves x 30 on the bare scene.
    const engine::Color before = Pixel({30, 30});
    popup->Show("ERROR", "Load assets fail, please back to home and try again!", "Home", nullptr, false);
    Step(30);  // the box has grown to its size
    const engine::Color veiled = Pixel({30, 30});
    EXPECT_LT(veiled.b, before.b * 0.5f) << "the scene behind is dimmed";

    const engine::Object* box = popup->titleText->object()->parent();
    const engine::Rect r = engine::RectTransform::Of(const_cast<engine::Object*>(box))->screenRect();
    EXPECT_NEAR(r.x + r.w * 0.5f, 270, 1) << "centred";
    EXPECT_NEAR(r.w, 460, 1);
    // Sampled 40 pixels in from the left edge at mid height, to meet the plain face of the box.
    const engine::Color face = Pixel({r.x + 40, r.y + r.h * 0.5f});
    EXPECT_NEAR(face.r, PopupStyle::kPanel.r, 0.06f);
    EXPECT_NEAR(face.b, PopupStyle::kPanel.b, 0.06f);

    const Vec2 button = CentreOf(popup->button1->object());
    // Sampled 100 pixels left of the centre, to keep clear of the label.
    const engine::Color pink = Pixel({button.x - 100, button.y});
    EXPECT_NEAR(pink.r, PopupStyle::kPink.r, 0.08f);
    EXPECT_NEAR(pink.g, PopupStyle::kPink.g, 0.08f);
    EXPECT_GT(button.y, r.y + r.h * 0.5f) << "the button sits under the message";
    EXPECT_LT(button.y, r.y + r.h);
    Snap("common_popup_one_button");

    // Null actions will do, because only the look is checked and no button is pressed.
    popup->Show("Unlock song", "Watch an ad to play this song now, or keep playing the ones you have.", "Watch ad",
                nullptr, "Later", nullptr, "Shop", nullptr, true);
    Step(30);
    // The earlier rect is a copy from before the second Show, so the two heights can be compared.
    const engine::Rect taller = engine::RectTransform::Of(const_cast<engine::Object*>(box))->screenRect();
    EXPECT_GT(taller.h, r.h) << "the box grows to a column of buttons";
    for (const engine::Handle<engine::Button>* b : {&popup->button1, &popup->button2, &popup->button3}) {
        const engine::Rect br = engine::RectTransform::Of((*b)->object())->screenRect();
        // Screen y grows downwards: the first check guards the top edge of the box and the second
        // its bottom edge.
        EXPECT_GE(br.y, taller.y);
        EXPECT_LE(br.y + br.h, taller.y + taller.h) << "inside the box";
    }
    Snap("common_popup_three_buttons");
}

TEST_F(PopupLookTest, TheQuitBoxAsksOverTheScene) {
    ExitGamePopup* exit = ExitGamePopup::CreateFromTemplate();
    exit->Show();
    Step(30);
    const Vec2 no = CentreOf(exit->btnNo->object());
    const Vec2 yes = CentreOf(exit->btnYes->object());
    // A smaller x means that Yes sits to the left of No.
    EXPECT_LT(yes.x, no.x) << "quitting is the button further from the thumb";
    EXPECT_NEAR(Pixel({no.x - 60, no.y}).r, PopupStyle::kPink.r, 0.08f);
    Snap("exit_game_popup");
}
