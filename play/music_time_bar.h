#pragma once
// The song's progress bar with the time left, and the developer's skip ahead.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class MusicTimeBar : public engine::Cloneable<MusicTimeBar> {
public:
    engine::Handle<engine::Slider> sliderTime;
    engine::Handle<engine::Text> txtTimeLeft;
    engine::Handle<engine::Text> txtTime;  // the played seconds, for the authoring tools only
    engine::Handle<engine::Button> buttonSkipTime;
    float timeSkip = 10;

    // The song and its notes jump ahead together, so the notes still meet the line on time.
    void OnBtnSkipTimeClick();

    // A stage's own bar is a copy of its template: the copy's parts are its own.
    void OnCloned(const engine::CloneMap& map) override;
    // The clock's one form, from before play to the end: minutes and seconds,
    // with the hours in front when there are any ("00:45", "01:00", "1:02:05").
    static std::string FormatTimeLeft(int seconds);

    void Start() override;
    void Update() override;
};
