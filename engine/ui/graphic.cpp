/*
 * Caches the RectTransform a graphic uses, looking it up again if its owner differs, and mixes the
 * colour it draws with.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() {
    if (RectTransform* r = rect_.get(); r && r->object() == object()) return r;
    RectTransform* r = RectTransform::Of(object());
    rect_ = r;
    return r;
}

bool Graphic::Raycast(Vec2 p) { return rectTransform()->ContainsScreenPoint(p); }

void Graphic::Awake() { rectTransform(); }

// Clears the cache so the clone finds the rect on its own object.
void Graphic::OnCloned(const CloneMap&) { rect_.reset(); }

Color Graphic::DrawColor(float alpha) const {
    Color c = color * tint_;
    c.a *= alpha;
    return c;
}

}  // namespace engine
