/*
 * Stores what the latest Show asked for and toggles the popup's object; the popup that woke last
 * is the one callers reach through ins.
 */
#include "ui/common_popup.h"

void CommonPopup::Awake() { ins = this; }

void CommonPopup::OnDestroy() {
    // A newer popup may already hold ins, so only the current holder clears it.
    if (ins.get() == this) ins.reset();
}

void CommonPopup::Show(std::string titleText, std::string messageText, std::string button,
                       std::function<void()> action, bool closeOnTouchOut) {
    title = std::move(titleText);
    message = std::move(messageText);
    buttonText = std::move(button);
    onButton = std::move(action);
    closeWhenTouchOut = closeOnTouchOut;
    object()->SetActive(true);
}

void CommonPopup::Hide() { object()->SetActive(false); }

void CommonPopup::PressButton() {
    // Runs a copy, so an action that calls Show can replace onButton while it is still running.
    if (auto action = onButton) action();
}
