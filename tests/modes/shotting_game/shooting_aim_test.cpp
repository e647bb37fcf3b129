// Where the sight may go, how the gun turns, and which notes it covers.
#include "modes/shotting_game/shooting_aim.h"

#include <gtest/gtest.h>

namespace {

using shooting_aim::DraggedX;
using shooting_aim::InStrictArea;
using shooting_aim::InWideArea;
using shooting_aim::WideMargin;
using shooting_aim::YawFor;

// Pins down the aiming arithmetic with plain numbers, no engine needed. Note speed sets the wide
// margin, the margin and the note's size decide whether the sight covers a note, and a drag gives
// a sight position from which the yaw follows. Expected values are worked out from the base speed
// and note height set here.
constexpr float kBase = 6.25f;
constexpr float kNoteHeight = 1.6f;

TEST(ShootingAim, WideMarginGrowsWithTheSpeedUpToOneUnit) {
    // The margin is 0.3 times speed over base speed, held between 0 and 1: 12.5 / 6.25 * 0.3 =
    // 0.6, while 25 would give 1.2 and is cut to 1.
    struct Case {
        float speed, margin;
    } cases[] = {{0, 0}, {6.25f, 0.3f}, {12.5f, 0.6f}, {25, 1}, {-3, 0}};
    for (const Case& c : cases) EXPECT_NEAR(WideMargin(c.speed, kBase), c.margin, 1e-5f) << c.speed;
    EXPECT_EQ(WideMargin(6.25f, 0), 0) << "no base speed: no widening, not a division by zero";
}

TEST(ShootingAim, StrictAndWideAreasRoundANote) {
    // The sight at the line's height; a note's head at (x, y) with its body sizeY above it.
    const engine::Vec2 sight{0, -2.2f};
    const float a = WideMargin(6.25f, kBase);  // 0.3
    // The strict rows fit a half width of 0.8, half the note height, and a reach above the head of
    // 0.8 or sizeY, whichever is larger. With sizeY 0.2, a head at -2.9 reaches -2.1 and covers
    // the sight at -2.2; one at -3.1 reaches only -2.3.
    struct Case {
        const char* what;
        engine::Vec2 note;
        float sizeY;
        bool strict, wide;
    } cases[] = {
        {"head right over the sight", {0, -2.2f}, 1.6f, true, true},
        {"within the width, above: the wide area starts lower", {0.5f, -1.5f}, 1.6f, true, false},
        {"just inside the strict width", {0.79f, -2.2f}, 1.6f, true, true},
        {"beside: only the wide area reaches", {0.9f, -2.2f}, 1.6f, false, true},
        {"near the wide area's edge", {1.08f, -2.2f}, 1.6f, false, true},
        {"past the wide area's side", {1.2f, -2.2f}, 1.6f, false, false},
        {"high above both", {0, -0.5f}, 1.6f, false, false},
        {"half a note above: strict reaches, wide does not", {0, -1.5f}, 0.2f, true, false},
        {"a long body reaches down to the sight", {0, -5.0f}, 3.0f, true, true},
        {"a long body that ends below the sight", {0, -5.0f}, 2.5f, false, false},
        {"gone below the sight by less than half a note", {0, -2.9f}, 0.2f, true, false},
        {"gone below by more than half a note", {0, -3.1f}, 0.2f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InStrictArea(sight, c.note, c.sizeY, kNoteHeight), c.strict) << c.what;
        EXPECT_EQ(InWideArea(sight, c.note, c.sizeY, a), c.wide) << c.what;
    }
}

TEST(ShootingAim, TheSightFollowsTheDragWithinItsRange) {
    // A screen 1080 wide, a range of [-3, 3], the drag starting with the sight at 0.
    struct Case {
        float dx, x, yaw;
    } cases[] = {{270, 3, 23}, {-135, -1.5f, -41.5f}, {0, 0, -20}, {1000, 3, 23}, {-1000, -3, -63}};
    for (const Case& c : cases) {
        const float x = DraggedX(0, c.dx, 1080, -3, 3);
        EXPECT_NEAR(x, c.x, 1e-4f) << c.dx;
        EXPECT_NEAR(YawFor(x, -3, 3), c.yaw, 1e-4f) << c.dx;
    }
    EXPECT_NEAR(DraggedX(1, 54, 1080, -3, 3), 1.6f, 1e-4f) << "from where the drag began";
}

TEST(ShootingAim, TheYawClampsSitAtTheRangesEnds) {
    EXPECT_NEAR(YawFor(2.84f, -2.84f, 2.84f), 23, 1e-3f);
    EXPECT_NEAR(YawFor(-2.84f, -2.84f, 2.84f), -63, 1e-3f);
    EXPECT_NEAR(YawFor(2.845f, -2.845f, 2.845f), 23, 1e-3f);
    // The yaw is linear in between: 86 degrees over a width of 5.69 is about 15.1 per unit.
    EXPECT_NEAR(YawFor(1, -2.845f, 2.845f), -20 + 86 / 5.69f, 1e-3f);
}

TEST(ShootingAim, AnEmptyRangeOrScreenMovesNothing) {
    EXPECT_EQ(YawFor(0, 0, 0), -20) << "a range of no width leaves the gun at rest";
    EXPECT_EQ(DraggedX(0.5f, 300, 0, -3, 3), 0.5f) << "a screen of no width";
    // std::clamp is undefined when its low bound exceeds its high one, so a reversed range must be
    // dealt with apart; the result here is the first bound.
    EXPECT_EQ(DraggedX(0, 270, 1080, 3, -3), 3) << "a range given the wrong way round";
}

}  // namespace
