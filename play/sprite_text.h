#pragma once
// A line of text standing in the world, drawn through the sprite renderer on
// its object: the words are drawn into a picture when they change, and the
// renderer's colour fades or tints them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
}

class SpriteText : public engine::Cloneable<SpriteText> {
public:
    int pixelSize = 40;
    engine::Color fill = engine::Color::White();
    engine::Color outline = engine::Color::FromRGBA8(28, 14, 44);
    int outlinePixels = 3;

    const std::string& text() const { return text_; }
    // Draws the words again only when they or the fill changed.
    void SetText(const std::string& text);
    void SetText(const std::string& text, engine::Color fill);
    // The renderer's alpha: 0 transparent, 1 opaque.
    void SetAlpha(float alpha);
    float alpha() const;

    engine::SpriteRenderer* renderer() const;
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Redraw();
    std::string text_;
    std::string drawnText_;
    engine::Color drawnFill_{};
    bool drawn_ = false;
    engine::Handle<engine::SpriteRenderer> renderer_;
};
