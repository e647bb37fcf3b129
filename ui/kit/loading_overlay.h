#pragma once
// What the two loading overlays share: a percentage that creeps up to 99 %
// by itself until the caller ends the loading (or the caller's own text in
// its place), the canvas they are drawn on, a picture spun in real time, the
// real-time fades, and the wait before an ended overlay goes.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace engine {
class Text;
}  // namespace engine

class LoadingOverlay : public engine::Component {
public:
    // The steps one frame may add to the percentage: mostly nothing, now and then 1 to 5.
    static constexpr std::array<int, 18> progressSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};

    engine::Handle<engine::Text> loadingText;
    int percent = 0;
    std::string percentSuffix = "%";
    bool isCustomText = false;

    // Shows this text in place of the percentage.
    void ShowCustomLoadingText(const std::string& text);
    // The words on screen.
    std::string shownText() const;

protected:
    // The live overlay of a kind, made from its template when there is none or it is on its way out.
    template <class Overlay>
    static Overlay* LiveOrMade(engine::Handle<Overlay>& instance) {
        if (Overlay* live = instance.get(); live && !live->object()->IsDestroying()) return live;
        Overlay* made = Overlay::CreateFromTemplate();
        instance = made;
        return made;
    }
    // A canvas at the sorting order, scaled as the screens are; its root object.
    static engine::Object* MakeCanvas(const char* name, int sortingOrder);
    // Turns the object about its z axis, in real time.
    static void Spin(engine::Object* object, float degreesPerSecond);

    // The percentage and its suffix on the text, over a custom text too.
    void WritePercent();
    // The same unless a custom text stands in its place.
    void ShowPercent();
    // One frame's creep toward 99.
    void CreepPercent();
    // Fades the alpha to the value over real seconds (at once for none), ending any fade still on its way.
    void Fade(float* alpha, float to, float seconds, engine::Ease ease);
    // Runs then after real seconds (at once for none); a wait still on its way is dropped.
    void After(float seconds, std::function<void()> then);
    void StopWaiting();
    // A caller's text came in.
    virtual void OnCustomText() {}

private:
    engine::Task Wait(float seconds, std::function<void()> then);

    engine::TaskHandle wait_;
};
