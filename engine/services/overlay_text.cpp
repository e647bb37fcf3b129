/*
 * Turns strings into cached white textures, draws them as tinted quads, and converts window and
 * touch positions to the same output pixels. Draw goes through Render, which looks in the cache
 * and then asks FontAt for a font of that size, opened on first use. Fonts, textures and the
 * started and broken flags live in one state object; Shutdown empties it, and the next Render can
 * start the library again.
 */
#include "engine/services/overlay_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

constexpr size_t kMaxCached = 64;
const char* const kFontPath = BEATDUEL_FONT_DIR "/DejaVuSans.ttf";

struct TextState {
    bool ttfStarted = false;
    // Set by the first failure to start the library or open a size; from then on FontAt refuses
    // every size, open ones too, until Shutdown clears it.
    bool fontBroken = false;
    std::map<int, TTF_Font*> fonts;
    std::map<std::pair<int, std::string>, TexturePtr> cache;
};

TextState& S() {
    static TextState s;
    return s;
}

TTF_Font* FontAt(int size) {
    auto& s = S();
    if (s.fontBroken) return nullptr;
    if (auto it = s.fonts.find(size); it != s.fonts.end()) return it->second;
    if (!s.ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text could not start: ") + TTF_GetError());
            s.fontBroken = true;
            return nullptr;
        }
        s.ttfStarted = true;
    }
    TTF_Font* font = TTF_OpenFont(kFontPath, size);
    if (!font) {
        // One line, then overlays go without words.
        Log::Error(std::string("Font could not be opened: ") + kFontPath + " (" + TTF_GetError() + ")");
        s.fontBroken = true;
        return nullptr;
    }
    s.fonts[size] = font;
    return font;
}

}  // namespace

TexturePtr OverlayText::Render(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0 || !Graphics::renderer()) return nullptr;
    auto& s = S();
    auto key = std::make_pair(pixelSize, text);
    // The cache is asked before the font, so lines already rendered still show once fontBroken is
    // set.
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    auto tex = Texture::FromSurface(surface, "text:" + text);
    if (!tex) return nullptr;
    // Countdowns make a new line every second; an overflowing cache simply starts over.
    if (s.cache.size() >= kMaxCached) s.cache.clear();
    s.cache[key] = tex;
    return tex;
}

void OverlayText::Draw(const std::string& text, Vec2 at, int pixelSize, Color color, Align align) {
    TexturePtr tex = Render(text, pixelSize);
    if (!tex) return;
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    float x = at.x;
    if (align == Align::Center) x -= w * 0.5f;
    if (align == Align::Right) x -= w;
    // Centring can land on half a pixel: a 75-wide line centred at 100 starts at 62.5 and is
    // floored to 62, which keeps the text on whole output pixels.
    x = std::floor(x);
    const float y = std::floor(at.y);
    Vertex q[4] = {{{x, y}, color, {0, 0}},
                   {{x + w, y}, color, {1, 0}},
                   {{x + w, y + h}, color, {1, 1}},
                   {{x, y + h}, color, {0, 1}}};
    Graphics::DrawQuad(tex.get(), q);
}

void OverlayText::Shutdown() {
    auto& s = S();
    s.cache.clear();
    // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : s.fonts) TTF_CloseFont(font);
    s.fonts.clear();
    if (s.ttfStarted) TTF_Quit();
    s.ttfStarted = false;
    s.fontBroken = false;
}

// A 1080-wide output gives 2; below a width of 135 the result stays at 0.25.
float OverlayText::Unit() { return std::max(0.25f, static_cast<float>(Graphics::width()) / 540.0f); }

// At unit 2 a size of 18 becomes 36; at 0.25 it would be 4.5, so it is raised to 8.
int OverlayText::TextSize(float px) { return std::max(8, static_cast<int>(std::lround(px * Unit()))); }

Vec2 OverlayText::WindowToOutput(int x, int y) {
    Vec2 p(static_cast<float>(x), static_cast<float>(y));
    if (SDL_Window* w = Graphics::window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            p.x *= static_cast<float>(Graphics::width()) / static_cast<float>(ww);
            p.y *= static_cast<float>(Graphics::height()) / static_cast<float>(wh);
        }
    }
    return p;
}

std::optional<Vec2> OverlayText::PressPoint(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches come as finger events too; their mouse copies would press twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return WindowToOutput(e.button.x, e.button.y);
        case SDL_FINGERDOWN:
            // Finger positions are fractions of the window, so they scale by the output size
            // directly, without WindowToOutput.
            return Vec2(e.tfinger.x * static_cast<float>(Graphics::width()),
                        e.tfinger.y * static_cast<float>(Graphics::height()));
        default: return std::nullopt;
    }
}

}  // namespace engine
