/*
 * Adapts the shared UiStyle builders to the menus' convention of plain rects measured from a
 * parent's corner. Each builder turns its rect into a Placing and hands the creation on, then
 * adjusts what the menus want different, such as text overflow. LockIcon is composed from Panel
 * pieces instead of a picture.
 */
#include "ui/kit/menu_style.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using engine::Color;

engine::RectTransform* MenuStyle::Rect(engine::Object* parent, const std::string& name, engine::Rect r) {
    return Place(parent, name, Placing::TopLeft(r));
}

engine::RectTransform* MenuStyle::RectFromRight(engine::Object* parent, const std::string& name, engine::Rect r) {
    return Place(parent, name, Placing::TopRight(r));
}

engine::Text* MenuStyle::Label(engine::Object* parent, const std::string& name, engine::Rect r, int size, Color color,
                               bool bold) {
    // The text starts empty for the caller to fill; horizontal overflow lets words wider than the
    // rect run past it instead of wrapping.
    engine::Text* t = AddText(Rect(parent, name, r)->object(), "", size, color, engine::Alignment::Left, bold);
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    return t;
}

engine::Image* MenuStyle::Panel(engine::Object* parent, const std::string& name, engine::Rect r, Color color,
                                int radius) {
    return UiStyle::Panel(parent, name, Placing::TopLeft(r), color, radius);
}

engine::Button* MenuStyle::PillButton(engine::Object* parent, const std::string& name, engine::Rect r,
                                      const std::string& label, Color fill, Color textColor, int fontSize) {
    // Half the shorter side rounds the ends fully: 200 by 64 gives a radius of 32.
    engine::Button* button = UiStyle::PillButton(parent, name, Placing::TopLeft(r), fill,
                                                 static_cast<int>(std::min(r.h, r.w) / 2), label, fontSize, textColor);
    ButtonLabel(button)->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    return button;
}

engine::Object* MenuStyle::LockIcon(engine::Object* parent, const std::string& name, engine::Rect r, Color color) {
    engine::RectTransform* root = Rect(parent, name, r);
    // A shackle of three bars over a rounded body.
    const float bar = std::max(2.0f, r.w * 0.16f);
    // Coordinates are relative to the icon's own rect. At 40 by 50 the bars are 6.4 thick, the top
    // one spans x 8 to 32, and the side ones reach down to 25. The body starts at 21, so the 4
    // units of overlap leave no gap.
    const engine::Rect parts[] = {
        {r.w * 0.2f, 0, r.w * 0.6f, bar},
        {r.w * 0.2f, 0, bar, r.h * 0.5f},
        {r.w * 0.8f - bar, 0, bar, r.h * 0.5f},
        {0, r.h * 0.42f, r.w, r.h * 0.58f},
    };
    int i = 0;
    for (const engine::Rect& part : parts) {
        engine::Image* piece = Panel(root->object(), "Part" + std::to_string(i++), part, color, 3);
        // The pieces are decoration, so they let touches through to whatever lies beneath.
        piece->raycastTarget = false;
    }
    return root->object();
}
