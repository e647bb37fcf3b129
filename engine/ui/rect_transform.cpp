/*
 * Turns anchors, pivot, offset and size into a rectangle and a matrix to the screen, and answers
 * pointer and bounds questions from them. Resolve needs the parent's finished rect and matrix, so
 * parents go before children. Each result is stamped with its pass number, and resolved() compares
 * that with the current pass to tell fresh results from old ones.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Object* parent) {
    Object* o = Object::Create(std::move(name), parent);
    return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(Object* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 800 wide, margins of 100 left and 20 right give a size of -120, so 680 wide, and
    // a position of 40: the centre lands at 440 and the left edge at 100.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Resolve(const Rect& p, const Mat4& parentToScreen, Canvas* canvas, float scale, int64_t pass) {
    const float ax0 = p.x + anchorMin.x * p.w, ax1 = p.x + anchorMax.x * p.w;
    const float ay0 = p.y + anchorMin.y * p.h, ay1 = p.y + anchorMax.y * p.h;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // The pivot point is found first and the rect hung around it. In a parent 400 wide at 0, with
    // anchors and pivot at 0.5, position 10 and size 100, the pivot is at 210 and the left edge at
    // 160.
    const Vec2 pivotAt{ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x, ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y};
    rect_ = {pivotAt.x - pivot.x * w, pivotAt.y - pivot.y * h, w, h};

    const Transform& t = transform();
    const Vec3 offset = t.localPosition();
    const Vec3 euler = t.localEulerAngles();
    const Vec3 s = t.localScale();
    // The usual case of an untouched transform takes over the parent's matrix without any
    // multiplication.
    const bool plain = offset.x == 0 && offset.y == 0 && euler.z == 0 && s.x == 1 && s.y == 1;
    if (plain) {
        toScreen_ = parentToScreen;
    } else {
        const Mat4 about = Mat4::TRS({pivotAt.x + offset.x, pivotAt.y + offset.y, 0}, {0, 0, euler.z}, {s.x, s.y, 1});
        const Mat4 back = Mat4::TRS({-pivotAt.x, -pivotAt.y, 0}, {}, Vec3::One());
        // Read from the right: the pivot goes to the origin, is scaled and turned there, then goes
        // back with the offset added. The rect itself stays unrotated.
        toScreen_ = parentToScreen * about * back;
    }
    canvas_ = canvas;
    scale_ = scale;
    pass_ = pass;
}

void RectTransform::ResolveRoot(const Rect& area, const Mat4& toScreen, Canvas* canvas, float scale, int64_t pass) {
    rect_ = area;
    toScreen_ = toScreen;
    canvas_ = canvas;
    scale_ = scale;
    pass_ = pass;
}

Vec2 RectTransform::ScreenToLocal(Vec2 p) const {
    // Pointer tests ask many rects each frame; each inverts its matrix once a layout.
    if (fromScreenPass_ != pass_ || pass_ < 0) {
        fromScreen_ = toScreen_.InverseAffine();
        fromScreenPass_ = pass_;
    }
    return fromScreen_.MultiplyPoint({p.x, p.y, 0}).xy();
}

Rect RectTransform::screenRect() const {
    // All four corners are needed, since under rotation any of them can be the outermost.
    const Vec2 c[4] = {LocalToScreen({rect_.x, rect_.y}), LocalToScreen({rect_.x + rect_.w, rect_.y}),
                       LocalToScreen({rect_.x + rect_.w, rect_.y + rect_.h}), LocalToScreen({rect_.x, rect_.y + rect_.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    if (rect_.w <= 0 || rect_.h <= 0) return false;
    // Tested in the rect's own space, so a rotated control is hit by its real shape and not by its
    // screen bounds.
    return rect_.Contains(ScreenToLocal(p));
}

Canvas* RectTransform::canvas() const { return resolved() ? canvas_.get() : nullptr; }
bool RectTransform::resolved() const { return pass_ == UiSystem::passId(); }

}  // namespace engine
