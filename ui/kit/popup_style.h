#pragma once
// The look the game's boxes share (message box, quit box, dialogue box): a
// dark veil over the scene, a deep violet panel with a pink rim, a gold
// title, soft white words and rounded buttons, the first one pink.
#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class PopupStyle {
public:
    static const engine::Color kGold;
    static const engine::Color kPink;
    static const engine::Color kSky;
    static const engine::Color kPanel;
    static const engine::Color kVeil;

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
