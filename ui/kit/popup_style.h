#pragma once
// The look the game's boxes share (message box, quit box, dialogue box): a
// dark veil over the scene, a deep violet panel with a pink rim, a gold
// title, soft white words and rounded buttons, the first one pink.
#include <string>

#include "engine/core/math.h"
#include "ui/kit/ui_style.h"

class PopupStyle : public UiStyle {
public:
    static constexpr engine::Color kPanel = engine::Color::FromRGBA8(38, 26, 74);
    static constexpr engine::Color kVeil = engine::Color(0.02f, 0.01f, 0.06f, 0.72f);

    // A full-screen button behind the box: the touch outside it.
    static engine::Button* AddVeil(engine::Object* parent);
    // The rimmed panel alone, left for the caller to place.
    static engine::RectTransform* AddPanel(engine::Object* parent, const std::string& name);
    // A panel at the centre of its parent, drawn over the veil; children are
    // placed from its top edge down.
    static engine::RectTransform* AddBox(engine::Object* parent, engine::Vec2 size);
    static engine::Text* AddTitle(engine::Object* box, float top, float width);
    static engine::Text* AddMessage(engine::Object* box, float top, float width);
    // A button placed from the box's top; its label is handed back.
    static engine::Button* AddButton(engine::Object* box, const std::string& name, bool primary,
                                     engine::Text** label);
};
