// Panels: the screen or popup on top takes the keys. It comes up with its
// main button focused, keeps Tab and the arrows among its own controls, has
// Enter or Space press the focused one and Escape take its back action; the
// one below gets the keys and its focus back. The focus is drawn as a ring.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/input_field.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Counts the Escapes that reach a screen's own code.
class BackProbe : public Component {
public:
    int backs = 0;
    // Asks for the back button as a screen's own script would, so an Escape already used by a
    // panel or a text edit is not counted.
    void Update() override {
        if (Input::backButtonDown()) ++backs;
    }
};

class PanelTest : public ui_testing::UiTest {
protected:
    // Each press gets a frame of its own, so the focus has moved or the button has fired by the
    // time the test looks.
    void Press(SDL_Keycode k) {
        SimulatedInput::KeyPress(k);
        Step();
    }
    // Each press adds the button's name to one shared string, which thus shows which buttons
    // fired, in what order and how often.
    Button* Named(Object* parent, Rect r, const char* name) {
        Button* b = MakeButton(parent, r, name);
        b->onClick.AddSceneListener([this, b] { clicked += b->name(); });
        return b;
    }
    std::string clicked;
};

}  // namespace

TEST_F(PanelTest, TheTopPanelTakesTheKeysAndTheOneBelowGetsThemBack) {
    Canvas* canvas = MakeCanvas();
    auto* probe = canvas->object()->AddComponent<BackProbe>();
    Button* a = Named(canvas->object(), {0, 0, 100, 50}, "A");
    Button* b = Named(canvas->object(), {0, 100, 100, 50}, "B");
    // The list names the main buttons. B is given although A comes first on the canvas, so the
    // check below can tell the main button from the first one.
    Panel* screen = Panel::Add(canvas->object(), {b});
    RectTransform* popupRect = MakeRect(canvas->object(), {200, 0, 300, 300}, "Popup");
    Button* ok = Named(popupRect->object(), {0, 0, 100, 50}, "OK");
    Button* no = Named(popupRect->object(), {0, 100, 100, 50}, "No");
    Object* popup = popupRect->object();
    // The null entry is passed over and the focus goes to the next one. The last argument is the
    // back action, here closing the popup.
    Panel::Add(popup, {nullptr, ok}, [popup] { popup->SetActive(false); });
    // Switched off before the first step, so the popup has no claim on the keys and the screen
    // counts as the top panel.
    popup->SetActive(false);
    Step();
    EXPECT_EQ(Panel::Top(), screen);
    EXPECT_EQ(EventSystem::selected(), b) << "the screen comes up on its main button";
    EXPECT_TRUE(EventSystem::focusShown());
    Press(SDLK_UP);
    EXPECT_EQ(EventSystem::selected(), a);

    popup->SetActive(true);
    Step();
    EXPECT_EQ(EventSystem::selected(), ok) << "the popup takes the focus to its own main button";
    // Two buttons and four presses go round twice, so the wrap from last to first is covered as
    // well. A and B are on the same canvas and must still be left out. The focus ends on OK again,
    // from where Down leads to No.
    for (int i = 0; i < 4; ++i) {
        Press(SDLK_TAB);
        EXPECT_TRUE(EventSystem::selected() == ok || EventSystem::selected() == no) << "Tab stays in the popup";
    }
    Press(SDLK_DOWN);
    EXPECT_EQ(EventSystem::selected(), no);
    Press(SDLK_SPACE);
    Press(SDLK_RETURN);
    EXPECT_EQ(clicked, "NoNo") << "Space and Enter press the focused button";

    Press(SDLK_ESCAPE);
    EXPECT_FALSE(popup->activeSelf()) << "Escape takes the popup's way back";
    EXPECT_EQ(probe->backs, 0) << "and goes no further";
    // The focus comes back in the frame after the popup has closed. It returns to A, where the
    // arrow key had left it, and not to the main button B.
    Step();
    EXPECT_EQ(EventSystem::selected(), a) << "the screen gets its focus back";
    Press(SDLK_ESCAPE);
    EXPECT_EQ(probe->backs, 1) << "a panel without a back action leaves Escape to the screen's own code";
}

TEST_F(PanelTest, AMainButtonNotUpYetIsFocusedOnceItCanBePressed) {
    Canvas* canvas = MakeCanvas();
    Button* next = Named(canvas->object(), {0, 0, 100, 50}, "Next");
    next->object()->SetActive(false);
    Button* unlock = Named(canvas->object(), {0, 0, 100, 50}, "Unlock");
    unlock->interactable = false;
    Panel::Add(canvas->object(), {next, unlock});
    // Neither button can be pressed: one is inactive, the other locked. Letting several frames go
    // by shows that the panel keeps looking and does not give up after its first frame.
    Step(3);
    EXPECT_EQ(EventSystem::selected(), nullptr);
    unlock->interactable = true;
    Step();
    EXPECT_EQ(EventSystem::selected(), unlock) << "the first main button that can be pressed";
    // It stands before the other in the list, but the order matters only while nothing has been
    // focused yet.
    next->object()->SetActive(true);
    Step(2);
    EXPECT_EQ(EventSystem::selected(), unlock) << "focus once given stays where it is";
}

