#pragma once
// What a component is to the UI (a rect, a graphic, a mask...), worked out
// once per concrete type: layout runs several times a frame over every UI
// object, and asking each component with dynamic_cast every time costs
// more than the layout itself.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class UiRoles {
public:
    enum : uint32_t {
        kRect = 1 << 0,
        kGraphic = 1 << 1,
        kGroup = 1 << 2,
        kMask = 1 << 3,
        kLayoutGroup = 1 << 4,
        kLateLayout = 1 << 5,
        kCanvas = 1 << 6,
    };
    static uint32_t Of(const Component* c);
    // The object's RectTransform, or null.
    static RectTransform* RectOf(const Object* o);
};

}  // namespace engine
