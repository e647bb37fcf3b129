#pragma once
// Words for the engine's own overlays (ads, console), rendered with the
// shipped font into textures. Nothing is rendered where nothing is drawn.
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class OverlayText {
public:
    enum class Align { Left, Center, Right };

    // White text at this pixel size, cached; null without a renderer, a font or any text.
    static TexturePtr Render(const std::string& text, int pixelSize);
    // Draws tinted text; `at` is the top of the line at its left, centre or right.
    static void Draw(const std::string& text, Vec2 at, int pixelSize, Color color, Align align = Align::Left);
    // Drops the cached textures and fonts.
    static void Shutdown();
};

}  // namespace engine
