#pragma once
// A warning panel: one message over the screen until the player closes it.
// The mode locks tell through it which story week opens a mode.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class SomethingWentWrong : public engine::Component {
public:
    engine::Handle<engine::Text> txtContent;

    // Writes the text and shows the panel (this component's object).
    void ShowWarning(const std::string& text);
    void Hide();
    bool isShown() const;

    // The panel as the menus lay it out over the whole parent, hidden: a veil
    // that closes it when tapped, a card with the message and an OK button.
    static SomethingWentWrong* Create(engine::Object* parent);
};
