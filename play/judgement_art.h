#pragma once
// The pictures of the judgement texts, drawn by the game itself from its font
// until painted ones arrive: the four rating words and the ten combo digits,
// each a bold word in its colour with a dark outline, made once and shared.
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "play/touched_state.h"

class JudgementArt {
public:
    static constexpr float kPixelsPerUnit = 100;

    // "PERFECT!", "GOOD", "COOL", "BAD", each in its own colour.
    static engine::SpritePtr Rating(TouchedState state);
    // A digit 0..9; null outside that.
    static engine::SpritePtr Digit(int digit);
    // Any text in the same style; null when the font cannot draw it.
    static engine::SpritePtr Outlined(std::string_view text, int pixelSize, engine::Color fill, engine::Color outline,
                                      int outlinePixels);
    // The colour each rating word is drawn in.
    static engine::Color RatingColor(TouchedState state);
};
