#pragma once
// The one kit every screen, menu, box and panel is built from: the colours
// they share and the makers of rects, texts, rounded panels and pill buttons.
// The makers take a placing rule, so each kit over it keeps its own way of
// saying where a thing goes (menus by top-left corner, screens by anchor
// point, boxes from their top edge). Layout space is canvas units, y down.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class UiStyle {
public:
    static constexpr engine::Color kGold = engine::Color::FromRGBA8(255, 210, 74);
    static constexpr engine::Color kPink = engine::Color::FromRGBA8(255, 111, 168);
    static constexpr engine::Color kSky = engine::Color::FromRGBA8(127, 227, 255);
    static constexpr engine::Color kNight = engine::Color::FromRGBA8(40, 26, 78);      // backdrop top
    static constexpr engine::Color kDeepNight = engine::Color::FromRGBA8(12, 10, 30);  // backdrop bottom

    // Where a new rect goes in its parent: both anchors at one point, the
    // rect's pivot at position from that point, at a fixed size.
    struct Placing {
        engine::Vec2 anchor;
        engine::Vec2 pivot;
        engine::Vec2 position;
        engine::Vec2 size;

        // The same point of the rect sits on the anchor point (a corner on a corner).
        static constexpr Placing At(engine::Vec2 point, engine::Vec2 position, engine::Vec2 size) {
            return {point, point, position, size};
        }
        // The rect's centre sits on the anchor point.
        static constexpr Placing Centred(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
            return {anchor, {0.5f, 0.5f}, position, size};
        }
        // Top-left corner r.x, r.y from the parent's top-left corner.
        static constexpr Placing TopLeft(engine::Rect r) { return At({0, 0}, {r.x, r.y}, {r.w, r.h}); }
        // Top-right corner r.x in from the parent's right edge, r.y down.
        static constexpr Placing TopRight(engine::Rect r) { return At({1, 0}, {-r.x, r.y}, {r.w, r.h}); }
    };

    static engine::RectTransform* Place(engine::Object* parent, const std::string& name, const Placing& placing);
    // A rect filling the parent, inset by the margins.
    static engine::RectTransform* Fill(engine::Object* parent, const std::string& name, float left = 0, float top = 0,
                                       float right = 0, float bottom = 0);

    // Words on the object itself; they take no touches.
    static engine::Text* AddText(engine::Object* object, const std::string& words, int fontSize, engine::Color color,
                                 engine::Alignment alignment = engine::Alignment::Center, bool bold = false);
    // Words on a new child filling the parent.
    static engine::Text* FillText(engine::Object* parent, const std::string& name, const std::string& words,
                                  int fontSize, engine::Color color,
                                  engine::Alignment alignment = engine::Alignment::Center, bool bold = false);

    // A rounded picture on the object that slices to its rect.
    static engine::Image* AddRounded(engine::Object* object, int radius, engine::Color color);
    // A placed rounded panel.
    static engine::Image* Panel(engine::Object* parent, const std::string& name, const Placing& placing,
                                engine::Color color, int radius);
    // The screen-filling vertical gradient on the object.
    static engine::Image* AddGradient(engine::Object* object, engine::Color top, engine::Color bottom);

    // A placed rounded panel that is a button, with no words.
    static engine::Button* RoundedButton(engine::Object* parent, const std::string& name, const Placing& placing,
                                         engine::Color fill, int radius);
    // The same with centred words on a child named "Label" that fills it.
    static engine::Button* PillButton(engine::Object* parent, const std::string& name, const Placing& placing,
                                      engine::Color fill, int radius, const std::string& words, int fontSize,
                                      engine::Color textColor, bool bold = true);
    // The words of a button made by PillButton.
    static engine::Text* ButtonLabel(engine::Button* button);

    // The colour at another alpha.
    static constexpr engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};
