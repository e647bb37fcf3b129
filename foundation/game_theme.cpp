/*
 * Applies a theme by starting tweens that carry the registered layers, road materials and platform
 * materials to shades of one colour. SetTheme records the index and colour first, and RandomTheme
 * then relies on that index to avoid drawing the same theme again. Layers go through SetColor,
 * which handles whichever visual components an object has.
 */
#include "foundation/game_theme.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/random_util.h"

namespace {

constexpr GameColor Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Eases the colour of a component, which the tween checks is still there.
template <class C>
void EaseColor(C* target, engine::Color to, float seconds) {
    if (!target) return;
    // The callbacks hold a handle, so an object destroyed during the tween reads as white and is
    // no longer written.
    engine::Handle<C> handle(target);
    engine::Tweens::To(
        target, [handle] { return handle ? handle->color : engine::Color::White(); },
        [handle](engine::Color c) {
            if (C* t = handle.get()) t->color = c;
        },
        to, seconds);
}

void EaseMaterial(const std::shared_ptr<engine::Material>& material, const char* property, engine::Color to,
                  float seconds) {
    if (!material) return;
    // The tween gets no target here, and a weak pointer keeps it from extending the material's
    // life. The property pointer is stored as is, so the text must outlive the tween; the class
    // constants do.
    std::weak_ptr<engine::Material> weak = material;
    engine::Tweens::To(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetColor(property) : engine::Color::White();
        },
        [weak, property](engine::Color c) {
            if (auto m = weak.lock()) m->SetColor(property, c);
        },
        to, seconds);
}

}  // namespace

const std::array<GameColor, 4> GameTheme::kThemeColors{Rgb(33, 111, 106), Rgb(93, 35, 222), Rgb(4, 64, 255),
                                                       Rgb(179, 39, 57)};

engine::Color GameTheme::GetColor(const GameColor& c, float alpha) {
    return {c.r, c.g, c.b, alpha < 0 || std::isnan(alpha) ? c.a : alpha};
}

void GameTheme::SetTheme(int index) {
    if (index < 0 || index >= static_cast<int>(kThemeColors.size())) {
        engine::Log::Error("There is no theme " + std::to_string(index));
        return;
    }
    currentTheme = index;
    const GameColor c = kThemeColors[static_cast<size_t>(index)];
    currentGameColor = c;
    for (const auto& layer : bgList)
        if (engine::Object* o = layer.get()) SetColor(o, GetColor(c, c.a));
    for (const auto& road : roadShaderList) EaseMaterial(road, kRoadTint, GetColor(c, roadAlpha), tweenTime);
    for (const auto& platform : platformShaderList)
        EaseMaterial(platform, kPlatformColor, GetColor(c.Brightened(platformColorFactor), c.a), tweenTime);
}

void GameTheme::RandomTheme() {
    const int count = static_cast<int>(kThemeColors.size());
    // Draws again until the index differs, which needs at least two themes to end.
    int next = currentTheme;
    while (next == currentTheme) next = RandomUtil::Range(0, count);
    SetTheme(next);
}

void GameTheme::SetColor(engine::Object* object, engine::Color color) {
    if (!object) return;
    EaseColor(object->GetComponent<engine::Image>(), color, tweenTime);
    EaseColor(object->GetComponent<engine::Text>(), color, tweenTime);
    EaseColor(object->GetComponent<engine::SpriteRenderer>(), color, tweenTime);
    if (auto* particles = object->GetComponent<engine::ParticleEmitter>()) {
        std::uniform_real_distribution<float> t(0, 1);
        // One draw serves all four channels, so the result lies on the line to opaque white: with
        // k 0.5, a red of 0.2 becomes 0.6.
        const float k = t(RandomUtil::Shared());
        particles->startColor = {color.r + (1 - color.r) * k, color.g + (1 - color.g) * k,
                                 color.b + (1 - color.b) * k, color.a + (1 - color.a) * k};
    }
}
