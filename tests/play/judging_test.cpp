// Judging: the rule on its own (windows by distance, the window by speed),
// then on the level at several box speeds and in both note directions, the
// strict and wide touch ranges, the order of boxes under one finger, and
// touches judged at their own moment.
#include <gtest/gtest.h>

#include <cmath>

#include "play/judging.h"
#include "tests/play/play_field_fixture.h"

namespace {

// Checks how a touch is judged, from the bare rule up to touches in running play. WindowFor and
// ResultFor are first called with plain numbers; JudgingTest then puts the same questions to a
// paused level with boxes set by hand, and TouchTimeTest lets the level run and sends touches
// between frames. What ties them together is the window, the box speed over the base speed up to a
// cap, in which distances from the line are measured. 25 against 6.25 is four times the speed, yet
// a cap of 2 holds the window at 2, while 5 gives 0.8.
TEST(JudgingRule, TheWindowFollowsTheSpeedUpToItsCap) {
    // The cap works from above only; there is no lower limit, so a standing box has a window of 0.
    // A base speed of 0 cannot be divided by and must give 1.
    const struct {
        float boxSpeed, baseSpeed, cap;
        float window;
    } cases[] = {
        {6.25f, 6.25f, 2, 1}, {12.5f, 6.25f, 2, 2}, {25, 6.25f, 2, 2}, {5, 6.25f, 2, 0.8f},
        {25, 6.25f, 3, 3},    // a tuned cap
        {0, 6.25f, 2, 0},     // nothing moves yet: only the line itself is perfect
        {9, 0, 2, 1},         // no base speed: the windows as made
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(judging::WindowFor(c.boxSpeed, c.baseSpeed, c.cap), c.window)
            << c.boxSpeed << " against " << c.baseSpeed << " capped at " << c.cap;
}

// The bounds lie at 0.5, 0.75 and 0.9 windows. With a window of 1.5, a box 0.75 units off is still
// PERFECT and one 0.765 off is GOOD, above the line as well as below.
TEST(JudgingRule, EachBoundBelongsToTheBetterJudgementOnBothSides) {
    const float line = -2.9f;
    const float window = 1.5f;
    const struct {
        float offset;  // the box from the line, in windows
        TouchedState state;
    } cases[] = {
        {0, TouchedState::PERFECT},    {0.5f, TouchedState::PERFECT}, {0.51f, TouchedState::GOOD},
        {0.75f, TouchedState::GOOD},   {0.76f, TouchedState::COOL},   {0.9f, TouchedState::COOL},
        {0.91f, TouchedState::BAD},    {40, TouchedState::BAD},
    };
    for (const auto& c : cases)
        for (float side : {1.0f, -1.0f}) {
            // Adding the offset to -2.9 and taking the line away again can round in the last
            // digit, and the rule must still give the better judgement on the bound.
            const float boxY = line + side * c.offset * window;
            EXPECT_STREQ(Name(judging::ResultFor(boxY, line, window)), Name(c.state)) << side * c.offset << " W";
        }
    // With a window of 0 only the line itself counts: on it is PERFECT, 0.01 off is already BAD. A
    // plain division by the window would end in 0 / 0 here.
    EXPECT_STREQ(Name(judging::ResultFor(line, line, 0)), "PERFECT");
    EXPECT_STREQ(Name(judging::ResultFor(line + 0.01f, line, 0)), "BAD");
}

class JudgingTest : public PlayFieldTest {
protected:
    void SetUp() override {
        PlayFieldTest::SetUp();
        // An empty chart, so the boxes on the field are the ones a test places.
        BuildLevel(ChartText({}));
        ASSERT_TRUE(StartPlay());
        // The field stands still: boxes are placed by hand.
        level->gameState = GameState::PAUSE;
    }
};

// The bounds of the bare rule again, now through the level. At speed 12.5 the window is 2 and
// PERFECT reaches 1 unit from the line; at speed 5 it is 0.8 and PERFECT reaches 0.4.
TEST_F(JudgingTest, WindowsByDistanceScaleWithTheBoxSpeedUpToTwice) {
    struct Speed {
        float boxSpeed;
        float window;
    } speeds[] = {{6.25f, 1}, {12.5f, 2}, {25, 2}, {5, 0.8f}};
    struct Edge {
        float fraction;
        TouchedState at;      // exactly on the bound: the better judgement
        TouchedState beyond;  // a hair farther
    } edges[] = {{0.5f, TouchedState::PERFECT, TouchedState::GOOD},
                 {0.75f, TouchedState::GOOD, TouchedState::COOL},
                 {0.9f, TouchedState::COOL, TouchedState::BAD}};
    for (const Speed& s : speeds) {
        level->boxSpeed = s.boxSpeed;
        // Fatal on failure, because the distances below are worked out from this window.
        ASSERT_FLOAT_EQ(level->GetJudgeWindow(), s.window);
        for (bool rising : {false, true})
            for (float side : {1.0f, -1.0f})
                for (const Edge& e : edges) {
                    BoxBase* box = BoxAt(side * e.fraction * s.window);
                    // Direction must not matter: a rising and a falling box at the same distance
                    // get the same judgement, on either side of the line.
                    box->isNoteDownToUp = rising;
                    SCOPED_TRACE(testing::Message() << "speed " << s.boxSpeed << (rising ? " rising" : " falling")
                                                    << " at " << side * e.fraction << " W");
                    EXPECT_STREQ(Name(level->GetTouchedState(box)), Name(e.at));
                    // 0.001 units past the bound must already count as the worse judgement, so any
                    // allowance for rounding has to be smaller than that.
                    BoxBase* farther = BoxAt(side * (e.fraction * s.window + 0.001f), 1);
                    farther->isNoteDownToUp = rising;
                    EXPECT_STREQ(Name(level->GetTouchedState(farther)), Name(e.beyond));
                }
        EXPECT_STREQ(Name(level->GetTouchedState(BoxAt(0))), "PERFECT");
        // 5 units is 2.5 windows even at the widest window of 2, far past the last bound of 0.9.
        EXPECT_STREQ(Name(level->GetTouchedState(BoxAt(5))), "BAD");
    }
}

TEST_F(JudgingTest, StrictAndWideTouchRanges) {
    struct Case {
        const char* what;
        float dx, dy;  // the box's place from the finger's test point (dy above the line)
        float size;
        bool opponent, touched;
        // A box already touched is out of reach unless held ones are asked for; the last two rows
        // differ in that flag alone.
        bool longPool, includeHeld;
        bool strict, wide;
    } cases[] = {
        {"inside the column", 0.78f, 0, 1.6f, false, false, false, false, true, true},
        {"just out of the column, still near it", 0.81f, 0, 1.6f, false, false, false, false, false, true},
        {"at the wide test's edge", 1.08f, 0, 1.6f, false, false, false, false, false, true},
        {"beyond the wide test", 1.11f, 0, 1.6f, false, false, false, false, false, false},
        {"half a note above", 0, 0.79f, 1.6f, false, false, false, false, true, true},
        {"more than half a note above", 0, 0.81f, 1.6f, false, false, false, false, false, true},
        {"wide reach above", 0, 1.49f, 1.6f, false, false, false, false, false, true},
        {"beyond the wide reach above", 0, 1.51f, 1.6f, false, false, false, false, false, false},
        {"half a note below", 0, -0.79f, 1.6f, false, false, false, false, true, true},
        {"more than half a note below", 0, -0.81f, 1.6f, false, false, false, false, false, true},
        {"wide reach below", 0, -2.29f, 1.6f, false, false, false, false, false, true},
        {"beyond the wide reach below", 0, -2.31f, 1.6f, false, false, false, false, false, false},
        {"a long note's tail over the line", 0, -3.19f, 4, false, false, true, false, true, true},
        {"a long note past its tail", 0, -3.21f, 4, false, false, true, false, false, false},
        {"a long note above, in the wide reach", 0, 1.49f, 4, false, false, true, false, false, true},
        {"a long note just above", 0, 0.79f, 4, false, false, true, false, true, true},
        {"the opponent's box", 0, 0, 1.6f, true, false, false, false, false, false},
        {"a touched tap box", 0, 0, 1.6f, false, true, false, false, false, false},
        {"a held long box, asked for held ones", 0, -1, 4, false, true, true, true, true, true},
        {"a held long box, asked for new ones", 0, -1, 4, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxBase* box = BoxAt(c.dy, 0, c.size, c.opponent);
        engine::Vec3 p = box->transform().localPosition();
        // The box is moved to x 0 and the finger to -dx, which puts the box dx to the right of the
        // finger whatever lane it came from. Its height is kept, as that carries dy.
        box->transform().SetLocalPosition({0, p.y, p.z});
        box->isTouched = c.touched;
        const engine::Vec2 point{-c.dx, level->PerfectLineY(false)};
        EXPECT_EQ(level->IsBoxInTouchRange(point, box, c.longPool, c.includeHeld), c.strict);
        EXPECT_EQ(level->IsBoxNearTouchRange(point, box, c.longPool, c.includeHeld), c.wide);
        // Switched off so that the boxes of earlier rows do not pile up on the field.
        box->object()->SetActive(false);
    }
}

TEST_F(JudgingTest, BoxesUnderOneFingerComeInAStrictOrder) {
    // The expectations live in a shared helper; the lambda lets it place boxes at a given distance
    // ahead of the line with this fixture's own BoxAt.
    ExpectBoxesUnderOneFingerInStrictOrder([this](float ahead) { return BoxAt(ahead); });
}

// Built on PlayFieldTest directly, without the pause of JudgingTest, because here the boxes have
// to move by themselves.
class TouchTimeTest : public PlayFieldTest {};

TEST_F(TouchTimeTest, TouchesBetweenFramesAreJudgedAtTheirOwnMoment) {
    // Taps a second apart, late enough that their boxes move on the song clock.
    const std::vector<float> offsets{-0.0835f, -0.004f, 0.0113f, 0.0317f, 0.0712f};
    std::vector<Row> rows;
    // Five notes at 3, 4, 5, 6 and 7 s, in lanes 0, 1, 2, 3 and 0 again.
    for (size_t i = 0; i < offsets.size(); ++i) rows.push_back({3.0f + static_cast<float>(i), static_cast<int>(i % 4)});
    BuildLevel(ChartText(rows));
    ASSERT_TRUE(StartPlay());

    for (size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "note " << i << " touched " << offsets[i] * 1000 << " ms off");
        BoxBase* box = nullptr;
        // Waits for the note's box to appear on the field. Exact comparison of the times works
        // because they are whole seconds, which a float holds exactly.
        ASSERT_TRUE(StepUntil([&] {
            for (BoxBase* b : Boxes())
                if (b->noteStartTime == rows[i].time) box = b;
            return box != nullptr;
        }));
        // When the box meets the line, on the frame clock.
        const double meets = engine::Time::frameRealtime() + (box->WorldY() - level->PerfectLineY(false)) / level->boxSpeed;
        const double at = meets + offsets[i];
        // On a frame boundary the touch and the frame that reports it would be the same moment,
        // and the case would prove nothing.
        ASSERT_NE(std::fmod(at * 60, 1.0), 0.0) << "the touch lands between two frames";
        // Each tap has a finger id of its own, and its release follows 1 ms later, so the finger
        // may be up again before a frame sees it.
        engine::SimulatedInput::TouchDown(10 + static_cast<int>(i), LanePoint(rows[i].lane), at);
        engine::SimulatedInput::TouchUp(10 + static_cast<int>(i), LanePoint(rows[i].lane), at + 0.001);
        ASSERT_TRUE(StepUntil([&] { return box->isTouched; }, 600));
        EXPECT_NEAR(level->lastHitOffsetMs, offsets[i] * 1000, 1.0);
        // The distance at the touch itself decides: the frame that reports it would say otherwise.
        const float distance = std::fabs(offsets[i]) * level->boxSpeed;
        // Half a unit is the PERFECT bound for a window of 1. At speed 6.25 the first tap, 83.5 ms
        // early, is 0.52 units off and GOOD, while 71.2 ms late is 0.45 units and PERFECT.
        const TouchedState own = distance <= 0.5f ? TouchedState::PERFECT : TouchedState::GOOD;
        EXPECT_STREQ(Name(box->touchedState), Name(own));
        if (i == 0) {
            // Rounds up to the first frame after the touch. The early box has come closer to the
            // line by then, under 0.5 units, and would read PERFECT; GOOD therefore shows that the
            // touch's own moment was used.
            const double reported = std::ceil(at * 60) / 60;
            const float atFrame = static_cast<float>(meets - reported) * level->boxSpeed;
            ASSERT_LT(atFrame, 0.5f) << "the case must tell the two moments apart";
            EXPECT_STREQ(Name(box->touchedState), "GOOD");
        }
    }
    // One hit per tap and no miss: the releases and the frames in between must not add judgements
    // of their own.
    EXPECT_EQ(level->scoreKeeper.perfectCount + level->scoreKeeper.goodCount, static_cast<int>(offsets.size()));
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
}

}  // namespace
