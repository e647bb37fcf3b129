#pragma once
// A label whose number counts from one value to another over a time, one
// step a frame, then calls back once.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class NumberRunning : public engine::Component {
public:
    engine::Handle<engine::Text> text;  // its own label when not set
    double numFrom = 0;
    double numTo = 0;
    std::string prefix;
    std::string suffix;
    float timeRun = 0;
    bool isDotFormat = false;  // digits grouped by threes

    // The step is what one frame of this length covers of the way; a time of
    // 0 or less, like from equal to, completes at once (onDone runs now and
    // the next frame writes the final number).
    void startRun(double from, double to, float time, std::function<void()> onDone);
    void setPrefix(std::string value) { prefix = std::move(value); }
    void setSuffic(std::string value) { suffix = std::move(value); }
    void setText(const std::string& value);

    bool isRunning() const { return isRunning_; }
    int step() const { return step_; }

    void Start() override;
    void Update() override;

private:
    void WriteLabel();
    int step_ = 0;
    bool isRunning_ = false;
    bool writePending_ = false;
    std::function<void()> onDone_;
};
