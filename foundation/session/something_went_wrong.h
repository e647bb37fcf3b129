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
    // The message; a line of dashes in it is drawn as a line: the words before
    // it go here, the words after it into txtDetail under the drawn rule.
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Text> txtDetail;
    engine::Handle<engine::Object> rule;

    // Writes the text and shows the panel (this component's object).
    void ShowWarning(const std::string& text);
    void Hide();
    bool isShown() const;
    // The message as it was given.
    const std::string& message() const { return message_; }

    // The words before and after the first line made of dashes alone; no rule: all before.
    struct Split {
        std::string before, after;
        bool ruled = false;
    };
    static Split SplitAtRule(const std::string& text);

    // The panel as the menus lay it out over the whole parent, hidden: a veil
    // that closes it when tapped, a card with the message and an OK button.
    static SomethingWentWrong* Create(engine::Object* parent);

private:
    std::string message_;
};
