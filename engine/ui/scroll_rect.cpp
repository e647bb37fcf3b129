#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Of(object());
}

Rect ScrollRect::ContentInView() {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return {};
    const Rect r = c->rect();
    const Mat4 toView = v->localToScreen().InverseAffine() * c->localToScreen();
    const Vec3 a = toView.MultiplyPoint({r.x, r.y, 0}), b = toView.MultiplyPoint({r.x + r.w, r.y + r.h, 0});
    Rect out{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (pendingPass_ == UiSystem::passId()) {
        out.x += pending_.x;
        out.y += pending_.y;
    }
    return out;
}

void ScrollRect::Move(Vec2 d) {
    RectTransform* c = content.get();
    if (!c || (d.x == 0 && d.y == 0)) return;
    if (pendingPass_ != UiSystem::passId()) {
        pending_ = {};
        pendingPass_ = UiSystem::passId();
    }
    pending_ += d;
    c->anchoredPosition += d;
}

Vec2 ScrollRect::Correction() {
    const Rect v = View()->rect();
    const Rect c = ContentInView();
    auto axis = [](float cPos, float cLen, float vPos, float vLen) {
        if (cLen <= vLen) return vPos - cPos;  // small content rests at the start
        return std::clamp(cPos, vPos + vLen - cLen, vPos) - cPos;
    };
    return {horizontal ? axis(c.x, c.w, v.x, v.w) : 0, vertical ? axis(c.y, c.h, v.y, v.h) : 0};
}

bool ScrollRect::Clamp() {
    const Vec2 fix = Correction();
    if (std::fabs(fix.x) < 1e-4f && std::fabs(fix.y) < 1e-4f) return false;
    Move(fix);
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
    return true;
}

Vec2 ScrollRect::scrollOffset() {
    const Rect v = View()->rect(), c = ContentInView();
    return {v.x - c.x, v.y - c.y};
}

Vec2 ScrollRect::maxScroll() {
    const Rect v = View()->rect(), c = ContentInView();
    return {std::max(0.0f, c.w - v.w), std::max(0.0f, c.h - v.h)};
}

void ScrollRect::ScrollTo(Vec2 offset) {
    const Vec2 most = maxScroll(), now = scrollOffset();
    const Vec2 to{std::clamp(offset.x, 0.0f, most.x), std::clamp(offset.y, 0.0f, most.y)};
    Move({horizontal ? now.x - to.x : 0, vertical ? now.y - to.y : 0});
}

Vec2 ScrollRect::normalizedPosition() {
    const Vec2 most = maxScroll(), now = scrollOffset();
    return {most.x > 0 ? Clamp01(now.x / most.x) : 0, most.y > 0 ? Clamp01(now.y / most.y) : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    const Vec2 most = maxScroll();
    ScrollTo({Clamp01(p.x) * most.x, Clamp01(p.y) * most.y});
}

void ScrollRect::OnPointerDown(PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    dragPointer_ = View()->ScreenToLocal(e.position);
    dragContent_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    const Vec2 p = View()->ScreenToLocal(e.position);
    const Vec2 want = dragContent_ + (p - dragPointer_);
    const Vec2 before = c->anchoredPosition;
    Move({horizontal ? want.x - before.x : 0, vertical ? want.y - before.y : 0});
    Clamp();
    const Vec2 moved = c->anchoredPosition - before;
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) {
        const Vec2 now = moved / dt;
        velocity_ = {Lerp(velocity_.x, now.x, 0.5f), Lerp(velocity_.y, now.y, 0.5f)};
    }
    dragFrame_ = Time::frameCount();
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(PointerEvent& e) {
    Vec2 d = e.scrollDelta;
    // A wheel turned on a sideways-only view scrolls it sideways.
    if (horizontal && !vertical && d.x == 0) d = {-d.y, 0};
    StopMovement();
    Move({horizontal ? -d.x * scrollSensitivity : 0, vertical ? d.y * scrollSensitivity : 0});
    Clamp();
}

bool ScrollRect::OnLayoutResolved() {
    if (!content) return false;
    bool changed = false;
    const int64_t frame = Time::frameCount();
    if (stepFrame_ != frame) {
        stepFrame_ = frame;
        const float dt = Time::unscaledDeltaTime();
        if (dragging_) {
            // Holding still while dragging takes the speed away.
            if (dragFrame_ != frame) velocity_ = velocity_ * std::max(0.0f, 1 - dt * 10);
        } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
            Move({horizontal ? velocity_.x * dt : 0, vertical ? velocity_.y * dt : 0});
            velocity_ = velocity_ * std::pow(decelerationRate, dt);
            if (velocity_.Length() < 1) velocity_ = {};
            changed = true;
        }
    }
    changed = Clamp() || changed;
    const Vec2 n = normalizedPosition();
    if (!(n == lastNormalized_)) {
        const bool first = lastNormalized_.x < 0;
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
    return changed;
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

}  // namespace engine
