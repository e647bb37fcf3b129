#pragma once
// A seconds countdown on real time, so pauses and the time scale leave it
// running: a callback with each new whole second and one when the count has
// run out, a second after it showed 0.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class TimeCountDown : public engine::Component {
public:
    engine::Handle<engine::Text> text;  // its own label when not set
    bool isTimeFormat = false;          // "1m 5sec" rather than "65"
    std::string prefixTxt;
    std::string endTxt;
    float time = 0;  // seconds left
    float updateInterval = 1;  // real seconds between steps
    bool isRunning = false;
    bool updateTextFlag = false;
    int lastWholeSecond = 0;
    std::function<void(bool)> onEnd;
    std::function<void(int)> onSecond;
    double lastStepTime = 0;  // real time since start-up

    void StartRun(int seconds, std::function<void(bool)> onEnd, std::function<void(int)> onSecond);
    void Stop() { isRunning = false; }
    void setUpdateTextFlag(bool on) { updateTextFlag = on; }
    int GetTime() const { return static_cast<int>(time); }
    void setText(const std::string& value);

    void Start() override;
    void Update() override;

private:
    void RefreshLabel();
};
