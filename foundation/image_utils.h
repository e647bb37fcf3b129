#pragma once
// Fitting UI images to the pictures they show.
namespace engine {
class Image;
}

class ImageUtils {
public:
    // Keeps the image's width and makes its height width x sprite height / sprite
    // width, so the picture shows unstretched. Nothing changes without a sprite
    // or with a sprite of zero width. The lists call it FitToSprite.
    static void FitHeightToSprite(engine::Image* image);
};
