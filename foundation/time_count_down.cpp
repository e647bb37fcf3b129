#include "foundation/time_count_down.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/common_utils.h"

void TimeCountDown::Start() {
    if (!text) text = object()->GetComponent<engine::Text>();
    if (time > 0) StartRun(static_cast<int>(time), onEnd, onSecond);
}

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> end, std::function<void(int)> second) {
    time = static_cast<float>(seconds);
    lastStepTime = engine::Time::realtimeSinceStartup();
    isRunning = true;
    updateTextFlag = true;
    onEnd = std::move(end);
    onSecond = std::move(second);
    lastWholeSecond = seconds;
    RefreshLabel();
}

void TimeCountDown::setText(const std::string& value) {
    if (engine::Text* label = text.get()) label->text = value;
}

void TimeCountDown::Update() {
    if (!isRunning) return;
    if (time < 0) {
        isRunning = false;
        if (auto end = onEnd) end(true);
        // onEnd may have started it again; then it counts on from this frame.
        if (!isRunning) return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    const double passed = now - lastStepTime;
    if (passed < updateInterval) return;
    time -= static_cast<float>(passed);
    lastStepTime = now;
    const int whole = static_cast<int>(std::ceil(time));
    if (whole < lastWholeSecond) {
        lastWholeSecond = whole;
        if (auto second = onSecond) second(whole);
    }
    RefreshLabel();
}

void TimeCountDown::RefreshLabel() {
    if (!updateTextFlag) return;
    const int count = static_cast<int>(std::ceil(time));
    setText(prefixTxt + (isTimeFormat ? CommonUtils::FormatDuration(count) : std::to_string(count)) + endTxt);
}
