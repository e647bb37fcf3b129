/*
 * Keeps the list of enabled masks and computes each mask's window from its sprite's corners and
 * transform. Sprite renderers read that list while drawing.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<SpriteMask*>& Masks() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

void Unlist(SpriteMask* mask) {
    auto& masks = Masks();
    // Does nothing when the mask is absent, so the destructor may follow OnDisable.
    masks.erase(std::remove(masks.begin(), masks.end(), mask), masks.end());
}

}  // namespace

SpriteMask::~SpriteMask() { Unlist(this); }

bool SpriteMask::WorldCorners(Vec3 out[4]) const {
    if (!sprite) return false;
    sprite->LocalCorners(false, false, out);
    const Mat4 m = transform().LocalToWorld();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
    return true;
}

const std::vector<SpriteMask*>& SpriteMask::all() { return Masks(); }

void SpriteMask::OnEnable() {
    // A mask listed twice would make sprites inside it draw twice.
    if (std::find(Masks().begin(), Masks().end(), this) == Masks().end()) Masks().push_back(this);
}

void SpriteMask::OnDisable() { Unlist(this); }

}  // namespace engine
