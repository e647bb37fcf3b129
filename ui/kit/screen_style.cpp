/*
 * Wraps UiStyle's building blocks in the shorter calls that screens use, turning an anchor,
 * position and size into a centred placing and fixing choices such as the gradient's colours and
 * white pill labels. VerticalScroll is the one piece assembled here, from a mask, a touch surface
 * and an empty content rect. Nothing is stored; callers own the layout and the content's size.
 */
#include "ui/kit/screen_style.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

engine::RectTransform* ScreenStyle::Place(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 position, engine::Vec2 size) {
    // The qualifier is needed: this class's own Place hides the base one.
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
    // The radius is half the height, which rounds the ends fully, but stops at 30: a height of 48
    // gives 24, while 80 gives 30 and not 40.
    return UiStyle::PillButton(parent, name, Placing::Centred(anchor, position, size), color,
                               static_cast<int>(std::min(size.y / 2, 30.0f)), words, fontSize,
                               engine::Color::White());
}

engine::ScrollRect* ScreenStyle::VerticalScroll(engine::RectTransform* area) {
    area->object()->AddComponent<engine::RectMask>();
    auto* hit = area->object()->AddComponent<engine::Image>();
    // Fully transparent, it is there to catch drags on the gaps between items, not to be seen.
    hit->color = engine::Color(1, 1, 1, 0);
    auto* scroll = area->object()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = engine::RectTransform::Create("Content", area->object());
    content->anchorMin = {0, 0};
    // Both anchors sit on the top edge, y running downward, and span the full width. The height is
    // therefore sizeDelta.y alone, which is 0 until the caller sets it; nothing can scroll before
    // then.
    content->anchorMax = {1, 0};
    content->pivot = {0, 0};
    content->sizeDelta = {0, 0};
    scroll->content = content;
    scroll->scrollSensitivity = 60;
    return scroll;
}
