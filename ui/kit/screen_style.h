#pragma once
// The screens' shared look: the palette and the few pieces every screen is
// built from (anchored rects, labels, rounded panels, pill buttons), so the
// home, mode, week and character screens read as one game.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"
#include "ui/kit/ui_style.h"

namespace engine {
class ScrollRect;
}

class ScreenStyle : public UiStyle {
public:
    static constexpr engine::Color kMint = engine::Color::FromRGBA8(99, 214, 191);
    static constexpr engine::Color kViolet = engine::Color::FromRGBA8(124, 92, 230);
    static constexpr engine::Color kInk = engine::Color::FromRGBA8(30, 22, 58);  // dark panel fill

    // A rect whose anchors sit at one point of the parent, its centre position away.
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
    // A clipped vertical scroll view over the whole of `area` (drags and the wheel anywhere on it); its
    // content, full width, grows down from the top as the caller sizes it.
    static engine::ScrollRect* VerticalScroll(engine::RectTransform* area);
    static engine::Button* PillButton(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, const std::string& words,
                                      engine::Color color, int fontSize = 26);
};
