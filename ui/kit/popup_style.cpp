#include "ui/kit/popup_style.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/shape_sprites.h"

const engine::Color PopupStyle::kGold = engine::Color::FromRGBA8(255, 210, 74);
const engine::Color PopupStyle::kPink = engine::Color::FromRGBA8(255, 111, 168);
const engine::Color PopupStyle::kSky = engine::Color::FromRGBA8(127, 227, 255);
const engine::Color PopupStyle::kPanel = engine::Color::FromRGBA8(38, 26, 74);
const engine::Color PopupStyle::kVeil = engine::Color(0.02f, 0.01f, 0.06f, 0.72f);

namespace {

engine::RectTransform* FromTop(engine::Object* parent, const std::string& name, float top, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, top};
    rt->sizeDelta = size;
    return rt;
}

}  // namespace

engine::Button* PopupStyle::AddVeil(engine::Object* parent) {
    engine::RectTransform* veil = engine::RectTransform::Create("TouchOutside", parent);
    veil->Stretch();
    auto* image = veil->object()->AddComponent<engine::Image>();
    image->color = kVeil;
    auto* button = veil->object()->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    return button;
}

engine::RectTransform* PopupStyle::AddBox(engine::Object* parent, engine::Vec2 size) {
    engine::RectTransform* box = AddPanel(parent, "Box");
    box->anchorMin = box->anchorMax = box->pivot = {0.5f, 0.5f};
    box->sizeDelta = size;
    return box;
}

engine::RectTransform* PopupStyle::AddPanel(engine::Object* parent, const std::string& name) {
    engine::RectTransform* box = engine::RectTransform::Create(name, parent);
    auto* rim = box->object()->AddComponent<engine::Image>();
    rim->SetSprite(ShapeSprites::RoundedPanel(28));
    rim->type = engine::Image::Type::Sliced;
    rim->color = engine::Color(kPink.r, kPink.g, kPink.b, 0.85f);

    engine::RectTransform* face = engine::RectTransform::Create("Face", box->object());
    face->Stretch(3, 3, 3, 3);
    auto* faceImage = face->object()->AddComponent<engine::Image>();
    faceImage->SetSprite(ShapeSprites::RoundedPanel(26));
    faceImage->type = engine::Image::Type::Sliced;
    faceImage->color = kPanel;
    faceImage->raycastTarget = false;

    return box;
}

engine::Text* PopupStyle::AddTitle(engine::Object* box, float top, float width) {
    auto* text = FromTop(box, "Title", top, {width, 44})->object()->AddComponent<engine::Text>();
    text->fontSize = 32;
    text->bold = true;
    text->color = kGold;
    text->alignment = engine::Alignment::Center;
    text->raycastTarget = false;
    return text;
}

engine::Text* PopupStyle::AddMessage(engine::Object* box, float top, float width) {
    auto* text = FromTop(box, "Message", top, {width, 64})->object()->AddComponent<engine::Text>();
    text->fontSize = 24;
    text->color = engine::Color(1, 1, 1, 0.92f);
    text->alignment = engine::Alignment::Top;
    text->verticalOverflow = engine::Text::VerticalOverflow::Overflow;
    text->raycastTarget = false;
    return text;
}

engine::Button* PopupStyle::AddButton(engine::Object* box, const std::string& name, bool primary,
                                      engine::Text** label) {
    engine::RectTransform* rt = FromTop(box, name, 0, {240, 64});
    auto* image = rt->object()->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::RoundedPanel(22));
    image->type = engine::Image::Type::Sliced;
    image->color = primary ? kPink : engine::Color(1, 1, 1, 0.16f);
    auto* button = rt->object()->AddComponent<engine::Button>();

    engine::RectTransform* textRect = engine::RectTransform::Create("Text", rt->object());
    textRect->Stretch(8, 4, 8, 4);
    auto* text = textRect->object()->AddComponent<engine::Text>();
    text->fontSize = 24;
    text->bold = true;
    text->color = engine::Color::White();
    text->alignment = engine::Alignment::Center;
    text->raycastTarget = false;
    if (label) *label = text;
    return button;
}
