#pragma once
// A sprite (or plain colour when there is none) drawn into its rect:
// simple (stretched), sliced (nine-slice by the sprite's borders) or filled
// (a part of it, by fillAmount, horizontally, vertically or round a clock).
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic>, public ISpriteTarget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: Left/Right for horizontal, Bottom/Top for
    // vertical, any of the four (the edge's middle) for radial.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Simple and filled images keep the sprite's shape, shrunk about the pivot.
    bool preserveAspect = false;

    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }
    SpritePtr GetSprite() const override { return sprite_; }
    // The rect takes the sprite's size (100 pixels per unit is one canvas unit a pixel).
    void SetNativeSize();

    void Draw(float alpha) override;

private:
    SpritePtr sprite_;
};

}  // namespace engine
