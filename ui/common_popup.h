#pragma once
// The shared message popup: a title, a message and one button. Stand-in: it
// keeps what it was asked to show and shows or hides its object; the drawn
// popup with its four buttons comes with the menus.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class CommonPopup : public engine::Component {
public:
    // The scene's popup; absent until one wakes (callers test it).
    static inline engine::Handle<CommonPopup> ins;

    std::string title;
    std::string message;
    std::string buttonText;
    std::function<void()> onButton;
    bool closeWhenTouchOut = false;

    void Show(std::string titleText, std::string messageText, std::string button, std::function<void()> action,
              bool closeOnTouchOut);
    void Hide();
    // The button as the player presses it.
    void PressButton();

    void Awake() override;
    void OnDestroy() override;
};
