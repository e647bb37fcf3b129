/*
 * Makes UI pieces by layering small steps: Place or Fill creates the rect, the Add functions put a
 * picture or words on an existing object, and Panel, RoundedButton and PillButton chain these. The
 * makers hand back a component, and its object() leads to the next step.
 */
#include "ui/kit/ui_style.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/shape_sprites.h"

engine::RectTransform* UiStyle::Place(engine::Object* parent, const std::string& name, const Placing& placing) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // With both anchors on one point the rect does not stretch with its parent, so sizeDelta is
    // its actual size. TopLeft({20, 30, 100, 40}) ends as a 100 by 40 rect, 20 right of and 30
    // below the parent's corner.
    rt->anchorMin = rt->anchorMax = placing.anchor;
    rt->pivot = placing.pivot;
    rt->anchoredPosition = placing.position;
    rt->sizeDelta = placing.size;
    return rt;
}

engine::RectTransform* UiStyle::Fill(engine::Object* parent, const std::string& name, float left, float top,
                                     float right, float bottom) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->Stretch(left, top, right, bottom);
    return rt;
}

engine::Text* UiStyle::AddText(engine::Object* object, const std::string& words, int fontSize, engine::Color color,
                               engine::Alignment alignment, bool bold) {
    auto* t = object->AddComponent<engine::Text>();
    t->text = words;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->alignment = alignment;
    // Words can lie over a button, so they must not take the touch meant for what is beneath.
    t->raycastTarget = false;
    return t;
}

engine::Text* UiStyle::FillText(engine::Object* parent, const std::string& name, const std::string& words,
                                int fontSize, engine::Color color, engine::Alignment alignment, bool bold) {
    return AddText(Fill(parent, name)->object(), words, fontSize, color, alignment, bold);
}

engine::Image* UiStyle::AddRounded(engine::Object* object, int radius, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::RoundedPanel(radius));
    // Slicing keeps the corners at their radius while the middle stretches to the rect.
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

engine::Image* UiStyle::Panel(engine::Object* parent, const std::string& name, const Placing& placing,
                              engine::Color color, int radius) {
    return AddRounded(Place(parent, name, placing)->object(), radius, color);
}

engine::Image* UiStyle::AddGradient(engine::Object* object, engine::Color top, engine::Color bottom) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::VerticalGradient(top, bottom));
    return image;
}

engine::Button* UiStyle::RoundedButton(engine::Object* parent, const std::string& name, const Placing& placing,
                                       engine::Color fill, int radius) {
    // The button shares the panel's object, so its words can be a child of it.
    return Panel(parent, name, placing, fill, radius)->object()->AddComponent<engine::Button>();
}

engine::Button* UiStyle::PillButton(engine::Object* parent, const std::string& name, const Placing& placing,
                                    engine::Color fill, int radius, const std::string& words, int fontSize,
                                    engine::Color textColor, bool bold) {
    engine::Button* button = RoundedButton(parent, name, placing, fill, radius);
    // The child's name is the key ButtonLabel searches by; both must change together.
    FillText(button->object(), "Label", words, fontSize, textColor, engine::Alignment::Center, bold);
    return button;
}

engine::Text* UiStyle::ButtonLabel(engine::Button* button) {
    // A null button, or one without a "Label" child, such as RoundedButton makes, gives null.
    engine::Object* label = button ? button->object()->Find("Label") : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}
