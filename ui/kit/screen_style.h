#pragma once
// The screens' shared look: the palette and the few pieces every screen is
// built from (anchored rects, labels, rounded panels, pill buttons), so the
// home, mode, week and character screens read as one game.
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

class ScreenStyle {
public:
    static const engine::Color kGold;
    static const engine::Color kPink;
    static const engine::Color kSky;
    static const engine::Color kMint;
    static const engine::Color kViolet;
    static const engine::Color kInk;        // dark panel fill
    static const engine::Color kNight;      // background top
    static const engine::Color kDeepNight;  // background bottom

    // A rect whose anchors and pivot sit at one point of the parent.
    static engine::RectTransform* Place(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 position, engine::Vec2 size);
    // The screen's gradient filling the parent.
    static engine::Image* Backdrop(engine::Object* parent);
    // A label filling its own new rect.
    static engine::Text* Label(engine::Object* parent, const std::string& name, const std::string& words,
                               int fontSize, engine::Color color, engine::Alignment alignment = engine::Alignment::Center,
                               bool bold = false);
    // A label filling the parent.
    static engine::Text* FillLabel(engine::Object* parent, const std::string& words, int fontSize,
                                   engine::Color color, bool bold = false);
    // A rounded, sliced panel on the rect's object.
    static engine::Image* Panel(engine::Object* object, engine::Color color, int radius = 18);
    // A rounded button with a centred label child named "Label".
    static engine::Button* PillButton(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, const std::string& words,
                                      engine::Color color, int fontSize = 26);
    // The label a PillButton made.
    static engine::Text* ButtonLabel(engine::Button* button);
};
