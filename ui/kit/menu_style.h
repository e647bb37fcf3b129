#pragma once
// The look the song menus share (colours, fonts sizes, rounded panels and
// pill buttons) and the small builders that put them on screen. Positions are
// canvas units from the parent's top-left corner, y down.
#include <string>

#include "engine/core/math.h"
#include "ui/kit/ui_style.h"

class MenuStyle : public UiStyle {
public:
    static constexpr engine::Color kMint = engine::Color::FromRGBA8(110, 232, 160);
    static constexpr engine::Color kRed = engine::Color::FromRGBA8(255, 96, 96);
    static constexpr engine::Color kInk = engine::Color::FromRGBA8(30, 20, 56);      // dark text on light pills
    static constexpr engine::Color kCard = engine::Color::FromRGBA8(58, 44, 112);    // an unlocked song's card
    static constexpr engine::Color kCardLocked = engine::Color::FromRGBA8(38, 34, 62);
    static constexpr engine::Color kChip = engine::Color::FromRGBA8(84, 68, 150);    // small controls on a card
    static constexpr engine::Color kFaded = engine::Color(1, 1, 1, 0.6f);             // secondary text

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
};
