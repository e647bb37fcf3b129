/*
 * Grows a box point by point, with a flag for having no points yet, so that the initial zeros are
 * not mistaken for a point at the origin.
 */
#pragma once
// An axis-aligned box in world space around what a drawable covers.
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vec3 min{}, max{};
    bool empty = true;

    void Encapsulate(Vec3 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // A negative margin shrinks the box and can push min past max.
    void Expand(float margin) {
        if (empty) return;
        min -= Vec3{margin, margin, margin};
        max += Vec3{margin, margin, margin};
    }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

}  // namespace engine
