/*
 * Builds sprites for words and digits by drawing the text twice with SDL_ttf, a thicker outline
 * picture below and the fill on top, and turning the result into a texture. Outlined does the
 * drawing; Rating and Digit look up a fixed style and keep what it returns in function-level
 * tables, so callers share one sprite. A drawing that came back null is tried again on the next
 * call.
 */
#include "play/judgement_art.h"

#include <SDL_ttf.h>

#include <array>
#include <string>

#include "engine/ui/font.h"

namespace {

const engine::Color kOutline = engine::Color::FromRGBA8(28, 14, 44);

// Channels are clamped before the cast, since a float outside the range of Uint8 has no defined
// result. The added half rounds to nearest: 0.5 gives 128.
SDL_Color ToSdl(engine::Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

engine::Color JudgementArt::RatingColor(TouchedState state) {
    switch (state) {
        case TouchedState::PERFECT: return engine::Color::FromRGBA8(255, 214, 64);
        case TouchedState::GOOD: return engine::Color::FromRGBA8(110, 232, 140);
        case TouchedState::COOL: return engine::Color::FromRGBA8(112, 200, 255);
        case TouchedState::BAD: return engine::Color::FromRGBA8(240, 96, 110);
    }
    // Reached for a value outside the four ratings; white leaves no caller without a colour.
    return engine::Color::White();
}

engine::SpritePtr JudgementArt::Outlined(std::string_view text, int pixelSize, engine::Color fill,
                                         engine::Color outline, int outlinePixels) {
    if (text.empty()) return nullptr;
    TTF_Font* font = engine::Font::Get(pixelSize, true);
    if (!font) return nullptr;
    const std::string words(text);
    SDL_Surface* inner = TTF_RenderUTF8_Blended(font, words.c_str(), ToSdl(fill));
    if (!inner) return nullptr;
    // The font is shared: the outline is set for this one drawing only.
    TTF_SetFontOutline(font, outlinePixels);
    SDL_Surface* outer = TTF_RenderUTF8_Blended(font, words.c_str(), ToSdl(outline));
    TTF_SetFontOutline(font, 0);
    if (!outer) return engine::Sprite::FromTexture(engine::Texture::FromSurface(inner, words), words);
    // The outline grows the picture by outlinePixels on every side, so the fill starts that far
    // in: a rating word, with 4, is laid at (4, 4).
    SDL_Rect at{outlinePixels, outlinePixels, inner->w, inner->h};
    SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(inner, nullptr, outer, &at);
    SDL_FreeSurface(inner);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = words;
    sprite->texture = engine::Texture::FromSurface(outer, "judgement:" + words);
    if (!sprite->texture) return nullptr;
    sprite->rect = {0, 0, static_cast<float>(sprite->texture->width()), static_cast<float>(sprite->texture->height())};
    // Sets the world size: a texture 250 pixels wide stands 2.5 units wide.
    sprite->pixelsPerUnit = kPixelsPerUnit;
    return sprite;
}

engine::SpritePtr JudgementArt::Rating(TouchedState state) {
    static std::array<engine::SpritePtr, 4> made;
    const int index = static_cast<int>(state);
    // The state's number indexes both the cache and the words, so kWords must keep the order of
    // the enum.
    if (index < 0 || index > 3) return nullptr;
    static constexpr const char* kWords[] = {"PERFECT!", "GOOD", "COOL", "BAD"};
    if (!made[index] || !made[index]->texture)
        made[index] = Outlined(kWords[index], 46, RatingColor(state), kOutline, 4);
    return made[index];
}

engine::SpritePtr JudgementArt::Digit(int digit) {
    static std::array<engine::SpritePtr, 10> made;
    if (digit < 0 || digit > 9) return nullptr;
    if (!made[digit]) made[digit] = Outlined(std::to_string(digit), 38, engine::Color::White(), kOutline, 3);
    return made[digit];
}
