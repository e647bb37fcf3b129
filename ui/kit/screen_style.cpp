#include "ui/kit/screen_style.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/shape_sprites.h"

const engine::Color ScreenStyle::kGold = engine::Color::FromRGBA8(255, 210, 74);
const engine::Color ScreenStyle::kPink = engine::Color::FromRGBA8(255, 111, 168);
const engine::Color ScreenStyle::kSky = engine::Color::FromRGBA8(127, 227, 255);
const engine::Color ScreenStyle::kMint = engine::Color::FromRGBA8(99, 214, 191);
const engine::Color ScreenStyle::kViolet = engine::Color::FromRGBA8(124, 92, 230);
const engine::Color ScreenStyle::kInk = engine::Color::FromRGBA8(30, 22, 58);
const engine::Color ScreenStyle::kNight = engine::Color::FromRGBA8(40, 26, 78);
const engine::Color ScreenStyle::kDeepNight = engine::Color::FromRGBA8(12, 10, 30);

engine::RectTransform* ScreenStyle::Place(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

engine::Image* ScreenStyle::Backdrop(engine::Object* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create("Backdrop", parent);
    rt->Stretch();
    auto* image = rt->object()->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::VerticalGradient(kNight, kDeepNight));
    return image;
}

engine::Text* ScreenStyle::FillLabel(engine::Object* parent, const std::string& words, int fontSize,
                                   engine::Color color, bool bold) {
    auto* t = parent->AddComponent<engine::Text>();
    t->text = words;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->alignment = engine::Alignment::Center;
    t->raycastTarget = false;
    return t;
}

engine::Text* ScreenStyle::Label(engine::Object* parent, const std::string& name, const std::string& words,
                               int fontSize, engine::Color color, engine::Alignment alignment, bool bold) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->Stretch();
    engine::Text* t = FillLabel(rt->object(), words, fontSize, color, bold);
    t->alignment = alignment;
    return t;
}

engine::Image* ScreenStyle::Panel(engine::Object* object, engine::Color color, int radius) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::RoundedPanel(radius));
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

engine::Button* ScreenStyle::PillButton(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, const std::string& words,
                                      engine::Color color, int fontSize) {
    engine::RectTransform* rt = Place(parent, name, anchor, position, size);
    Panel(rt->object(), color, static_cast<int>(size.y / 2 < 30 ? size.y / 2 : 30));
    auto* button = rt->object()->AddComponent<engine::Button>();
    Label(rt->object(), "Label", words, fontSize, engine::Color::White(), engine::Alignment::Center, true);
    return button;
}

engine::Text* ScreenStyle::ButtonLabel(engine::Button* button) {
    engine::Object* label = button ? button->object()->Find("Label") : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}
