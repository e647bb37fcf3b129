#pragma once
// A sprite: a rectangle of a texture with a pivot, drawn at 100 pixels per
// world unit unless it says otherwise.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                 // pixels in the texture, y down from its top
    Vec2 pivot{0.5f, 0.5f};    // 0..1 of the rect, y up from its bottom (may lie outside for trimmed frames)
    float pixelsPerUnit = 100;
    // Nine-slice borders in pixels (left, bottom, right, top) for UI images.
    float border[4] = {0, 0, 0, 0};
    // Trimmed frames: the untrimmed frame's size, and where the rect's top-left sits
    // inside it (pixels, y down). frameSize stays zero for frames that were not trimmed.
    Vec2 frameSize{0, 0};
    Vec2 frameOffset{0, 0};

    // The whole texture as one sprite.
    static std::shared_ptr<const Sprite> FromTexture(TexturePtr texture, std::string name = {});
    // Size in world units.
    Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    bool trimmed() const { return frameSize.x > 0 && frameSize.y > 0; }
    // The rect's corners in world units about the pivot (top-left, top-right,
    // bottom-right, bottom-left as drawn unflipped); flips mirror about the pivot.
    void LocalCorners(bool flipX, bool flipY, Vec3 out[4]) const {
        const float w = rect.w / pixelsPerUnit, h = rect.h / pixelsPerUnit;
        float left = -pivot.x * w, right = left + w;
        float bottom = -pivot.y * h, top = bottom + h;
        if (flipX) left = -left, right = -right;
        if (flipY) bottom = -bottom, top = -top;
        out[0] = {left, top, 0};
        out[1] = {right, top, 0};
        out[2] = {right, bottom, 0};
        out[3] = {left, bottom, 0};
    }
    // The rect as texture coordinates (0..1, v down). A fallback texture is shown
    // whole, so a sprite whose picture failed to load still reads as missing.
    Rect uvRect() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Something that shows one sprite at a time (a sprite renderer, a UI image);
// the animator sets frames through it.
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual void SetSprite(SpritePtr sprite) = 0;
    virtual SpritePtr GetSprite() const = 0;
};

}  // namespace engine
