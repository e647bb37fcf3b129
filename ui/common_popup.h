#pragma once
// The shared message box: a title, a message and one button. Stand-in: the
// one-button form the level's failures use; the popups come with the menus.
// Scenes that have one publish it as `ins`.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class CommonPopup : public engine::Component {
public:
    static inline engine::Handle<CommonPopup> ins;

    std::string title;
    std::string message;
    std::string buttonText;
    std::function<void()> buttonAction;
    bool shown = false;

    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins.get() == this) ins.reset();
    }
    void Show(const std::string& title, const std::string& message, const std::string& buttonText,
              std::function<void()> action);
    void Hide() { shown = false; }
    // The button: its action runs; the popup stays up.
    void Click();
};
