/*
 * Feeds keys, mouse, touches, wheel, text and dropped files into the input system and checks what
 * a frame then sees. Events are queued with a time, taken in by the next step that reaches that
 * time, and read back through Input as fingers with phases or as key states. Lane keys and the
 * left mouse button become fingers as well, so much of the checking goes through one helper that
 * names a finger's phase. A finger shows one phase per frame, which is why a quick tap takes
 * several steps to read out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/input/lane_keys.h"
#include "engine/input/simulated_input.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {
protected:
    // The phase of a finger this frame, or "none" when it is not there.
    static std::string PhaseOf(int finger) {
        // Looked up afresh on each call, so the result belongs to the current frame and not to one
        // before the last step.
        const Touch* t = Input::FindTouch(finger);
        if (!t) return "none";
        switch (t->phase) {
            case TouchPhase::Began: return "Began";
            case TouchPhase::Moved: return "Moved";
            case TouchPhase::Stationary: return "Stationary";
            case TouchPhase::Ended: return "Ended";
            case TouchPhase::Canceled: return "Canceled";
        }
        // Reached only by a value outside the listed phases; it makes a comparison fail instead of
        // leaving the function without a return.
        return "?";
    }
    static double FrameTime() { return Time::realtimeSinceStartup(); }
    // Length of one stepped frame in seconds. Adding a fraction of it to FrameTime() places an
    // event inside the frame that the next step covers.
    static constexpr double kFrame = 1.0 / 60.0;
};

// Goes through SDL's own event queue rather than SimulatedInput, so the translation of real touch
// events is tested too. SDL gives finger coordinates as fractions of the window, from 0 to 1.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

TEST_F(InputTest, LaneKeyIsAFingerAtTheLanePointAndRepeatAddsNothing) {
    LaneKeys::SetPoint(1, {200, 800});
    const int finger = LaneKeys::FingerId(1);
    Step();
    // A quarter of the way into the next frame, so the touch time checked below cannot be confused
    // with the time of either frame.
    const double pressAt = FrameTime() + 0.25 * kFrame;
    SimulatedInput::KeyDown(SDLK_f, pressAt);
    Step();
    ASSERT_EQ(PhaseOf(finger), "Began");
    const Touch* t = Input::FindTouch(finger);
    EXPECT_EQ(t->position, Vec2(200, 800));
    EXPECT_EQ(t->source, TouchSource::LaneKey);
    EXPECT_EQ(t->lane, 1);
    EXPECT_DOUBLE_EQ(t->time, pressAt);  // the key's own time, not the frame's
    EXPECT_TRUE(Input::GetKeyDown(SDLK_f));

    for (int i = 0; i < 3; ++i) {
        // A repeat from the held key must neither restart the finger nor count as a new press; the
        // key only stays held.
        SimulatedInput::KeyRepeat(SDLK_f);
        Step();
        EXPECT_EQ(PhaseOf(finger), "Stationary") << "frame " << i;
        EXPECT_EQ(Input::touchCount(), 1);
        EXPECT_FALSE(Input::GetKeyDown(SDLK_f));
        EXPECT_TRUE(Input::GetKey(SDLK_f));
    }

    const double releaseAt = FrameTime() + 0.5 * kFrame;
    SimulatedInput::KeyUp(SDLK_f, releaseAt);
    Step();
    EXPECT_EQ(PhaseOf(finger), "Ended");
    EXPECT_DOUBLE_EQ(Input::FindTouch(finger)->time, releaseAt);
    EXPECT_TRUE(Input::GetKeyUp(SDLK_f));
    // Ended is shown for a single frame, after which the finger is gone.
    Step();
    EXPECT_EQ(PhaseOf(finger), "none");
}

TEST_F(InputTest, BothKeysOfOneLaneHoldOneFingerUntilTheLastIsReleased) {
    const int finger = LaneKeys::FingerId(0);
    // D and the left arrow both belong to lane 0 by default. The second press joins the finger
    // that is already down, and the first release leaves it there because the arrow is still held.
    SimulatedInput::KeyDown(SDLK_d);
    Step();
    SimulatedInput::KeyDown(SDLK_LEFT);
    Step();
    EXPECT_EQ(PhaseOf(finger), "Stationary");
    EXPECT_EQ(Input::touchCount(), 1);
    SimulatedInput::KeyUp(SDLK_d);
    Step();
    EXPECT_EQ(PhaseOf(finger), "Stationary");
    SimulatedInput::KeyUp(SDLK_LEFT);
    Step();
    EXPECT_EQ(PhaseOf(finger), "Ended");
}

TEST_F(InputTest, RebindingMovesAKeyToItsNewLane) {
    // Bind replaces the lane's whole list and takes each key away from the lane that had it. Lane
    // 0 therefore loses D and keeps the left arrow, while J, formerly on lane 2, belongs to no
    // lane.
    LaneKeys::Bind(2, {SDLK_SPACE, SDLK_d});
    EXPECT_EQ(LaneKeys::LaneOf(SDLK_d), 2);
    EXPECT_EQ(LaneKeys::Bindings(0), std::vector<SDL_Keycode>{SDLK_LEFT});
    EXPECT_EQ(LaneKeys::LaneOf(SDLK_j), -1);
    SimulatedInput::KeyDown(SDLK_SPACE);
    Step();
    EXPECT_EQ(PhaseOf(LaneKeys::FingerId(2)), "Began");
    EXPECT_EQ(PhaseOf(LaneKeys::FingerId(0)), "none");
    // Unbound keys are keys only.
    SimulatedInput::KeyDown(SDLK_j);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_j));
    // The one finger is the space bar's, still held; J added none.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TheLaneKeysReadAsThePlayerSeesThemFromTheBindings) {
    // Lanes with equally many keys read as whole rows joined by "or". If the counts differ, each
    // lane lists its own keys with a slash between them, and a lane with no key shows "-".
    struct Case {
        const char* what;
        std::function<void()> bind;
        const char* words;
    } cases[] = {
        {"the default keys", [] {}, "D F J K or \u2190 \u2193 \u2191 \u2192"},
        {"one key a lane", [] { for (int lane = 0; lane < 4; ++lane) LaneKeys::Bind(lane, {SDLK_a + lane}); },
         "A B C D"},
        {"lanes with different keys read lane by lane", [] { LaneKeys::Bind(1, {SDLK_SPACE}); },
         "D/\u2190 Space J/\u2191 K/\u2192"},
        {"a lane without a key", [] { LaneKeys::Bind(3, {}); }, "D/\u2190 F/\u2193 J/\u2191 -"},
        {"two lanes", [] { LaneKeys::SetCount(2); }, "D F or \u2190 \u2193"},
    };
    for (const Case& c : cases) {
        // Bindings and lane count are static and outlast a case, so each one starts again from the
        // defaults.
        LaneKeys::ResetDefaults();
        c.bind();
        EXPECT_EQ(LaneKeys::Describe(), c.words) << c.what;
    }
    LaneKeys::ResetDefaults();
}

TEST_F(InputTest, TapInsideOneFrameKeepsBothPhasesWithTheirTimes) {
    struct Case {
        const char* name;
        std::function<void(double down, double up)> inject;
        // Where the tap is expected to appear: the touch's own id, 0 for the mouse, and the lane's
        // finger id for a key.
        int finger;
    };
    const Vec2 at{100, 300};
    const std::vector<Case> cases = {
        {"screen finger", [&](double d, double u) { SimulatedInput::TouchDown(3, at, d), SimulatedInput::TouchUp(3, at, u); }, 3},
        {"mouse", [&](double d, double u) { SimulatedInput::MouseDown(0, at, d), SimulatedInput::MouseUp(0, at, u); }, 0},
        {"lane key", [&](double d, double u) { SimulatedInput::KeyDown(SDLK_k, d), SimulatedInput::KeyUp(SDLK_k, u); },
         LaneKeys::FingerId(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Step();
        // Both times fall within the next frame, so press and release reach the input in the same
        // step.
        const double down = FrameTime() + 0.2 * kFrame, up = FrameTime() + 0.6 * kFrame;
        c.inject(down, up);
        Step();
        ASSERT_EQ(PhaseOf(c.finger), "Began");
        EXPECT_DOUBLE_EQ(Input::FindTouch(c.finger)->time, down);
        // The release is held back by one frame so the press can be seen on its own, but it keeps
        // the time at which it really happened. Code that measures how long a tap lasted should
        // use these times, not count frames.
        Step();
        ASSERT_EQ(PhaseOf(c.finger), "Ended");
        EXPECT_DOUBLE_EQ(Input::FindTouch(c.finger)->time, up);
        EXPECT_DOUBLE_EQ(Input::FindTouch(c.finger)->startTime, down);
        Step();
        EXPECT_EQ(PhaseOf(c.finger), "none");
    }
}

TEST_F(InputTest, TwoTapsOfOneFingerInOneFrameComeOutOnePhaseAFrame) {
    Step();
    const double t0 = FrameTime();
    // The two taps make four changes of one finger within one frame. They are spread over four
    // frames in order, and the fifth finds nothing left.
    SimulatedInput::Tap(4, {10, 10}, t0 + 0.1 * kFrame);
    SimulatedInput::Tap(4, {20, 20}, t0 + 0.5 * kFrame);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(PhaseOf(4));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Began", "Ended", "Began", "Ended", "none"}));
}

TEST_F(InputTest, MouseIsFingerZeroWhileTheLeftButtonIsDown) {
    SimulatedInput::MouseMove({50, 60});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);  // hovering is not a finger
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), Vec2(50, 60));

    // A right press counts as a mouse button but makes no finger.
    SimulatedInput::MouseDown(Input::kMouseRight, {50, 60});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);  // only the left button plays
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kMouseRight));

    SimulatedInput::MouseDown(Input::kMouseLeft, {50, 60});
    Step();
    EXPECT_EQ(PhaseOf(Input::kMouseFinger), "Began");
    EXPECT_EQ(Input::FindTouch(0)->source, TouchSource::Mouse);
    SimulatedInput::MouseMove({70, 90});
    Step();
    EXPECT_EQ(PhaseOf(0), "Moved");
    // The distance moved since the previous frame: (70, 90) - (50, 60) = (20, 30). It goes back to
    // zero in the next frame without movement.
    EXPECT_EQ(Input::FindTouch(0)->deltaPosition, Vec2(20, 30));
    Step();
    EXPECT_EQ(PhaseOf(0), "Stationary");
    EXPECT_EQ(Input::FindTouch(0)->deltaPosition, Vec2(0, 0));
    SimulatedInput::MouseUp(Input::kMouseLeft, {75, 95});
    Step();
    EXPECT_EQ(PhaseOf(0), "Ended");
    // A release carries its own position, so the finger ends at (75, 95) even though no move to
    // that point came before.
    EXPECT_EQ(Input::FindTouch(0)->position, Vec2(75, 95));
    // A finger in its Ended frame still counts as a touch.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, SdlTouchesArriveInOutputPixelsWithSmallIdsReusedAfterTheyEnd) {
    // Sets the output size that the fractions are scaled by: (0.25, 0.5) becomes (0.25 * 400, 0.5
    // * 800) = (100, 400).
    Graphics::InitNull(400, 800);
    PushFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 9002, 1.0f, 0.0f);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's ids can be large, so fingers get small ones, starting at 1 here because 0 is the
    // mouse's finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 400));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(400, 0));
    EXPECT_EQ(Input::GetTouch(0).source, TouchSource::Screen);

    PushFinger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 9002, 1.0f, 0.0f);
    Step();
    EXPECT_EQ(PhaseOf(1), "Moved");
    EXPECT_EQ(PhaseOf(2), "Ended");
    // A motion for a finger that never went down is noise.
    PushFinger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f);
    Step();
    // Just finger 1 is left: finger 2 finished its Ended frame, and the unknown motion created
    // nothing.
    EXPECT_EQ(Input::touchCount(), 1);
    PushFinger(SDL_FINGERDOWN, 9003, 0.0f, 0.0f);
    Step();
    EXPECT_EQ(PhaseOf(2), "Began");  // the freed id comes back
}

TEST_F(InputTest, KeysByKeycodeAndScancodeAndWheelAndTextLastOneFrame) {
    SimulatedInput::KeyDown(SDLK_a);
    // Wheel movements within a frame add up, 1 + 2 = 3, and pieces of text are joined in the order
    // they arrive.
    SimulatedInput::Wheel({0, 1});
    SimulatedInput::Wheel({0, 2});
    SimulatedInput::Text("xin ");
    SimulatedInput::Text("chào");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_a));
    // Keys can be asked for by keycode or by scancode; the argument's type picks the overload, and
    // one press answers both.
    EXPECT_TRUE(Input::GetKey(SDL_SCANCODE_A));
    EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_A));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 3));
    EXPECT_EQ(Input::inputString(), "xin chào");
    Step();
    EXPECT_TRUE(Input::GetKey(SDLK_a));
    EXPECT_FALSE(Input::GetKeyDown(SDLK_a));
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
    // Down and up both land in one frame. The press and the release are each reported, while
    // GetKey shows the state at the end of the frame, which is up.
    SimulatedInput::KeyPress(SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::backButtonDown());
    EXPECT_TRUE(Input::GetKeyUp(SDLK_ESCAPE));  // pressed and let go within the frame
    EXPECT_FALSE(Input::GetKey(SDLK_ESCAPE));
}

TEST_F(InputTest, FilesDroppedOnTheWindowComeInOrderForOneFrame) {
    for (const char* path : {"/music/first song.mp3", "/music/zweites Lied.ogg"}) {
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        e.drop.file = SDL_strdup(path);  // SDL's to free, which the input does
        // Handed straight to the input without SDL's queue. The path has to come from SDL's
        // allocator, because the receiver releases it with SDL's free.
        Input::HandleEvent(e);
    }
    // A drop event whose file pointer is null must be accepted and add no entry to the list.
    SDL_Event empty{};
    empty.type = SDL_DROPFILE;
    Input::HandleEvent(empty);
    EXPECT_TRUE(Input::droppedFiles().empty()) << "they arrive with the next frame";
    Step();
    EXPECT_EQ(Input::droppedFiles(), (std::vector<std::string>{"/music/first song.mp3", "/music/zweites Lied.ogg"}));
    Step();
    EXPECT_TRUE(Input::droppedFiles().empty());
}

TEST_F(InputTest, EventsWaitForTheFrameThatReachesTheirTime) {
    // Steps land on whole frames, so 3 frames is still too early for 3.5 and the fourth is the
    // first to reach it.
    const double later = FrameTime() + 3.5 * kFrame;
    SimulatedInput::TouchDown(5, {1, 1}, later);
    int frames = 0;
    // The limit of ten makes a lost event fail the count below instead of looping forever.
    while (!Input::FindTouch(5) && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    EXPECT_GE(FrameTime(), later);
    EXPECT_DOUBLE_EQ(Input::FindTouch(5)->time, later);
    // Once delivered, the event has left the queue, so it cannot arrive a second time.
    EXPECT_EQ(SimulatedInput::pendingCount(), 0u);
}

TEST_F(InputTest, FocusLossCancelsFingersAndReleasesKeys) {
    SimulatedInput::TouchDown(1, {5, 5});
    SimulatedInput::KeyDown(SDLK_j);
    // The first step shows both fingers as Began; the second lets them settle, so the focus loss
    // hits fingers and a key that are simply being held.
    Step();
    Step();
    Application::SetFocus(false);
    Step();
    EXPECT_EQ(PhaseOf(1), "Canceled");
    EXPECT_EQ(PhaseOf(LaneKeys::FingerId(2)), "Canceled");
    // Losing focus counts as letting go of the key, so code waiting for a release is not left
    // hanging.
    EXPECT_TRUE(Input::GetKeyUp(SDLK_j));
    EXPECT_FALSE(Input::GetKey(SDLK_j));
    Application::SetFocus(true);
    // The real release arriving later is ignored.
    SimulatedInput::KeyUp(SDLK_j);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The key was already released by the focus loss, so the late event must not report a second
    // release.
    EXPECT_FALSE(Input::GetKeyUp(SDLK_j));
}
