#pragma once
// Pictures the menus draw for themselves until the artwork arrives: rounded
// panels that slice to any size, discs and rings, a background gradient and
// the spinning records of the loading screen. Each is drawn once, white where
// an image's colour should tint it.
#include "engine/core/math.h"
#include "engine/render/sprite.h"

class ShapeSprites {
public:
    // A white rounded square that slices: its borders are the corner radius.
    static engine::SpritePtr RoundedPanel(int radius);
    // A white filled circle.
    static engine::SpritePtr Disc(int diameter);
    // A white ring of the given thickness, fading round to a gap (a spinner).
    static engine::SpritePtr Ring(int diameter, int thickness);
    // A white ring of the given thickness, even all round (a frame).
    static engine::SpritePtr Circle(int diameter, int thickness);
    // From top colour to bottom colour; stretch it over a screen.
    static engine::SpritePtr VerticalGradient(engine::Color top, engine::Color bottom);
    // A white arrow pointing down: a head and a shaft (a hint at a lane).
    static engine::SpritePtr DownArrow(int size);
    // A white five-pointed star, point up, its rim a shade darker (the lucky star).
    static engine::SpritePtr Star(int size);
    // A white warning triangle with its mark cut out.
    static engine::SpritePtr WarningSign(int size);
    // A record with grooves and a coloured label, for the loading screen.
    static engine::SpritePtr Record(engine::Color label, engine::Color accent);
};
