#pragma once
// Frame time: scaled and unscaled deltas, time scale, fixed step, and a
// virtual clock for headless runs (exactly 1/60 s a frame, as fast as the CPU allows).
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled by timeScale and capped by maximumDeltaTime.
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    // Scaled seconds since start.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    // Wall-clock seconds since start (virtual seconds when the clock is virtual).
    static double realtimeSinceStartup();
    // realtimeSinceStartup as it read when this frame began: what moved by
    // deltaTime this frame stands where it stood at this moment.
    static double frameRealtime() { return virtual_ ? virtualNow_ : lastReal_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float s) { fixedDelta_ = s > 0 ? s : fixedDelta_; }
    static float maximumDeltaTime() { return maxDelta_; }
    static void SetMaximumDeltaTime(float s) { maxDelta_ = s; }
    static int64_t frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFps_; }
    static void SetTargetFrameRate(int fps) { targetFps_ = fps > 0 ? fps : 60; }

    // Virtual clock: every frame lasts exactly 1/targetFrameRate seconds.
    static void UseVirtualClock(bool on);
    static bool IsVirtual() { return virtual_; }
    // Seconds the virtual clock has run; advanced only by BeginFrame.
    static double VirtualNow() { return virtualNow_; }

    // Called once per frame by the loop; returns the unscaled delta used.
    static float BeginFrame();
    // Back to the start state (tests).
    static void Reset();

    // Fixed-step accumulator, consumed by the loop.
    static double fixedAccumulator;
    // Scaled time at the current fixed step (for tasks waiting on physics).
    static double fixedTime;

private:
    static float delta_, unscaledDelta_, timeScale_, fixedDelta_, maxDelta_;
    static double time_, unscaledTime_, virtualNow_, lastReal_;
    static int64_t frameCount_;
    static int targetFps_;
    static bool virtual_, started_;
};

}  // namespace engine
