/*
 * Advances one program-wide frame clock held in static state. BeginFrame takes a raw delta, either
 * measured from the performance counter or fixed at 1/targetFps_ under the virtual clock, caps it,
 * scales it, and adds it to the running totals and the fixed-step accumulator.
 */
#include "engine/time/time.h"

#include <SDL.h>

namespace engine {

float Time::delta_ = 0, Time::unscaledDelta_ = 0, Time::timeScale_ = 1, Time::fixedDelta_ = 0.02f,
      Time::maxDelta_ = 1.0f / 3.0f;
double Time::time_ = 0, Time::unscaledTime_ = 0, Time::virtualNow_ = 0, Time::lastReal_ = 0;
double Time::fixedAccumulator = 0, Time::fixedTime = 0;
int64_t Time::frameCount_ = 0;
int Time::targetFps_ = 60;
bool Time::virtual_ = false, Time::started_ = false;

// Seconds count from the first call, which latches origin. Subtracting the integer counters before
// converting keeps precision on long uptimes.
static double RealSeconds() {
    static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    static const uint64_t origin = SDL_GetPerformanceCounter();
    return static_cast<double>(SDL_GetPerformanceCounter() - origin) / freq;
}

double Time::realtimeSinceStartup() { return virtual_ ? virtualNow_ : RealSeconds(); }

void Time::UseVirtualClock(bool on) { virtual_ = on; }

float Time::BeginFrame() {
    float raw;
    if (virtual_) {
        raw = 1.0f / static_cast<float>(targetFps_);
        virtualNow_ += raw;
    } else {
        double now = RealSeconds();
        // The first frame has no earlier reading to subtract, so it takes the nominal length.
        raw = started_ ? static_cast<float>(now - lastReal_) : 1.0f / static_cast<float>(targetFps_);
        lastReal_ = now;
    }
    started_ = true;
    // A 2 s stall under the default cap yields 1/3 s unscaled, and 1/6 s scaled at timeScale_ 0.5.
    unscaledDelta_ = raw < maxDelta_ ? raw : maxDelta_;
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    fixedAccumulator += delta_;
    ++frameCount_;
    return unscaledDelta_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    timeScale_ = 1;
    fixedDelta_ = 0.02f;
    maxDelta_ = 1.0f / 3.0f;
    time_ = unscaledTime_ = virtualNow_ = lastReal_ = 0;
    fixedAccumulator = fixedTime = 0;
    frameCount_ = 0;
    targetFps_ = 60;
    // Makes the next real-clock frame use the nominal delta instead of measuring from the zeroed
    // lastReal_. The choice of real or virtual clock is kept.
    started_ = false;
}

}  // namespace engine
