/*
 * Plays touches, keystrokes and typed text into text fields, toggles and sliders, then checks both
 * the state they end in and the events they raise. A test builds its controls on a canvas, adds
 * listeners that write into local variables, queues simulated input and steps a frame so that the
 * controls act on it. Expected values are worked out from the layout given in the same test, so
 * moving a rect means moving the points pressed as well. The listeners hold references to those
 * locals, so an event raised after the test body has returned would write to variables that no
 * longer exist.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/utf8.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class ControlsTest : public ui_testing::UiTest {
protected:
    // The component sits on the box image, and its text and hint are two child objects inset by 4
    // units on each side. A limit of 0 leaves typing unrestricted, as the tests that pass no limit
    // rely on.
    InputField* MakeField(Rect r, int limit = 0) {
        Image* box = MakeImage(MakeCanvas()->object(), r, "Field");
        auto* f = box->object()->AddComponent<InputField>();
        auto* label = RectTransform::Create("Text", box->object());
        label->Stretch(4, 4, 4, 4);
        f->textComponent = label->object()->AddComponent<Text>();
        auto* hint = RectTransform::Create("Placeholder", box->object());
        hint->Stretch(4, 4, 4, 4);
        f->placeholder = hint->object()->AddComponent<Text>();
        f->placeholder->text = "Your name";
        f->characterLimit = limit;
        return f;
    }
    // One keystroke per frame: two calls in a row are two separate presses, so the caret moves or
    // deletes twice.
    void Key(SDL_Keycode k) {
        SimulatedInput::KeyPress(k);
        Step();
    }
    // The whole string is queued before the single step, which is why the limit test counts one
    // change for seven typed characters.
    void Type(const std::string& s) {
        SimulatedInput::Text(s);
        Step();
    }
};

}  // namespace

TEST_F(ControlsTest, Utf8HelpersWorkByCodePoint) {
    const std::string s = "aệ😀";  // 1 + 3 + 4 bytes
    EXPECT_EQ(Utf8::CountCodePoints(s), 3u);
    // Boundaries are byte offsets: a starts at 0, ệ at 1, the emoji at 4, and the string ends at
    // 8. Going back from 8 gives 4, and from 4 gives 1. At either end of the string the offset
    // stays where it is.
    EXPECT_EQ(Utf8::PrevBoundary(s, s.size()), 4u);
    EXPECT_EQ(Utf8::PrevBoundary(s, 4), 1u);
    EXPECT_EQ(Utf8::PrevBoundary(s, 0), 0u);
    EXPECT_EQ(Utf8::NextBoundary(s, 1), 4u);
    EXPECT_EQ(Utf8::NextBoundary(s, 8), 8u);
    // The count is in code points, so 2 keeps four bytes, and 9, more than the three there are,
    // returns everything.
    EXPECT_EQ(Utf8::Prefix(s, 2), "aệ");
    EXPECT_EQ(Utf8::Prefix(s, 9), s);
    // The cut-off sequence is the first two of three bytes and stands right before a whole ệ.
    // Dropping it must not swallow the good character that follows.
    EXPECT_EQ(Utf8::Sanitize("ok\x01\n\xff\xe1\xbb" "ệ"), "okệ");  // control, stray and cut-off bytes go
}

TEST_F(ControlsTest, TextFieldTypesAndBackspacesWholeCodePoints) {
    InputField* f = MakeField({10, 10, 300, 40});
    std::vector<std::string> changes, ends;
    f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Step();
    EXPECT_TRUE(f->placeholder->enabled());
    Click({100, 30});
    // A fatal check, since without an edit in progress none of the keys below would reach the
    // field.
    ASSERT_TRUE(f->isEditing());
    EXPECT_TRUE(EventSystem::isEditingText());

    Type("Việt");
    EXPECT_EQ(f->text(), "Việt");
    EXPECT_FALSE(f->placeholder->enabled());
    EXPECT_EQ(f->textComponent->text, "Việt");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(f->text(), "Việ");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(f->text(), "Vi");  // the three bytes of ệ go together
    Type("😀 ");
    // The text is now "Vi😀 ". The first Left passes the space and the second the whole emoji,
    // which leaves the caret between i and the emoji.
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Key(SDLK_BACKSPACE);  // before the emoji: the i
    EXPECT_EQ(f->text(), "V😀 ");
    // Delete works forwards: the caret stays after V while the four bytes of the emoji go.
    Key(SDLK_DELETE);
    EXPECT_EQ(f->text(), "V ");
    Key(SDLK_HOME);
    Key(SDLK_BACKSPACE);  // nothing before the start
    Type("~");
    EXPECT_EQ(f->text(), "~V ");
    // Held Backspace repeats.
    Key(SDLK_END);
    // The press removes the trailing space and the repeat removes V, so "~V " comes down to "~".
    // The release ends the hold before the next key.
    SimulatedInput::KeyDown(SDLK_BACKSPACE);
    Step();
    SimulatedInput::KeyRepeat(SDLK_BACKSPACE);
    Step();
    SimulatedInput::KeyUp(SDLK_BACKSPACE);
    Step();
    EXPECT_EQ(f->text(), "~");
    EXPECT_EQ(changes.back(), "~");

    // Enter ends the edit and reports the final text once. Text typed later finds no field being
    // edited and is dropped.
    Key(SDLK_RETURN);
    EXPECT_FALSE(f->isEditing());
    EXPECT_EQ(ends, std::vector<std::string>{"~"});
    Type("ignored");
    EXPECT_EQ(f->text(), "~");
}

TEST_F(ControlsTest, TextFieldLimitCountsCodePoints) {
    InputField* f = MakeField({10, 10, 300, 40}, 5);
    int changes = 0;
    f->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    Step();
    Click({100, 30});
    // Seven code points arrive and the limit is 5: H, à, the space, N and ộ stay, while i and the
    // exclamation mark are cut. The accented letters count as one each although they take several
    // bytes.
    Type("Hà Nội!");
    EXPECT_EQ(f->text(), "Hà Nộ");
    EXPECT_EQ(changes, 1);
    Type("x");
    EXPECT_EQ(f->text(), "Hà Nộ");
    EXPECT_EQ(changes, 1);  // a full field typed into does not change
    // Backspace leaves four code points, so there is room for just one of the two typed next: ộ
    // goes in and i is lost.
    Key(SDLK_BACKSPACE);
    Type("ội");
    EXPECT_EQ(f->text(), "Hà Nộ");
    // Setting the text from code obeys the same limit. The caret is a byte offset, not a count of
    // letters: five letters of two bytes each put it at 10.
    f->SetText("ăâđêôơư");
    EXPECT_EQ(f->text(), "ăâđêô");
    EXPECT_EQ(f->caretPosition(), f->text().size());
}

TEST_F(ControlsTest, PressingElsewhereOrEscapeEndsTheEdit) {
    InputField* f = MakeField({10, 10, 300, 40});
    int ends = 0;
    f->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    Step();
    Click({100, 30});
    // The field spans x 10 to 310 and y 10 to 50, so this press misses it.
    Click({400, 500});
    EXPECT_FALSE(f->isEditing());
    EXPECT_EQ(ends, 1);
    Click({100, 30});
    SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step();
    EXPECT_FALSE(f->isEditing());
    EXPECT_TRUE(EventSystem::isEditingText());  // the Escape went to the field, not to "back"
    // The flag outlives the edit by one frame, so that whatever asks about Escape in the same
    // frame still sees a text edit. It clears in the next one.
    Step();
    EXPECT_FALSE(EventSystem::isEditingText());
    EXPECT_EQ(ends, 2);
    // Enter while it is focused starts the edit again.
    Key(SDLK_RETURN);
    EXPECT_TRUE(f->isEditing());
    // The edit ends as the world goes, after this test's counter has gone.
    f->onEndEdit.RemoveAllListeners();
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->object()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    for (int i = 0; i < 3; ++i) {
        Image* box = MakeImage(canvas->object(), {0, static_cast<float>(i) * 60, 50, 50}, "Toggle");
        auto* t = box->object()->AddComponent<Toggle>();
        Image* check = MakeImage(box->object(), {10, 10, 30, 30}, "Check");
        // Keeps the check mark out of pointer hits, so a press in the middle lands on the box that
        // carries the toggle.
        check->raycastTarget = false;
        t->graphic = check;
        t->SetGroup(group);
        toggles.push_back(t);
        checks.push_back(check);
    }
    std::vector<std::string> log;
    // The index is captured by value, so each listener logs its own number, while the log itself
    // is shared by reference.
    for (int i = 0; i < 3; ++i)
        toggles[i]->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    // Set from code, the toggle notifies too: this is the "0+" that opens the log.
    toggles[0]->SetIsOn(true);
    Step();
    // The boxes are 50 high and start at y 0, 60 and 120, so y 85 is the second toggle and y 145
    // further down the third.
    Click({25, 85});
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));  // the old one goes off first
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    EXPECT_FALSE(checks[0]->enabled());
    EXPECT_TRUE(checks[1]->enabled());
    // The one that is on cannot be clicked off...
    Click({25, 85});
    EXPECT_TRUE(toggles[1]->isOn());
    // ...unless the group allows none.
    group->allowSwitchOff = true;
    Click({25, 85});
    EXPECT_FALSE(group->AnyTogglesOn());
    group->allowSwitchOff = false;
    // Forbidding an empty group again does not by itself turn a toggle on here. This call does,
    // and it picks the first one.
    group->EnsureValidState();
    EXPECT_TRUE(toggles[0]->isOn());
    // Alone, a toggle just flips.
    toggles[2]->SetGroup(nullptr);
    Click({25, 145});
    // Two clicks turn it on and off again. Neither touches the first toggle, because the third no
    // longer belongs to the group.
    Click({25, 145});
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndTheArrowKeys) {
    struct Case {
        const char* name;
        Slider::Direction dir;
        Vec2 press;  // inside the 200 x 200 slider at (100, 100)
        float value;
    };
    // The value is the share of the track between its start and the press, times 10. At x 150 on a
    // track from 100 to 300 that share is 0.25, giving 2.5, or 7.5 when measured from the right.
    // At y 120 it is 0.1 from the top and 0.9 from the bottom.
    const Case cases[] = {
        {"left to right", Slider::Direction::LeftToRight, {150, 150}, 2.5f},
        {"right to left", Slider::Direction::RightToLeft, {150, 150}, 7.5f},
        {"top to bottom", Slider::Direction::TopToBottom, {150, 120}, 1.0f},
        {"bottom to top", Slider::Direction::BottomToTop, {150, 120}, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        Image* bar = MakeImage(canvas->object(), {100, 100, 200, 200}, "Slider");
        auto* s = bar->object()->AddComponent<Slider>();
        s->direction = c.dir;
        s->minValue = 0;
        s->maxValue = 10;
        auto* fill = RectTransform::Create("Fill", bar->object());
        // With no size of its own, the fill gets its whole extent from the slider.
        fill->sizeDelta = {};
        s->fillRect = fill;
        Step();
        SimulatedInput::TouchDown(1, c.press);
        Step();
        EXPECT_NEAR(s->value(), c.value, 0.01f);
        // Comparing areas serves both axes with one check: the fill shrinks along the track and
        // spans it fully across. At 2.5 that is a quarter of 40000, or 10000.
        EXPECT_NEAR(fill->rect().w * fill->rect().h, 200 * 200 * s->normalizedValue(), 1.0f);
        SimulatedInput::TouchUp(1, c.press);
        Step();
        World::DestroyImmediate(canvas->object());
    }

    Canvas* canvas = MakeCanvas();
    auto* s = MakeImage(canvas->object(), {100, 100, 200, 40}, "Slider")->object()->AddComponent<Slider>();
    s->maxValue = 4;
    s->wholeNumbers = true;
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Step();
    // Dragged past the end it stops at the end, in whole numbers.
    SimulatedInput::TouchDown(1, {110, 120});
    Step();
    SimulatedInput::TouchMove(1, {203, 120});
    Step();
    // Move and release are queued for the same frame, and the last position must still count.
    SimulatedInput::TouchMove(1, {500, 120});
    SimulatedInput::TouchUp(1, {500, 120});
    Step();
    // The press at x 110 is 0.05 of the track, or 0.2 of 4, which rounds to the starting 0 and
    // raises nothing. At x 203 the 2.06 rounds to 2, and x 500 is held at 4.
    EXPECT_EQ(values, (std::vector<float>{2, 4}));
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    EXPECT_EQ(s->value(), 2);
    Key(SDLK_UP);  // not along it: no change (and focus moves on if it can)
    EXPECT_EQ(s->value(), 2);
    s->SetValueWithoutNotify(3);
    // The four are 2 and 4 from the drag, then 3 and 2 from the two Left presses. The silent set
    // to 3 added none.
    EXPECT_EQ(values.size(), 4u);
}
