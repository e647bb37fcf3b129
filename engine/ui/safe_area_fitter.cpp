#include "engine/ui/safe_area_fitter.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine {

void SafeAreaFitter::Fit() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (w <= 0 || h <= 0) return;
    const Rect a = Screen::safeArea();
    RectTransform* rt = RectTransform::Of(object());
    rt->anchorMin = {a.x / w, a.y / h};
    rt->anchorMax = {(a.x + a.w) / w, (a.y + a.h) / h};
    rt->sizeDelta = {};
    rt->anchoredPosition = {};
}

bool SafeAreaFitter::OnLayoutResolved() {
    RectTransform* rt = RectTransform::Of(object());
    const Vec2 min = rt->anchorMin, max = rt->anchorMax;
    Fit();
    return !(rt->anchorMin == min && rt->anchorMax == max);
}

}  // namespace engine
