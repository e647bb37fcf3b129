/*
 * Sorts components into UI roles as a bit mask, running the casts only for the first component met
 * of each concrete type.
 */
#include "engine/ui/ui_roles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/late_layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

uint32_t UiRoles::Of(const Component* c) {
    static std::unordered_map<const std::type_info*, uint32_t> known;
    // Dereferencing gives the object's concrete type rather than Component; a null c would throw
    // std::bad_typeid.
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    uint32_t roles = 0;
    // The tests are independent, so one type can carry several bits.
    if (dynamic_cast<const RectTransform*>(c)) roles |= kRect;
    if (dynamic_cast<const Graphic*>(c)) roles |= kGraphic;
    if (dynamic_cast<const CanvasGroup*>(c)) roles |= kGroup;
    if (dynamic_cast<const RectMask*>(c)) roles |= kMask;
    if (dynamic_cast<const LayoutGroup*>(c)) roles |= kLayoutGroup;
    if (dynamic_cast<const ILateLayout*>(c)) roles |= kLateLayout;
    if (dynamic_cast<const Canvas*>(c)) roles |= kCanvas;
    known.emplace(type, roles);
    return roles;
}

RectTransform* UiRoles::RectOf(const Object* o) {
    // The role bit has already proved the type, so static_cast is enough. The first match wins.
    for (const auto& c : o->components())
        if (Of(c.get()) & kRect) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

}  // namespace engine
