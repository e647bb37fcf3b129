/*
 * Counts a label's number toward a target in whole steps. startRun fixes the step from the current
 * frame's length, and Update then adds it once a frame until the target is reached. The last frame
 * lands on the exact target, calls back and writes the label.
 */
#include "foundation/number_running.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/common_utils.h"

namespace {

// The plain text of a double: 100, 2.5, -7.25.
std::string PlainNumber(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// A step that covers at least the whole way finishes on the next frame;
// clamping keeps a huge or endless quotient inside an int.
int StepFor(double from, double to, float time, float frame) {
    // From 0 to 100 in 1 s with frames of 0.0625 s, the way takes 16 frames, so 6.25 is cut to a
    // step of 6.
    const double way = to - from;
    const double frames = static_cast<double>(time) / static_cast<double>(frame);
    double step = frames > 0 && std::isfinite(frames) ? way / frames : way;
    if (!std::isfinite(step) || std::fabs(step) > std::fabs(way)) step = way;
    step = std::trunc(step);
    if (step > INT_MAX) step = INT_MAX;
    if (step < -INT_MAX) step = -INT_MAX;
    int whole = static_cast<int>(step);
    // A step cut to zero would never arrive, so slow counts move by one and finish early: 0 to 5
    // over 16 frames takes five.
    if (whole == 0) whole = way > 0 ? 1 : -1;
    return whole;
}

}  // namespace

void NumberRunning::Start() {
    if (!text) text = object()->GetComponent<engine::Text>();
}

void NumberRunning::startRun(double from, double to, float time, std::function<void()> onDone) {
    numFrom = from;
    numTo = to;
    timeRun = time;
    onDone_ = std::move(onDone);
    writePending_ = true;
    if (from == to || !(time > 0)) {
        numFrom = to;
        isRunning_ = false;
        step_ = 0;
        // Calls a copy, since the callback may itself call startRun and replace onDone_ while it
        // is running.
        if (auto done = onDone_) done();
        return;
    }
    step_ = StepFor(from, to, time, engine::Time::deltaTime());
    isRunning_ = true;
}

void NumberRunning::setText(const std::string& value) {
    if (engine::Text* label = text.get()) label->text = value;
}

void NumberRunning::Update() {
    if (isRunning_) {
        // Steps only while more than one step remains, so the number cannot overshoot: at 96 of
        // 100 with a step of 6 it jumps to 100.
        const double next = numTo - step_;
        const bool farther = step_ > 0 ? numFrom < next : numFrom > next;
        if (farther) {
            numFrom += step_;
        } else {
            numFrom = numTo;
            // Cleared before the callback, so that a new run started there stays running.
            isRunning_ = false;
            if (auto done = onDone_) done();
        }
        WriteLabel();
    } else if (writePending_) {
        WriteLabel();
    }
}

void NumberRunning::WriteLabel() {
    // Stays set during a run and drops with the final write, after which idle frames leave the
    // label alone.
    writePending_ = isRunning_;
    const std::string number = isDotFormat ? CommonUtils::FormatThousands(numFrom) : PlainNumber(numFrom);
    setText(prefix + number + suffix);
}
