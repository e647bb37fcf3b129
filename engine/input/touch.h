#pragma once
// One finger on the screen as the game sees it for one frame.
#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Where a finger came from: the mouse stands in for one finger, lane keys
// press fingers of their own at the lanes' points.
enum class TouchSource { Mouse, Screen, LaneKey };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchSource source = TouchSource::Screen;
    Vec2 position;        // output pixels, origin top-left, y down
    Vec2 deltaPosition;   // moved since the last frame
    Vec2 startPosition;
    // Event time of this frame's phase change (Began, Moved, Ended...) on the
    // Time::realtimeSinceStartup clock, so judging does not round to frames.
    double time = 0;
    double startTime = 0;
    int lane = -1;        // the lane of a lane-key finger

    bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace engine
