#pragma once
// A panel that jumps between a hidden and a shown place on screen; it stays
// active while hidden, so it can be moved back at once. The rating prompt
// and others derive from it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"

namespace engine {
class RectTransform;
}

class Popup : public engine::Cloneable<Popup> {
public:
    static constexpr float kReShowSeconds = 0.2f;

    // Their anchored positions are the two places.
    engine::Handle<engine::RectTransform> hidePos;
    engine::Handle<engine::RectTransform> showPos;
    // Activated when shown; its own object when left empty.
    engine::Handle<engine::Object> popup;
    engine::Handle<engine::RectTransform> rectTransform;
    bool isShown = false;

    // Takes its own rectangle; not shown. Runs when it is first enabled.
    void init();
    virtual void showPopup();
    virtual void hidePopup();
    // Hides, waits 0.2 s (real time), shows: for a panel that changes what it shows.
    engine::TaskHandle ReShow();
    bool isShow() const { return isShown; }
    void MoveGuiElement(float x, float y);

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    engine::Task ReShowSteps();

private:
    bool initialised_ = false;
};
