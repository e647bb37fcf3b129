#pragma once
// A textured quad in the transform's local XY plane, centred on it and sized
// in world units; lay it down with a rotation for a track of tiles under a
// perspective camera. Subdivisions keep a steep quad's texture straight
// (the output maps textures without perspective correction).
#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace engine {

class QuadRenderer3D : public Cloneable<QuadRenderer3D, Renderer2D>, public ISpriteTarget {
public:
    QuadRenderer3D() = default;

    // Null draws plain colour.
    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }
    SpritePtr GetSprite() const override { return sprite_; }

    Vec2 size{1, 1};
    Color color = Color::White();
    // Cells along each side (1..64).
    int subdivisions = 1;

    Bounds bounds() const override;
    Bounds Prepare() override;
    void Draw(const CameraView& view, SpriteBatch& batch) const override;

private:
    void WorldCorners(Vec3 out[4]) const;

    SpritePtr sprite_;
    Vec3 corners_[4];
};

}  // namespace engine
