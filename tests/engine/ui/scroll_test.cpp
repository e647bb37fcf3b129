/*
 * Drives a ScrollRect, and a RecyclingList on top of it, with simulated wheel, key, mouse and
 * touch input, then reads offsets, velocity and bound items back. Input is queued first and takes
 * effect in the frame run by Step, so the tests alternate the two. ScrollTest builds a masked 300
 * x 400 view whose content length sets how far it can scroll. RecyclingListTest adds a list whose
 * factory and binder count their calls and name each view after its item, which lets the tests
 * tell reused views from new ones.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A 300 x 400 viewport at the top-left with content of the given length.
class ScrollTest : public ui_testing::UiTest {
protected:
    // Builds a view that scrolls along one axis only; the content matches the viewport on the
    // other axis, leaving nothing to scroll there. The canvas is kept in canvas_ so that a test
    // can destroy the whole tree and build another.
    ScrollRect* MakeScroll(float contentLength, bool vertical = true) {
        canvas_ = MakeCanvas();
        Image* bg = MakeImage(canvas_->object(), {0, 0, 300, 400}, "Scroll");
        bg->object()->AddComponent<RectMask>();
        auto* sr = bg->object()->AddComponent<ScrollRect>();
        auto* content = RectTransform::Create("Content", bg->object());
        // With both anchors and the pivot on the same corner, sizeDelta is the content's size
        // outright, and offset 0 shows its start.
        content->anchorMin = content->anchorMax = content->pivot = {0, 0};
        content->sizeDelta = vertical ? Vec2{300, contentLength} : Vec2{contentLength, 400};
        sr->content = content;
        sr->vertical = vertical;
        sr->horizontal = !vertical;
        // One frame lays out the new rects, so callers can read maxScroll as soon as this returns.
        Step();
        return sr;
    }
    // Finger 1 down at from, then moves by the given steps, one frame each.
    void Drag(Vec2 from, std::initializer_list<Vec2> to, bool lift = true) {
        SimulatedInput::TouchDown(1, from);
        // The press gets a frame of its own before the first move, so the moves are seen as a drag
        // that started at from.
        Step();
        Vec2 last = from;
        for (Vec2 p : to) {
            SimulatedInput::TouchMove(1, p);
            Step();
            last = p;
        }
        // The finger lifts where it last was, so the release adds no movement. Passing lift =
        // false leaves finger 1 down, and the test must then send TouchUp itself.
        if (lift) {
            SimulatedInput::TouchUp(1, last);
            Step();
        }
    }
    Canvas* canvas_ = nullptr;
};

}  // namespace

TEST_F(ScrollTest, WheelAndArrowKeysScrollTheViewUnderTheMouseWithinItsEnds) {
    ScrollRect* sr = MakeScroll(1000);
    EXPECT_FLOAT_EQ(sr->maxScroll().y, 600);
    // The underscore matters: a local type called Step would hide the fixture's Step(), which the
    // loop below calls.
    struct Step_ {
        const char* name;
        std::function<void()> act;
        float offset;
    };
    // The steps run in order on one view, so the offsets build up. A notch or an arrow press is
    // worth 40: three notches take 40 to 160, and 100 notches from 160 would reach 4160 but stop
    // at 600, which is 1000 of content less 400 of view.
    const Step_ steps[] = {
        {"wheel up at the top stays", [] { SimulatedInput::Wheel({0, 1}); }, 0},
        {"wheel down one notch", [] { SimulatedInput::Wheel({0, -1}); }, 40},
        {"three notches in one frame", [] { SimulatedInput::Wheel({0, -3}); }, 160},
        {"down arrow", [] { SimulatedInput::KeyPress(SDLK_DOWN); }, 200},
        {"up arrow", [] { SimulatedInput::KeyPress(SDLK_UP); }, 160},
        {"far past the end", [] { SimulatedInput::Wheel({0, -100}); }, 600},
        {"mouse elsewhere: nothing", [] {
             // This point is outside the 300 x 400 view; over the view, five notches up would have
             // brought 600 back to 400.
             SimulatedInput::MouseMove({400, 600});
             SimulatedInput::Wheel({0, 5});
         }, 600},
    };
    SimulatedInput::MouseMove({150, 200});
    Step();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        Step();
        EXPECT_NEAR(sr->scrollOffset().y, s.offset, 0.01f);
    }
    EXPECT_NEAR(sr->normalizedPosition().y, 1, 1e-4f);
}

TEST_F(ScrollTest, DragMovesTheContentThenItGlidesAndSlowsToAStop) {
    ScrollRect* sr = MakeScroll(5000);
    // The first 10 units get the drag going and do not count, so a finger that travelled 110
    // leaves the offset at 100.
    Drag({150, 300}, {{150, 290}, {150, 190}}, false);
    EXPECT_NEAR(sr->scrollOffset().y, 100, 0.01f);  // moved with the finger once the drag began
    EXPECT_LT(sr->velocity().y, 0);                 // the content heads up the screen
    SimulatedInput::TouchUp(1, {150, 190});
    Step();
    const float released = sr->scrollOffset().y;
    // Still gliding up the list after the finger left, ever slower.
    float last = released, lastStep = 1e9f;
    // lastStep starts huge so that the first frame passes the slowing check. After that a step may
    // exceed the one before it by no more than 0.001, which leaves room for float rounding.
    for (int i = 0; i < 20; ++i) {
        Step();
        const float now = sr->scrollOffset().y, step = now - last;
        EXPECT_GT(step, 0) << "frame " << i;
        EXPECT_LT(step, lastStep + 1e-3f) << "frame " << i;
        last = now;
        lastStep = step;
    }
    // The velocity has to reach exactly zero, not just become small; the ten frames that follow
    // would show any leftover creep.
    ASSERT_TRUE(StepUntil([&] { return sr->velocity().y == 0; }, 2000));
    const float stopped = sr->scrollOffset().y;
    Step(10);
    EXPECT_FLOAT_EQ(sr->scrollOffset().y, stopped);
    // The content ends at 5000 - 400 = 4600, so stopping short of that shows the glide died down
    // by itself and was not halted by the end.
    EXPECT_LT(stopped, 4600);

    // A press catches a glide at once.
    Drag({150, 300}, {{150, 280}, {150, 150}});
    // The drag above lifted its finger, so the content is gliding when a second finger lands. That
    // finger does not move, so the press alone has to stop the glide.
    SimulatedInput::TouchDown(2, {150, 200});
    Step();
    EXPECT_EQ(sr->velocity().y, 0);
    SimulatedInput::TouchUp(2, {150, 200});
    Step();

    // Without inertia it stops where the finger lets go.
    sr->inertia = false;
    const float before = sr->scrollOffset().y;
    // The finger goes down the screen, which lowers the offset: the first 20 start the drag and
    // the next 50 count.
    Drag({150, 100}, {{150, 120}, {150, 170}});
    const float after = sr->scrollOffset().y;
    EXPECT_NEAR(after, before - 50, 0.01f);
    Step(5);
    EXPECT_FLOAT_EQ(sr->scrollOffset().y, after);
}

TEST_F(ScrollTest, ContentIsClampedToTheViewportEnds) {
    struct Case {
        const char* name;
        float length;
        bool vertical;
        std::vector<Vec2> moves;  // finger path from (150, 200)
        float offset;             // along the scroll axis
    };
    // The first move in each path gets the drag started, and the second goes past the end where
    // there is one to pass. Pushing from y 185 to -900 asks for 1085 but only 600 is available;
    // sideways, 900 of content in a 300 wide view also leaves 600.
    const Case cases[] = {
        {"pulled down at the top", 1000, true, {{150, 215}, {150, 400}}, 0},
        {"pushed past the end", 1000, true, {{150, 185}, {150, -900}}, 600},
        {"shorter than the view", 250, true, {{150, 185}, {150, 50}}, 0},
        {"sideways", 900, false, {{135, 200}, {-500, 200}}, 600},
        {"sideways list ignores vertical drags", 900, false, {{150, 185}, {150, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollRect* sr = MakeScroll(c.length, c.vertical);
        // Without inertia the offset read after the release comes from the drag alone.
        sr->inertia = false;
        SimulatedInput::TouchDown(1, {150, 200});
        Step();
        for (Vec2 m : c.moves) {
            SimulatedInput::TouchMove(1, m);
            Step();
        }
        SimulatedInput::TouchUp(1, c.moves.back());
        Step(2);
        const Vec2 off = sr->scrollOffset();
        EXPECT_NEAR(c.vertical ? off.y : off.x, c.offset, 0.01f);
        EXPECT_NEAR(c.vertical ? off.x : off.y, 0, 0.01f);
        // The next case builds its view at the same place, so this one has to go first or two
        // views would lie under the same touches.
        World::DestroyImmediate(canvas_->object());
    }
}

TEST_F(ScrollTest, WheelScrollsASidewaysViewSideways) {
    ScrollRect* sr = MakeScroll(900, false);
    SimulatedInput::MouseMove({150, 200});
    // An ordinary up-down wheel moves a view that only scrolls sideways: two notches of 40 give x
    // = 80.
    SimulatedInput::Wheel({0, -2});
    Step();
    EXPECT_NEAR(sr->scrollOffset().x, 80, 0.01f);
    // A sideways notch and an arrow press in the same frame add up: 80 + 40 + 40 = 160.
    SimulatedInput::Wheel({1, 0});
    SimulatedInput::KeyPress(SDLK_RIGHT);
    Step();
    EXPECT_NEAR(sr->scrollOffset().x, 160, 0.01f);
}

TEST_F(ScrollTest, ValueChangedReportsTheNormalisedPosition) {
    ScrollRect* sr = MakeScroll(1400);
    std::vector<float> seen;
    sr->onValueChanged.AddListener([&](Vec2 p) { seen.push_back(p.y); });
    SimulatedInput::MouseMove({150, 200});
    SimulatedInput::Wheel({0, -5});
    // Five notches move 200 of the 1000 available, hence 0.2. The two idle frames after that must
    // not report again, or seen would hold more than two values.
    Step(3);
    sr->SetNormalizedPosition({0, 1});
    Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.2f, 1e-4f);
    EXPECT_NEAR(seen[1], 1.0f, 1e-4f);
}

namespace {

// A list of 1000 items in the 300 x 400 view, 100 units each, one spare view either side.
class RecyclingListTest : public ScrollTest {
protected:
    // The content starts with length 0 because the list sizes it from the item count. Item size,
    // buffer, factory and binder are all set before SetItemCount, so the first frame already has
    // what it needs to make and bind views.
    void SetUp() override {
        ScrollTest::SetUp();
        scroll_ = MakeScroll(0);
        scroll_->inertia = false;
        list_ = scroll_->object()->AddComponent<RecyclingList>();
        list_->itemSize = 100;
        list_->buffer = 1;
        // The 10 x 10 size is a throwaway: the list stretches a view to the content's width and
        // the item's length, as ExpectViewsMatchTheirItems checks.
        list_->factory = [this](Object* content) {
            ++made_;
            return MakeImage(content, {0, 0, 10, 10}, "View")->object();
        };
        list_->binder = [this](Object* view, int index) {
            ++binds_;
            view->SetName("Item " + std::to_string(index));
        };
        list_->SetItemCount(1000);
        Step();
    }
    // Half-open: Range(0, 5) is 0, 1, 2, 3, 4.
    std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i < to; ++i) v.push_back(i);
        return v;
    }
    // Every bound view shows its own item, at its place in the content.
    void ExpectViewsMatchTheirItems() {
        // Positions are measured from the content's top, so the check holds at any scroll offset:
        // item 3 belongs at 300 whether or not the list has moved.
        const float top = scroll_->content->screenRect().y;
        for (int i : list_->boundIndices()) {
            Object* v = list_->ViewFor(i);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->name(), "Item " + std::to_string(i));
            EXPECT_TRUE(v->activeInHierarchy());
            const Rect r = RectTransform::Of(v)->screenRect();
            EXPECT_NEAR(r.y - top, i * 100.0f, 0.01f) << "item " << i;
            EXPECT_NEAR(r.h, 100, 0.01f);
            EXPECT_NEAR(r.w, 300, 0.01f);
        }
    }
    ScrollRect* scroll_ = nullptr;
    RecyclingList* list_ = nullptr;
    int made_ = 0, binds_ = 0;
};

}  // namespace

TEST_F(RecyclingListTest, KeepsOnlyTheVisibleViewsPlusTheBuffer) {
    EXPECT_FLOAT_EQ(scroll_->content->rect().h, 100000);
    EXPECT_EQ(list_->boundIndices(), Range(0, 5));  // four in sight and one spare below
    EXPECT_EQ(made_, 5);
    ExpectViewsMatchTheirItems();
}

TEST_F(RecyclingListTest, BindsTheRightIndicesAfterScrolling) {
    SimulatedInput::MouseMove({150, 200});
    // 250 down: items 2..6 in sight, 1 and 7 spare.
    for (int i = 0; i < 6; ++i) SimulatedInput::Wheel({0, -1});
    Step();
    // Six notches only reach 240; this sets 250 exactly, where items 2 and 6 are each half in
    // sight.
    scroll_->ScrollTo({0, 250});
    Step();
    EXPECT_EQ(list_->boundIndices(), Range(1, 8));
    ExpectViewsMatchTheirItems();
    const int made = made_;
    EXPECT_LE(made, 7);

    // By drag, a little: only the views that changed item are bound again.
    binds_ = 0;
    SimulatedInput::TouchDown(1, {150, 300});
    Step();
    SimulatedInput::TouchMove(1, {150, 289});
    Step();
    SimulatedInput::TouchMove(1, {150, 189});  // 100 further: one item on
    SimulatedInput::TouchUp(1, {150, 189});
    Step(2);
    EXPECT_NEAR(scroll_->scrollOffset().y, 350, 0.01f);
    EXPECT_EQ(list_->boundIndices(), Range(2, 9));
    // Going from items 1..7 to 2..8 frees the view of item 1 for item 8 and leaves the other six
    // alone. Binding the whole window again would count 7.
    EXPECT_EQ(binds_, 1);
    ExpectViewsMatchTheirItems();

    // A long jump reuses the same views.
    list_->ScrollToIndex(500);
    Step();
    // At offset 50000 items 500 to 503 fill the view exactly. Item 504 starts on the lower edge,
    // so it is the spare below and 499 the spare above.
    EXPECT_EQ(list_->boundIndices(), Range(499, 505));
    ExpectViewsMatchTheirItems();
    list_->ScrollToIndex(999);  // clamped to the end
    Step();
    // Item 999 starts at 99900, but the last offset that still fills the view is 100000 - 400 =
    // 99600. There is no item after the last, so the only spare is 995.
    EXPECT_NEAR(scroll_->scrollOffset().y, 99600, 0.01f);
    EXPECT_EQ(list_->boundIndices(), Range(995, 1000));
    ExpectViewsMatchTheirItems();
    // Views left over when the window shrinks are kept for later, so the total neither grows nor
    // falls across the jumps.
    EXPECT_EQ(made_, made);
    EXPECT_EQ(list_->viewCount(), made);
}

TEST_F(RecyclingListTest, ShrinkingTheListRebindsAndHidesSpareViews) {
    list_->ScrollToIndex(40);
    Step();
    binds_ = 0;
    // Three items are 300 long in a view of 400, so the offset of 4000 has to fall back to 0.
    list_->SetItemCount(3);
    Step();
    EXPECT_NEAR(scroll_->scrollOffset().y, 0, 0.01f);
    EXPECT_EQ(list_->boundIndices(), Range(0, 3));
    EXPECT_EQ(binds_, 3);
    ExpectViewsMatchTheirItems();
    int active = 0;
    // Views that are no longer needed may stay under the content as long as they are inactive, so
    // this counts active children and not all children.
    for (Object* c : scroll_->content->object()->children()) active += c->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    list_->SetItemCount(0);
    Step();
    EXPECT_TRUE(list_->boundIndices().empty());
}

TEST_F(RecyclingListTest, WithoutAFactoryItSaysSoOnce) {
    LogCapture cap;
    auto* other = MakeScroll(0)->object()->AddComponent<RecyclingList>();
    other->SetItemCount(10);
    // Several frames go by with items waiting and no way to make views; the error must not come
    // back in each of them.
    Step(3);
    EXPECT_EQ(other->viewCount(), 0);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "has no view factory"));
}

TEST_F(RecyclingListTest, ItemsOfTheirOwnLengthAreStackedByThoseLengths) {
    // Every fifth item is a short one of 40.
    list_->sizeOf = [](int i) { return i % 5 == 2 ? 40.0f : 100.0f; };
    list_->spacing = 10;
    list_->SetItemCount(20);
    Step();
    // Each start is the one before plus that item's length and the spacing: item 2 starts at 220
    // and is 40 long, so item 3 starts at 220 + 40 + 10 = 270.
    const float start[] = {0, 110, 220, 270, 380, 490, 600, 710, 760};
    // Items 2, 7, 12 and 17 are the short ones, and no spacing follows the last item: 1600 + 160 +
    // 190 = 1950.
    EXPECT_FLOAT_EQ(scroll_->content->rect().h, 16 * 100 + 4 * 40 + 19 * 10);
    // 0..3 in sight (3 ends at 370), 4 starts at 380 and shows too; one spare below.
    EXPECT_EQ(list_->VisibleRange(), (std::pair<int, int>{0, 4}));
    EXPECT_EQ(list_->boundIndices(), Range(0, 6));
    const float top = scroll_->content->screenRect().y;
    for (int i : list_->boundIndices()) {
        const Rect r = RectTransform::Of(list_->ViewFor(i))->screenRect();
        EXPECT_NEAR(r.y - top, start[i], 0.01f) << "item " << i;
        EXPECT_NEAR(r.h, i % 5 == 2 ? 40 : 100, 0.01f) << "item " << i;
    }

    // A jump puts the item's own start at the top.
    list_->ScrollToIndex(7);
    Step();
    EXPECT_NEAR(scroll_->scrollOffset().y, 710, 0.01f);
    EXPECT_EQ(list_->VisibleRange(), (std::pair<int, int>{7, 11}));  // 11 starts at 1090, inside 710..1110
    EXPECT_EQ(list_->boundIndices(), Range(6, 13));

    list_->SetItemCount(0);
    Step();
    // For an empty list the last index is below the first, so a loop over the inclusive range does
    // not run.
    EXPECT_EQ(list_->VisibleRange(), (std::pair<int, int>{0, -1}));
}

TEST_F(RecyclingListTest, AJumpRightAfterTheListGrowsLandsOnItsItem) {
    list_->SetItemCount(3);
    Step();
    // The content is 300 long until the next layout; the jump must not be cut to that.
    list_->SetItemCount(1000);
    // Both calls fall in the same frame, before the content has its new length. Clamping against
    // the old 300 would give offset 0 instead of 500 * 100 = 50000.
    list_->ScrollToIndex(500);
    Step();
    EXPECT_NEAR(scroll_->scrollOffset().y, 50000, 0.01f);
    EXPECT_EQ(list_->boundIndices(), Range(499, 505));
    ExpectViewsMatchTheirItems();
}
