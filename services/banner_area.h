#pragma once
// Keeps room for the banner ad at the bottom of a screen: it takes the
// banner's height (from its height-to-width ratio at the canvas's width, plus
// a small margin) and lifts the bottom edge of the listed rectangles above it.
// It re-applies itself whenever the ratio changes, so screens follow the
// banner coming and going.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class BannerArea : public engine::Component {
public:
    static constexpr float kMargin = 10;

    // The banner's height divided by its width; 0 while there is no banner.
    static inline float heightDevideWidth = 0;
    // The last one made.
    static inline engine::Handle<BannerArea> ins;

    // Rectangles whose bottom edge must stay above the banner.
    std::vector<engine::Handle<engine::RectTransform>> listReposition;

    void Show();
    void Hide();

    // Canvas units kept for the banner, as last applied (0 before that).
    float appliedHeight() const { return appliedHeight_; }

    // The distance of a rectangle's bottom edge above its anchor box's bottom,
    // set without moving its top edge.
    static void SetBottomOffset(engine::RectTransform* rect, float offset);
    static float BottomOffset(const engine::RectTransform* rect);

    void Awake() override;
    void Update() override;

private:
    float lastRatio_ = -1;
    float appliedHeight_ = 0;
};
