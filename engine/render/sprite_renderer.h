#pragma once
// Draws one sprite in the world at its transform: pivot from the sprite,
// rotation, scale, flips about the pivot, and a tint (color times the
// material's "_Color"). It may show only inside sprite masks.
#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteMaskInteraction {
    None,
    // Only the parts that fall inside a sprite mask show; with no mask, nothing.
    VisibleInsideMask,
    // Only the parts outside every sprite mask show; with no mask, all of it.
    VisibleOutsideMask,
};

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer2D>, public ISpriteTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }
    SpritePtr GetSprite() const override { return sprite_; }
    const SpritePtr& sprite() const { return sprite_; }

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The sprite's size in world units before the transform's scale.
    Vec2 size() const { return sprite_ ? sprite_->worldSize() : Vec2{}; }

    Bounds bounds() const override;
    Bounds Prepare() override;
    void Draw(const CameraView& view, SpriteBatch& batch) const override;

private:
    // Corners in the order of the sprite's own top-left, top-right, bottom-right, bottom-left.
    void WorldCorners(Vec3 out[4]) const;
    void DrawInsideMasks(const CameraView& view, SpriteBatch& batch, const Vec2 uvs[4], Color color) const;
    void DrawOutsideMasks(const CameraView& view, SpriteBatch& batch, const Vec2 uvs[4], Color color) const;

    SpritePtr sprite_;
    Vec3 corners_[4];
};

}  // namespace engine
