#pragma once
// Words for the engine's own overlays (ads, console, the store's questions),
// rendered with the shipped font into textures, and the layout and presses
// they share. Nothing is rendered where nothing is drawn.
#include <SDL.h>

#include <optional>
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

    // Overlays are laid out for a 540-wide portrait screen: output pixels per layout pixel.
    static float Unit();
    // A layout font size in output pixels.
    static int TextSize(float px);
    // Window coordinates to output pixels (they differ on high-density screens).
    static Vec2 WindowToOutput(int x, int y);
    // Where a left click or a finger came down, in output pixels; none for other events.
    static std::optional<Vec2> PressPoint(const SDL_Event& e);
};

}  // namespace engine
