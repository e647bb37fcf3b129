#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const float t = reversed() ? 1 - n : n;
    // In y-down layout "bottom to top" grows from the bottom edge (1) upward.
    const bool fromEnd = reversed();
    if (RectTransform* fill = fillRect.get()) {
        if (horizontal()) {
            fill->anchorMin = {fromEnd ? t : 0, 0};
            fill->anchorMax = {fromEnd ? 1 : t, 1};
        } else {
            fill->anchorMin = {0, fromEnd ? t : 0};
            fill->anchorMax = {1, fromEnd ? 1 : t};
        }
    }
    if (RectTransform* h = handleRect.get()) {
        if (horizontal()) {
            h->anchorMin = {t, 0};
            h->anchorMax = {t, 1};
        } else {
            h->anchorMin = {0, t};
            h->anchorMax = {1, t};
        }
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* rt = RectTransform::Of(object());
    const Rect r = rt->rect();
    const Vec2 p = rt->ScreenToLocal(screen);
    float t = horizontal() ? (r.w > 0 ? (p.x - r.x) / r.w : 0) : (r.h > 0 ? (p.y - r.y) / r.h : 0);
    t = Clamp01(t);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

bool Slider::OnMove(Vec2 d) {
    const float along = horizontal() ? d.x : d.y;
    if (along == 0) return false;
    // Screen direction to value direction.
    const float sign = (along > 0 ? 1.0f : -1.0f) * (reversed() ? -1.0f : 1.0f);
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + sign * step);
    return true;
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = std::clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();  // min, max or direction may have changed
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

}  // namespace engine
