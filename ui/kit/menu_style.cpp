#include "ui/kit/menu_style.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/shape_sprites.h"

using engine::Color;

const Color MenuStyle::kGold = Color::FromRGBA8(255, 210, 74);
const Color MenuStyle::kPink = Color::FromRGBA8(255, 111, 168);
const Color MenuStyle::kSky = Color::FromRGBA8(127, 227, 255);
const Color MenuStyle::kMint = Color::FromRGBA8(110, 232, 160);
const Color MenuStyle::kRed = Color::FromRGBA8(255, 96, 96);
const Color MenuStyle::kInk = Color::FromRGBA8(30, 20, 56);
const Color MenuStyle::kCard = Color::FromRGBA8(58, 44, 112);
const Color MenuStyle::kCardLocked = Color::FromRGBA8(38, 34, 62);
const Color MenuStyle::kChip = Color::FromRGBA8(84, 68, 150);
const Color MenuStyle::kFaded = Color(1, 1, 1, 0.6f);

engine::RectTransform* MenuStyle::Rect(engine::Object* parent, const std::string& name, engine::Rect r) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
    return rt;
}

engine::RectTransform* MenuStyle::RectFromRight(engine::Object* parent, const std::string& name, engine::Rect r) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
    rt->anchoredPosition = {-r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
    return rt;
}

engine::Text* MenuStyle::Label(engine::Object* parent, const std::string& name, engine::Rect r, int size, Color color,
                               bool bold) {
    engine::Text* t = Rect(parent, name, r)->object()->AddComponent<engine::Text>();
    t->fontSize = size;
    t->color = color;
    t->bold = bold;
    t->alignment = engine::Alignment::Left;
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    t->raycastTarget = false;
    return t;
}

engine::Image* MenuStyle::Panel(engine::Object* parent, const std::string& name, engine::Rect r, Color color,
                                int radius) {
    engine::Image* img = Rect(parent, name, r)->object()->AddComponent<engine::Image>();
    img->SetSprite(ShapeSprites::RoundedPanel(radius));
    img->type = engine::Image::Type::Sliced;
    img->color = color;
    return img;
}

engine::Button* MenuStyle::PillButton(engine::Object* parent, const std::string& name, engine::Rect r,
                                      const std::string& label, Color fill, Color textColor, int fontSize) {
    engine::Image* bg = Panel(parent, name, r, fill, static_cast<int>(std::min(r.h, r.w) / 2));
    auto* button = bg->object()->AddComponent<engine::Button>();
    engine::RectTransform* textRect = engine::RectTransform::Create("Label", bg->object());
    textRect->Stretch();
    auto* t = textRect->object()->AddComponent<engine::Text>();
    t->text = label;
    t->fontSize = fontSize;
    t->bold = true;
    t->color = textColor;
    t->alignment = engine::Alignment::Center;
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    t->raycastTarget = false;
    return button;
}

engine::Text* MenuStyle::ButtonLabel(engine::Button* button) {
    if (!button) return nullptr;
    engine::Object* label = button->object()->Find("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Object* MenuStyle::LockIcon(engine::Object* parent, const std::string& name, engine::Rect r, Color color) {
    engine::RectTransform* root = Rect(parent, name, r);
    // A shackle of three bars over a rounded body.
    const float bar = std::max(2.0f, r.w * 0.16f);
    const engine::Rect parts[] = {
        {r.w * 0.2f, 0, r.w * 0.6f, bar},
        {r.w * 0.2f, 0, bar, r.h * 0.5f},
        {r.w * 0.8f - bar, 0, bar, r.h * 0.5f},
        {0, r.h * 0.42f, r.w, r.h * 0.58f},
    };
    int i = 0;
    for (const engine::Rect& part : parts) {
        engine::Image* piece = Panel(root->object(), "Part" + std::to_string(i++), part, color, 3);
        piece->raycastTarget = false;
    }
    return root->object();
}
