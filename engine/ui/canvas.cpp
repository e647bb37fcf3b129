/*
 * Keeps a list of enabled canvases and works out their pixel scale. OnEnable adds a canvas, while
 * OnDisable and the destructor take it out, so the list holds no destroyed canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> r;
    return r;
}
void Unregister(Canvas* c) {
    auto& r = Enabled();
    r.erase(std::remove(r.begin(), r.end(), c), r.end());
}
}  // namespace

Canvas* Canvas::Create(std::string name, int sortingOrder) {
    Object* o = Object::Create(std::move(name));
    RectTransform::Of(o);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

float Canvas::ScaleFor(int w, int h) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    // Blend in log space so that halving one side and doubling the other evens out.
    const float lw = std::log2(static_cast<float>(w) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(h) / referenceResolution.y);
    // At 1080 x 960 against a 540 x 960 reference the logs are 1 and 0: match 0 gives 2, match 1
    // gives 1 and 0.5 gives about 1.41.
    return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

RectTransform* Canvas::rectTransform() { return RectTransform::Of(object()); }

const std::vector<Canvas*>& Canvas::all() { return Enabled(); }

void Canvas::Awake() { RectTransform::Of(object()); }

void Canvas::OnEnable() {
    // Removing first prevents a double entry and puts a canvas that is enabled again at the end.
    Unregister(this);
    Enabled().push_back(this);
}

void Canvas::OnDisable() { Unregister(this); }

Canvas::~Canvas() { Unregister(this); }

}  // namespace engine
