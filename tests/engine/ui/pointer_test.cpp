/*
 * Follows presses, drags, hovering and focus keys from simulated input to the controls that should
 * answer them. Input is queued for a finger, the mouse or a key, and a frame step then finds the
 * topmost target under the point and sends it the events. The tests look at the outcome from
 * several sides: listeners that fired, events recorded in order, the focused control and the
 * button's tint. Several moves queued before one step reach the controls in the same frame, so
 * where the steps stand is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/lane_keys.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class PointerTest : public ui_testing::UiTest {};

// Writes down every pointer event it gets.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler {
    // Kept in order of arrival, so a test can compare the whole sequence and also notice an event
    // that should not be there.
    std::vector<std::string> events;
    void OnPointerDown(PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(PointerEvent&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { events.push_back("begin-drag"); }
    void OnDrag(PointerEvent&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { events.push_back("end-drag"); }
};

}  // namespace

TEST_F(PointerTest, SceneListenersSurviveRemoveAllListenersAndCopies) {
    Button* b = MakeButton(MakeCanvas()->object(), {100, 100, 200, 80});
    std::vector<std::string> calls;
    b->onClick.AddSceneListener([&] { calls.push_back("scene"); });
    // The returned id is the handle for removing this one listener later. Scene listeners are
    // addressed by index instead, as the next test does.
    const int id = b->onClick.AddListener([&] { calls.push_back("run-time 1"); });
    b->onClick.AddListener([&] { calls.push_back("run-time 2"); });

    Click({150, 120});
    // Scene listeners run before the run-time ones, and each kind in the order added.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "run-time 1", "run-time 2"}));

    calls.clear();
    b->onClick.RemoveListener(id);
    // Fires the listeners directly, without a pointer or a frame step.
    b->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "run-time 2"}));

    calls.clear();
    // Clears only what was added with AddListener. Code can therefore reset its own listeners
    // without losing the wiring made with the scene.
    b->onClick.RemoveAllListeners();
    Click({150, 120});
    EXPECT_EQ(calls, std::vector<std::string>{"scene"});
    EXPECT_EQ(b->onClick.sceneListenerCount(), 1);
    EXPECT_EQ(b->onClick.runtimeListenerCount(), 0);

    // A copy keeps the scene's wiring, not what code added to the original.
    b->onClick.AddListener([&] { calls.push_back("original only"); });
    // The copy's listener is the same callback and writes to the same list, so the list is cleared
    // before the copy is pressed.
    Object* copy = World::Instantiate(b->object(), b->object()->parent());
    calls.clear();
    copy->GetComponent<Button>()->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"scene"});
}

TEST_F(PointerTest, SwitchedOffSceneListenersStayOffInCopiesAndCanComeBack) {
    Button* b = MakeButton(MakeCanvas()->object(), {100, 100, 200, 80});
    std::vector<std::string> calls;
    b->onClick.AddSceneListener([&] { calls.push_back("scene 1"); });
    b->onClick.AddSceneListener([&] { calls.push_back("scene 2"); });
    b->onClick.AddListener([&] { calls.push_back("run-time"); });

    // Off is not removed: the listener keeps its place, so index 1 still means the second one.
    b->onClick.SetSceneListenerEnabled(0, false);
    // An index past the end or below zero changes nothing, and asking about one answers false.
    b->onClick.SetSceneListenerEnabled(5, false);  // no such listener: ignored
    b->onClick.SetSceneListenerEnabled(-1, false);
    b->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 2", "run-time"}));
    EXPECT_FALSE(b->onClick.IsSceneListenerEnabled(0));
    EXPECT_TRUE(b->onClick.IsSceneListenerEnabled(1));
    EXPECT_FALSE(b->onClick.IsSceneListenerEnabled(5));
    // A listener that is off still counts.
    EXPECT_EQ(b->onClick.sceneListenerCount(), 2);

    // A copy is wired as the original is now: the same listener off.
    calls.clear();
    Object* copy = World::Instantiate(b->object(), b->object()->parent());
    copy->GetComponent<Button>()->Press();
    // Two things are missing, for different reasons: the first scene listener was copied as
    // switched off, and the run-time one is not copied at all.
    EXPECT_EQ(calls, std::vector<std::string>{"scene 2"});

    calls.clear();
    // Switched on again, it runs in its old first place and not at the end.
    b->onClick.SetSceneListenerEnabled(0, true);
    b->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "scene 2", "run-time"}));
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    Canvas* canvas = MakeCanvas();
    Button* a = MakeButton(canvas->object(), {0, 0, 100, 100}, "A");
    Button* b = MakeButton(canvas->object(), {200, 0, 100, 100}, "B");
    int clicksA = 0, clicksB = 0;
    a->onClick.AddSceneListener([&] { ++clicksA; });
    b->onClick.AddSceneListener([&] { ++clicksB; });

    // Down on A, up on B: neither.
    SimulatedInput::TouchDown(1, {50, 50});
    Step();
    EXPECT_TRUE(a->isPressed());
    // The finger slides onto B and lifts within one frame. B never saw the press, and A was not
    // under the release, so neither may count a click, and A must let go of its pressed state.
    SimulatedInput::TouchMove(1, {250, 50});
    SimulatedInput::TouchUp(1, {250, 50});
    Step(2);
    EXPECT_EQ(clicksA + clicksB, 0);
    EXPECT_FALSE(a->isPressed());

    // A label on the button passes its click up to the button.
    auto* label = MakeImage(b->object(), {10, 10, 20, 20}, "Label");
    (void)label;
    // The label covers (210, 10) to (230, 30), so this point hits the label and not the button's
    // own image.
    Click({215, 15});
    EXPECT_EQ(clicksB, 1);

    b->interactable = false;
    Click({250, 50});
    EXPECT_EQ(clicksB, 1);
    b->interactable = true;
    // The group goes on the button's parent, the canvas object. It locks the button from above
    // while the button's own flag stays true, so either of the two is enough to stop a click.
    Object* group = b->object()->parent();
    auto* g = group->AddComponent<CanvasGroup>();
    g->interactable = false;
    Click({250, 50});
    EXPECT_EQ(clicksB, 1);
    g->interactable = true;
    Click({250, 50});
    EXPECT_EQ(clicksB, 2);
}

TEST_F(PointerTest, PanelAboveAButtonBlocksClicksUnlessItLetsThemThrough) {
    struct Case {
        const char* name;
        std::function<void(Image* panel)> setUp;
        bool clicks;
    };
    // What blocks is being hit, not being seen: a panel with zero alpha still stops the click,
    // while a visible one that is no raycast target does not. The canvas case drops the panel's
    // canvas to -1, below the button's canvas at 0, so the button is on top again.
    const Case cases[] = {
        {"panel on top", [](Image*) {}, false},
        {"panel not a raycast target", [](Image* p) { p->raycastTarget = false; }, true},
        {"panel in a group that lets rays through",
         [](Image* p) { p->object()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"panel on a canvas sorted below", [](Image* p) { p->rectTransform()->canvas()->sortingOrder = -1; }, true},
        {"panel hidden", [](Image* p) { p->object()->SetActive(false); }, true},
        {"fully transparent panel still blocks", [](Image* p) { p->color.a = 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* lower = MakeCanvas(0);
        Button* button = MakeButton(lower->object(), {100, 100, 100, 100});
        int clicks = 0;
        button->onClick.AddSceneListener([&] { ++clicks; });
        Canvas* upper = MakeCanvas(5);
        Image* panel = MakeImage(upper->object(), {0, 0, 540, 960}, "Panel");
        // The panel is laid out once before the case changes it. So the change acts on a panel
        // already in place, and one case reaches the canvas through the panel's rect.
        Step();
        c.setUp(panel);
        Click({150, 150});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        // Both canvases go before the next case, or this panel would cover the next button too.
        World::DestroyImmediate(lower->object());
        World::DestroyImmediate(upper->object());
    }
}

TEST_F(PointerTest, TouchOverUiIsReportedForThatFingerOnly) {
    Canvas* canvas = MakeCanvas();
    MakeImage(canvas->object(), {0, 800, 540, 160}, "Bottom bar");
    LaneKeys::SetPoint(0, {100, 850});  // a lane point under the bar
    // Two fingers go down in the same frame, one on the bar, which starts at y 800, and one above
    // it, so an answer meant for one finger cannot pass for the other.
    SimulatedInput::TouchDown(1, {100, 850});
    SimulatedInput::TouchDown(2, {100, 400});
    SimulatedInput::KeyDown(SDLK_d);
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(2));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(LaneKeys::FingerId(0)));  // keys are never blocked
    EXPECT_FALSE(EventSystem::IsPointerOverUI(7));                      // no such finger
    // It follows the finger as it moves.
    SimulatedInput::TouchMove(1, {100, 300});
    // The fingers trade places, one leaving the bar and the other coming onto it, and both answers
    // must turn round.
    SimulatedInput::TouchMove(2, {100, 900});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(2));
    // The hovering mouse counts as finger 0.
    SimulatedInput::MouseMove({10, 810});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Input::kMouseFinger));
    // The same question can be asked for a bare point, with no finger there.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Vec2{5, 805}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Vec2{5, 5}));
}

TEST_F(PointerTest, DragPastTheThresholdStopsTheClick) {
    auto* rec = MakeImage(MakeCanvas()->object(), {0, 0, 300, 300})->object()->AddComponent<Recorder>();
    SimulatedInput::TouchDown(1, {100, 100});
    Step();
    // Four pixels give no event at all. The jump to 130 crosses the threshold and yields both the
    // start of the drag and its first move.
    SimulatedInput::TouchMove(1, {104, 100});  // under the threshold
    Step();
    SimulatedInput::TouchMove(1, {130, 100});
    Step();
    SimulatedInput::TouchMove(1, {140, 100});
    SimulatedInput::TouchUp(1, {140, 100});
    Step();
    // The up still arrives, ahead of the end of the drag, but no click follows it: a press that
    // has become a drag is no longer a click.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin-drag", "drag", "drag", "up", "end-drag"}));
    rec->events.clear();
    SimulatedInput::TouchDown(1, {100, 100});
    // A finger rarely stays quite still, so a shift of five pixels must still count as a click.
    SimulatedInput::TouchMove(1, {105, 100});
    Step(2);
    SimulatedInput::TouchUp(1, {105, 100});
    Step();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PointerTest, TabAndArrowsMoveFocusAndEnterClicks) {
    Canvas* canvas = MakeCanvas();
    // A 2 x 2 grid:  TL TR / BL BR
    Button* tl = MakeButton(canvas->object(), {0, 0, 100, 50}, "TL");
    Button* tr = MakeButton(canvas->object(), {200, 0, 100, 50}, "TR");
    Button* bl = MakeButton(canvas->object(), {0, 100, 100, 50}, "BL");
    Button* br = MakeButton(canvas->object(), {200, 100, 100, 50}, "BR");
    std::string clicked;
    for (Button* b : {tl, tr, bl, br}) b->onClick.AddSceneListener([&clicked, b] { clicked += b->name(); });
    Step();
    // Steps after each key, so that one press moves the focus by one control.
    auto press = [&](SDL_Keycode k) {
        SimulatedInput::KeyPress(k);
        Step();
    };
    press(SDLK_TAB);
    EXPECT_EQ(EventSystem::selected(), tl);  // the first press only picks the first control
    // Tab goes through the buttons in the order they were made: TL, TR, BL, BR. The arrows go by
    // position on the screen instead.
    press(SDLK_TAB);
    EXPECT_EQ(EventSystem::selected(), tr);
    press(SDLK_DOWN);
    EXPECT_EQ(EventSystem::selected(), br);
    press(SDLK_LEFT);
    EXPECT_EQ(EventSystem::selected(), bl);
    press(SDLK_LEFT);
    EXPECT_EQ(EventSystem::selected(), bl);  // nothing further that way
    press(SDLK_TAB);
    EXPECT_EQ(EventSystem::selected(), br);
    press(SDLK_TAB);
    EXPECT_EQ(EventSystem::selected(), tl);  // wraps round
    press(SDLK_RETURN);
    EXPECT_EQ(clicked, "TL");
    // Locked controls are skipped; navigation can be switched off.
    tr->interactable = false;
    // TR is straight to the right of TL but locked. BR is the next one on that side, though a row
    // lower, so the search is not limited to the same row.
    press(SDLK_RIGHT);
    EXPECT_EQ(EventSystem::selected(), br);
    // While this is off, the arrows leave the focus where it is and Enter presses nothing, so the
    // string still holds only the one earlier click. It is a static setting, and is turned on
    // again below.
    EventSystem::SetKeyboardNavigation(false);
    press(SDLK_UP);
    EXPECT_EQ(EventSystem::selected(), br);
    press(SDLK_RETURN);
    EXPECT_EQ(clicked, "TL");
    // Pressing empty space clears the focus.
    EventSystem::SetKeyboardNavigation(true);
    Click({500, 900});
    EXPECT_EQ(EventSystem::selected(), nullptr);
}

TEST_F(PointerTest, MouseHoverAndPressTintTheButton) {
    Button* b = MakeButton(MakeCanvas()->object(), {0, 0, 100, 100});
    // Without a fade the tint jumps to its new colour, so the checks can compare exact values and
    // need not wait for a blend to finish.
    b->colors.fadeDuration = 0;
    auto* img = b->object()->GetComponent<Image>();
    Step();
    EXPECT_EQ(img->tint(), b->colors.normal);
    SimulatedInput::MouseMove({50, 50});
    Step(2);
    EXPECT_TRUE(b->isHovered());
    EXPECT_EQ(img->tint(), b->colors.highlighted);
    // The pointer is still over the button, so the pressed colour must win over the highlighted
    // one.
    SimulatedInput::MouseDown(Input::kMouseLeft, {50, 50});
    Step(2);
    EXPECT_EQ(img->tint(), b->colors.pressed);
    // The release comes on the button and completes the click before the pointer leaves, which is
    // why the button keeps the focus once it is no longer hovered.
    SimulatedInput::MouseUp(Input::kMouseLeft, {50, 50});
    SimulatedInput::MouseMove({300, 300});
    Step(3);
    EXPECT_FALSE(b->isHovered());
    EXPECT_EQ(img->tint(), b->colors.selected);  // the click focused it
    // The button is still focused here, so this also shows that the disabled colour goes before
    // the selected one.
    b->interactable = false;
    Step();
    EXPECT_EQ(img->tint(), b->colors.disabled);
}
