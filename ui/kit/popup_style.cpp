/*
 * Builds the parts of a popup from shared UiStyle pieces: a veil button, a rimmed panel, and the
 * text and buttons that go on it. AddBox centres what AddPanel makes, while the title, message and
 * button helpers place their rects from the box's top edge. Texts start empty, so the caller fills
 * them in, and nothing is kept here between calls.
 */
#include "ui/kit/popup_style.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// Children of a box hang from its top edge.
UiStyle::Placing FromTop(float top, engine::Vec2 size) { return UiStyle::Placing::At({0.5f, 0}, {0, top}, size); }

}  // namespace

engine::Button* PopupStyle::AddVeil(engine::Object* parent) {
    engine::RectTransform* veil = Fill(parent, "TouchOutside");
    auto* image = veil->object()->AddComponent<engine::Image>();
    image->color = kVeil;
    auto* button = veil->object()->AddComponent<engine::Button>();
    // The veil's colour stays fixed, since the button has no state transition to tint it.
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
    AddRounded(box->object(), 28, WithAlpha(kPink, 0.85f));
    // The dark face is inset by 3 on each side, so the pink shape beneath shows as a rim. The face
    // passes touches by, leaving the outer shape to take them.
    AddRounded(Fill(box->object(), "Face", 3, 3, 3, 3)->object(), 26, kPanel)->raycastTarget = false;
    return box;
}

engine::Text* PopupStyle::AddTitle(engine::Object* box, float top, float width) {
    return AddText(Place(box, "Title", FromTop(top, {width, 44}))->object(), "", 32, kGold, engine::Alignment::Center,
                   true);
}

engine::Text* PopupStyle::AddMessage(engine::Object* box, float top, float width) {
    engine::Text* text = AddText(Place(box, "Message", FromTop(top, {width, 64}))->object(), "", 24,
                                 engine::Color(1, 1, 1, 0.92f), engine::Alignment::Top);
    // The rect is 64 high; longer words run on below it instead of being cut.
    text->verticalOverflow = engine::Text::VerticalOverflow::Overflow;
    return text;
}

engine::Button* PopupStyle::AddButton(engine::Object* box, const std::string& name, bool primary,
                                      engine::Text** label) {
    // Each button starts at offset 0 from the top, so two of them overlap until the caller moves
    // them.
    engine::Button* button =
        RoundedButton(box, name, FromTop(0, {240, 64}), primary ? kPink : engine::Color(1, 1, 1, 0.16f), 22);
    engine::Text* text = AddText(Fill(button->object(), "Text", 8, 4, 8, 4)->object(), "", 24, engine::Color::White(),
                                 engine::Alignment::Center, true);
    // A caller that doesn't need the label may pass null.
    if (label) *label = text;
    return button;
}
