/*
 * Tracks the live canvas helpers in a shared list and compares the screen with the state last
 * seen, held in one shared Watch. Awake registers a helper and finds its rects, Start anchors the
 * safe area, and Update looks for changes. On desktop a new size raises the resolution event; on
 * mobile a turn raises the orientation event, and a new safe area re-anchors all helpers.
 */
#include "ui/canvas_helper.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace {

engine::Vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

CanvasHelper::Watch& CanvasHelper::watch() {
    static Watch w;
    return w;
}

std::vector<engine::Handle<CanvasHelper>>& CanvasHelper::registry() {
    static std::vector<engine::Handle<CanvasHelper>> list;
    return list;
}

std::vector<CanvasHelper*> CanvasHelper::helpers() {
    auto& list = registry();
    // Drops dead handles first, so the pointers handed out are not null. They are meant for
    // immediate use, not for keeping.
    std::erase_if(list, [](const auto& h) { return !h; });
    std::vector<CanvasHelper*> out;
    for (auto& h : list) out.push_back(h.get());
    return out;
}

void CanvasHelper::ResetStatics() {
    registry().clear();
    watch() = Watch{};
    isLandscape = false;
    onOrientationChange = {};
    onResolutionChange = {};
}

CanvasHelper::Orientation CanvasHelper::CurrentOrientation() {
    const engine::Vec2 s = ScreenSize();
    // A square screen counts as portrait.
    return s.x > s.y ? Orientation::Landscape : Orientation::Portrait;
}

engine::Vec2 CanvasHelper::GetCanvasSize() {
    for (CanvasHelper* h : helpers())
        if (h->rect_) return h->rect_->size();
    return {0, 0};
}

engine::Vec2 CanvasHelper::GetSafeAreaSize() {
    for (CanvasHelper* h : helpers())
        if (h->safeAreaRect_) return h->safeAreaRect_->size();
    return GetCanvasSize();
}

void CanvasHelper::Awake() {
    auto& list = registry();
    // A second Awake on the same helper adds no duplicate.
    if (std::none_of(list.begin(), list.end(), [this](const auto& h) { return h.get() == this; }))
        list.emplace_back(this);
    rect_ = engine::RectTransform::Of(object());
    if (engine::Object* child = object()->Find("SafeArea")) safeAreaRect_ = engine::RectTransform::Of(child);
    Watch& w = watch();
    // The first helper records the starting state, so Update does not report it as a change.
    if (!w.initialised) {
        w.initialised = true;
        w.orientation = CurrentOrientation();
        w.screenSize = ScreenSize();
        w.safeArea = engine::Screen::safeArea();
    }
}

void CanvasHelper::ApplySafeArea() {
    engine::RectTransform* area = safeAreaRect_.get();
    if (!area) return;
    const engine::Vec2 screen = ScreenSize();
    // A minimised window has no pixels to divide by; the anchors stay.
    if (screen.x <= 0 || screen.y <= 0) return;
    const engine::Rect safe = engine::Screen::safeArea();
    // Anchors are fractions of the screen: on 1000 by 2000, a safe area at y 100 and 1800 high
    // gives 0.05 to 0.95 vertically.
    area->anchorMin = {safe.x / screen.x, safe.y / screen.y};
    area->anchorMax = {(safe.x + safe.w) / screen.x, (safe.y + safe.h) / screen.y};
}

void CanvasHelper::Update() {
    auto all = helpers();
    // One watcher per frame, or the first to see a change would update the shared state for the
    // rest. When it is destroyed, the next in the list takes over.
    if (all.empty() || all.front() != this) return;
    Watch& w = watch();
    if (!isMobilePlatform) {
        const engine::Vec2 size = ScreenSize();
        if (size != w.screenSize) {
            // Stored before the event goes out, so one change is reported once.
            w.screenSize = size;
            isLandscape = size.y < size.x;
            onResolutionChange.Invoke();
        }
        return;
    }
    const Orientation now = CurrentOrientation();
    if (now != w.orientation) {
        w.orientation = now;
        w.screenSize = ScreenSize();
        isLandscape = now == Orientation::Landscape;
        onOrientationChange.Invoke();
    }
    const engine::Rect safe = engine::Screen::safeArea();
    if (safe != w.safeArea) {
        w.safeArea = safe;
        for (CanvasHelper* h : all) h->ApplySafeArea();
    }
}

void CanvasHelper::OnDestroy() {
    auto& list = registry();
    std::erase_if(list, [this](const auto& h) { return !h || h.get() == this; });
}
