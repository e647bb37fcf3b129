/*
 * Checks that a touch on an overlay canvas maps to its screen position with z at 0, and that an
 * index outside the current touches or a null canvas gives a default Vec3.
 */
#include "foundation/canvas_point_utils.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/simulated_input.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_fixture.h"

using engine::Vec3;

class CanvasPointUtilsTest : public testing_support::EngineTest {};

TEST_F(CanvasPointUtilsTest, ATouchIsItsScreenPointOnAnOverlayCanvas) {
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    // TouchDown is given ids 1 and 2, while the cases below count touches from 0.
    engine::SimulatedInput::TouchDown(1, {120, 340});
    engine::SimulatedInput::TouchDown(2, {500, 20});
    Step();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    struct Case {
        const engine::Canvas* canvas;
        int touch;
        Vec3 point;
    };
    const Case cases[] = {
        {canvas, 0, {120, 340, 0}},
        {canvas, 1, {500, 20, 0}},
        {canvas, 2, {}},  // no such touch
        {canvas, -1, {}},
        {nullptr, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CanvasPointUtils::TouchToCanvasPoint(c.canvas, c.touch), c.point) << c.touch;
}
