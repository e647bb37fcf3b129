/*
 * Lays out the UI tree and flattens it into a list of graphics, back to front, that drawing and
 * hit testing share. Resolve walks down from each top canvas, working out rects and matrices and
 * noting the alpha, clip and blocking that each graphic inherits. It runs before events are
 * processed, again in LateUpdate, where late layouts can ask for more rounds, and once more before
 * drawing. Draw and the raycasts use whatever list the last Resolve left, so one must have run
 * first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/late_layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_roles.h"

namespace engine {

namespace {

// One graphic with what it inherited. It is held by handle because its object may be gone by the
// time the list is used.
struct Item {
    Handle<Graphic> graphic;
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

// Inherited state, passed by value down the tree, so a change made at one object reaches its
// children but not its siblings.
struct Branch {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

struct UiState {
    std::vector<Item> items;
    std::vector<Handle<Component>> late;
    int64_t pass = 0;
};

UiState& U() {
    static UiState s;
    return s;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that don't overlap give zero size, never negative: spans 0 to 10 and 20 to 30 give
    // start 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A canvas below another active canvas is reached by that one's walk; starting from it as well
// would list its graphics twice.
bool HasCanvasAbove(const Object* o) {
    for (const Object* p = o->parent(); p; p = p->parent())
        for (const auto& c : p->components())
            if ((UiRoles::Of(c.get()) & UiRoles::kCanvas) && c->isActiveAndEnabled()) return true;
    return false;
}

// The screen bounds of a rect under a matrix.
Rect Bounds(const Rect& r, const Mat4& m) {
    // Under rotation any corner can be the extreme one, so all four count. A rotated mask
    // therefore clips to its upright bounding box.
    const Vec3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x + r.w, r.y, 0}),
                       m.MultiplyPoint({r.x + r.w, r.y + r.h, 0}), m.MultiplyPoint({r.x, r.y + r.h, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Components are read twice: first to gather groups and masks, then to list graphics, so a mask or
// group applies to its own object's graphics whatever their order. An object's graphics are listed
// before its children's, which puts the children on top.
void Visit(Object* o, const Rect& r, const Mat4& m, Branch b, Canvas* canvas, float scale) {
    auto& s = U();
    const LayoutGroup* group = nullptr;
    const auto& comps = o->components();
    uint32_t seen = 0;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        const uint32_t roles = UiRoles::Of(c);
        if (!(roles & ~UiRoles::kRect) || !c->isActiveAndEnabled()) continue;
        seen |= roles;
        if (roles & UiRoles::kGroup) {
            const auto* g = static_cast<const CanvasGroup*>(c);
            // Alpha multiplies down the tree, so 0.5 inside 0.5 gives 0.25. Once a group stops
            // blocking, nothing below it can block again.
            b.alpha *= g->alpha;
            b.blocks = b.blocks && g->blocksRaycasts;
        }
        if (roles & UiRoles::kMask) {
            const Rect area = Bounds(r, m);
            b.clip = b.clipped ? Intersect(b.clip, area) : area;
            b.clipped = true;
        }
        if (roles & UiRoles::kLayoutGroup) group = static_cast<const LayoutGroup*>(c);
        if (roles & UiRoles::kLateLayout) s.late.emplace_back(c);
    }
    if (seen & UiRoles::kGraphic)
        for (size_t i = 0; i < comps.size(); ++i)
            if (Component* c = comps[i].get(); (UiRoles::Of(c) & UiRoles::kGraphic) && c->isActiveAndEnabled())
                s.items.push_back({Handle<Graphic>(static_cast<Graphic*>(c)), b.alpha, b.blocks, b.clipped, b.clip});
    // Has to come before the loop below, which resolves the children and reads their rects.
    if (group) group->Arrange(r);
    const auto& kids = o->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        Object* child = kids[i];
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = nullptr;
        const LayoutGroup* fit = nullptr;
        for (const auto& c : child->components()) {
            const uint32_t roles = UiRoles::Of(c.get());
            if ((roles & UiRoles::kRect) && !rt) rt = static_cast<RectTransform*>(c.get());
            if ((roles & UiRoles::kLayoutGroup) && c->isActiveAndEnabled()) fit = static_cast<const LayoutGroup*>(c.get());
        }
        if (!rt) {
            // An object without a rect passes its parent's rect on.
            Visit(child, r, m, b, canvas, scale);
            continue;
        }
        // Fitting comes first because Resolve fixes the rect that is handed to the children.
        if (fit && fit->fitContent) fit->FitSelf(rt);
        rt->Resolve(r, m, canvas, scale, s.pass);
        const Rect childRect = rt->rect();
        const Mat4 childMatrix = rt->localToScreen();
        Visit(child, childRect, childMatrix, b, canvas, scale);
    }
}

}  // namespace

void UiSystem::Install() {
    U() = UiState{};
    EventSystem::Reset();
    Screen::ResetSafeArea();
    Application::AddSystem(Phase::EarlyUpdate, [] {
        // Resolving first lets events be tested against this frame's layout.
        Resolve();
        EventSystem::Process();
    });
    Application::AddSystem(Phase::LateUpdate, [] { ResolveAndSettle(); });
    RenderSystem::AddPass(RenderSystem::kUiOrder, [] {
        Resolve();
        Draw();
    });
}

void UiSystem::Shutdown() {
    EventSystem::Reset();
    U() = UiState{};
    Font::Shutdown();
}

void UiSystem::Resolve() {
    auto& s = U();
    ++s.pass;
    s.items.clear();
    s.late.clear();
    const int w = Screen::width(), h = Screen::height();
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::all())
        if (c->isActiveAndEnabled() && !HasCanvasAbove(c->object())) canvases.push_back(c);
    // Higher sorting orders come later and so draw on top; equal ones keep their order from
    // Canvas::all().
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Handles let the loop skip a canvas destroyed while an earlier one was being laid out.
    std::vector<Handle<Canvas>> live(canvases.begin(), canvases.end());
    for (auto& handle : live) {
        Canvas* c = handle.get();
        if (!c) continue;
        const float scale = c->ScaleFor(w, h);
        RectTransform* rt = c->rectTransform();
        // The area is in canvas units: a 1920 by 1080 screen at scale 2 gives 960 by 540, and the
        // matrix scales it back to pixels.
        const Rect area{0, 0, static_cast<float>(w) / scale, static_cast<float>(h) / scale};
        const Mat4 m = Mat4::TRS({}, {}, {scale, scale, 1});
        rt->ResolveRoot(area, m, c, scale, s.pass);
        Visit(c->object(), area, m, Branch{}, c, scale);
    }
}

void UiSystem::ResolveAndSettle() {
    Resolve();
    // The limit stops late layouts that keep reporting changes from looping forever.
    for (int round = 0; round < 4; ++round) {
        bool changed = false;
        const auto late = U().late;
        // The call stands left of ||, so each late layout gets its turn even after another has
        // reported a change.
        for (const auto& h : late)
            if (Component* c = h.get())
                if (auto* l = dynamic_cast<ILateLayout*>(c)) changed = l->OnLayoutResolved() || changed;
        if (!changed) break;
        Resolve();
    }
}

namespace {

bool IsUnder(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The focused control's ring goes right after the last of its own graphics,
// so what is drawn over the control (a popup) covers its ring too.
long RingAfter(const std::vector<Item>& items, const Object* focused) {
    long at = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (const Graphic* g = items[i].graphic.get(); g && IsUnder(g->object(), focused)) at = static_cast<long>(i);
    return at;
}

void DrawRing(const Selectable* focused, const Item* under) {
    const RectTransform* rt = RectTransform::Of(focused->object());
    if (!rt) return;
    UiDraw::SetClip(under && under->clipped ? &under->clip : nullptr);
    FocusRing::Draw(rt->screenRect(), rt->canvasScale());
}

}  // namespace

void UiSystem::Draw() {
    const auto items = U().items;
    const Selectable* focused = EventSystem::focusShown() ? EventSystem::selected() : nullptr;
    const long ringAfter = focused ? RingAfter(items, focused->object()) : -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        Graphic* g = it.graphic.get();
        if (!g) continue;
        if (it.clipped && (it.clip.w <= 0 || it.clip.h <= 0)) continue;
        UiDraw::SetClip(it.clipped ? &it.clip : nullptr);
        g->Draw(it.alpha);
        if (static_cast<long>(i) == ringAfter) DrawRing(focused, &it);
    }
    // With no graphic of its own in the list, the focused control gets its ring last, over
    // everything and unclipped.
    if (focused && ringAfter < 0) DrawRing(focused, nullptr);
    // The clip outlives this call, so it is cleared to keep it from cutting later UiDraw calls.
    UiDraw::SetClip(nullptr);
}

int64_t UiSystem::passId() { return U().pass; }

namespace {
bool Hits(const Item& it, Vec2 p) {
    // The graphic may have been destroyed or disabled since the list was built, so both are
    // checked again.
    Graphic* g = it.graphic.get();
    if (!g || !it.blocks || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    if (it.clipped && !it.clip.Contains(p)) return false;
    return g->Raycast(p);
}
}  // namespace

Graphic* UiSystem::Raycast(Vec2 p) {
    const auto& items = U().items;
    // Walks from the end of the list because what is drawn last lies on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (Hits(*it, p)) return it->graphic.get();
    return nullptr;
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 p) {
    std::vector<Graphic*> out;
    const auto& items = U().items;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (Hits(*it, p)) out.push_back(it->graphic.get());
    return out;
}

std::vector<Graphic*> UiSystem::DrawOrder() {
    std::vector<Graphic*> out;
    for (const Item& it : U().items)
        if (Graphic* g = it.graphic.get()) out.push_back(g);
    return out;
}

}  // namespace engine