TEST_F(PanelTest, APlayPanelLeavesItsArrowsAndEnterToTheLanes) {
    Canvas* canvas = MakeCanvas();
    Button* pause = Named(canvas->object(), {0, 0, 50, 50}, "Pause");
    // The back action is built from the button itself, so Escape fires the same listeners as a
    // click on it.
    Panel* play = Panel::Add(canvas->object(), {pause}, Panel::Pressing(pause));
    // Turns off focusing by keys for this panel alone. Its back action goes on working, as the
    // last check shows.
    play->keyboardFocus = false;
    Step();
    for (SDL_Keycode k : {SDLK_TAB, SDLK_LEFT, SDLK_DOWN, SDLK_RETURN, SDLK_SPACE}) Press(k);
    EXPECT_EQ(EventSystem::selected(), nullptr);
    EXPECT_EQ(clicked, "");
    // A click focuses without a ring, and Enter still presses nothing.
    Click({25, 25});
    EXPECT_EQ(clicked, "Pause");
    EXPECT_FALSE(EventSystem::focusShown());
    Press(SDLK_RETURN);
    EXPECT_EQ(clicked, "Pause");
    Press(SDLK_ESCAPE);
    EXPECT_EQ(clicked, "PausePause") << "Escape is the play screen's pause button";
}

TEST_F(PanelTest, TheEscapeThatEndsATextEditIsNotTheBackButton) {
    Canvas* canvas = MakeCanvas();
    Image* box = MakeImage(canvas->object(), {0, 0, 300, 40}, "Field");
    auto* field = box->object()->AddComponent<InputField>();
    field->textComponent = MakeRect(box->object(), {0, 0, 300, 40}, "Text")->object()->AddComponent<Text>();
    int backs = 0;
    // No main buttons at all: the panel is there only for its back action, which counts the
    // Escapes that get through to it.
    Panel::Add(canvas->object(), {}, [&backs] { ++backs; });
    Step();
    Click({100, 20});
    ASSERT_TRUE(field->isEditing());
    // The edit uses up the first Escape, so the count stays at 0. Only the second, with no edit
    // open, reaches the panel.
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(backs, 0);
    Press(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(PanelTest, TheFocusRingIsDrawnForKeysAndUnderWhatCoversTheButton) {
    // This test needs real pixels, so it sets up a drawing surface of its own and shuts it down at
    // the end.
    ASSERT_TRUE(Graphics::InitSurface(400, 400));
    Canvas* canvas = MakeCanvas();
    Button* b = Named(canvas->object(), {100, 100, 120, 50}, "B");
    b->object()->GetComponent<Image>()->color = Color(0.2f, 0.2f, 0.6f);
    // Spans y 60 to 98, so it covers the ring above the button but stops short of the button
    // itself, which starts at y 100. The part of the ring below stays in view.
    RectTransform* coverRect = MakeRect(canvas->object(), {80, 60, 200, 38}, "Cover");
    coverRect->object()->AddComponent<Image>()->color = Color(0, 1, 0);
    coverRect->object()->SetActive(false);
    Panel::Add(canvas->object(), {b});
    Step(2);
    // The light band sits 4 to 8 pixels outside the button (at one canvas unit a pixel).
    auto band = [](int x, int y) {
        Color c;
        EXPECT_TRUE(Graphics::ReadPixel(x, y, c));
        return c.r > 0.9f && c.g > 0.9f && c.b > 0.7f;
    };
    ASSERT_TRUE(EventSystem::focusShown());
    // The four probes lie 6 pixels outside the button, in the middle of the band: 100 - 6 = 94,
    // 150 + 6 = 156 and 220 + 6 = 226. The one at y 80 is 20 pixels off and must miss it.
    EXPECT_TRUE(band(160, 94)) << "above";
    EXPECT_TRUE(band(160, 156)) << "below";
    EXPECT_TRUE(band(94, 125)) << "left";
    EXPECT_TRUE(band(226, 125)) << "right";
    EXPECT_FALSE(band(160, 80)) << "and no wider";
    // The full ring reaches 10 units past the button on each side: 100 - 10 = 90, and 120 + 20 =
    // 140 wide.
    const Rect outer = FocusRing::OuterRect({100, 100, 120, 50}, 1);
    EXPECT_FLOAT_EQ(outer.x, 90);
    EXPECT_FLOAT_EQ(outer.w, 140);

    Click({160, 125});
    EXPECT_FALSE(EventSystem::focusShown()) << "a click focuses without the ring";
    EXPECT_FALSE(band(160, 94));
    // With just one button Tab has nowhere to go, so the focus stays put and only the ring
    // returns.
    Press(SDLK_TAB);
    EXPECT_TRUE(band(160, 94)) << "a key brings it back";
    // It was created after the button and is therefore a later sibling, drawn on top of it and its
    // ring.
    coverRect->object()->SetActive(true);
    Step();
    EXPECT_FALSE(band(160, 94)) << "what is drawn over the button covers its ring";
    EXPECT_TRUE(band(160, 156));
    Graphics::Shutdown();
}
