#pragma once
// A window that sprites asking to show only inside masks are cut to: the
// rectangle of the mask's sprite at its transform (the sprite's pixels are
// not looked at, and the mask itself draws nothing). Masks are taken not to
// overlap; where two do, a masked sprite shows twice there.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Cloneable<SpriteMask> {
public:
    SpriteMask() = default;
    explicit SpriteMask(SpritePtr s) : sprite(std::move(s)) {}
    SpriteMask(const SpriteMask& other) : Cloneable(other), sprite(other.sprite) {}
    ~SpriteMask() override;

    SpritePtr sprite;

    // The window's corners in world space (top-left, top-right, bottom-right,
    // bottom-left); false without a sprite.
    bool WorldCorners(Vec3 out[4]) const;

    // Enabled masks on active objects.
    static const std::vector<SpriteMask*>& all();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
