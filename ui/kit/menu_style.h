#pragma once
// The look the song menus share (colours, fonts sizes, rounded panels and
// pill buttons) and the small builders that put them on screen. Positions are
// canvas units from the parent's top-left corner, y down.
#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class MenuStyle {
public:
    static const engine::Color kGold;
    static const engine::Color kPink;
    static const engine::Color kSky;
    static const engine::Color kMint;
    static const engine::Color kRed;
    static const engine::Color kInk;        // dark text on light pills
    static const engine::Color kCard;       // an unlocked song's card
    static const engine::Color kCardLocked;
    static const engine::Color kChip;       // small controls on a card
    static const engine::Color kFaded;      // secondary text

    // A rect whose top-left corner sits at r.x, r.y of the parent.
    static engine::RectTransform* Rect(engine::Object* parent, const std::string& name, engine::Rect r);
    // The same, anchored to the parent's top-right corner (r.x is the distance from the right edge).
    static engine::RectTransform* RectFromRight(engine::Object* parent, const std::string& name, engine::Rect r);
    static engine::Text* Label(engine::Object* parent, const std::string& name, engine::Rect r, int size,
                               engine::Color color, bool bold = false);
    // A rounded panel that slices to the rect.
    static engine::Image* Panel(engine::Object* parent, const std::string& name, engine::Rect r, engine::Color color,
                                int radius = 16);
    // A rounded button with a centred label (the label is the object's child "Label").
    static engine::Button* PillButton(engine::Object* parent, const std::string& name, engine::Rect r,
                                      const std::string& label, engine::Color fill, engine::Color textColor,
                                      int fontSize = 22);
    // A drawn padlock that fits the rect.
    static engine::Object* LockIcon(engine::Object* parent, const std::string& name, engine::Rect r,
                                    engine::Color color);
    // The text of a button made by PillButton.
    static engine::Text* ButtonLabel(engine::Button* button);
};
