#include "ui/kit/screen_style.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform* ScreenStyle::Place(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 position, engine::Vec2 size) {
    return UiStyle::Place(parent, name, Placing::Centred(anchor, position, size));
}

engine::Image* ScreenStyle::Backdrop(engine::Object* parent) {
    return AddGradient(Fill(parent, "Backdrop")->object(), kNight, kDeepNight);
}

engine::Text* ScreenStyle::FillLabel(engine::Object* parent, const std::string& words, int fontSize,
                                   engine::Color color, bool bold) {
    return AddText(parent, words, fontSize, color, engine::Alignment::Center, bold);
}

engine::Text* ScreenStyle::Label(engine::Object* parent, const std::string& name, const std::string& words,
                               int fontSize, engine::Color color, engine::Alignment alignment, bool bold) {
    return FillText(parent, name, words, fontSize, color, alignment, bold);
}

engine::Image* ScreenStyle::Panel(engine::Object* object, engine::Color color, int radius) {
    return AddRounded(object, radius, color);
}

engine::Button* ScreenStyle::PillButton(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, const std::string& words,
                                      engine::Color color, int fontSize) {
    return UiStyle::PillButton(parent, name, Placing::Centred(anchor, position, size), color,
                               static_cast<int>(std::min(size.y / 2, 30.0f)), words, fontSize,
                               engine::Color::White());
}
