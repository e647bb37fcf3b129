#include "ui/common_popup.h"

#include <utility>

#include "engine/log/log.h"

void CommonPopup::Show(const std::string& t, const std::string& m, const std::string& b, std::function<void()> a) {
    title = t;
    message = m;
    buttonText = b;
    buttonAction = std::move(a);
    shown = true;
    engine::Log::Info("Popup " + title + ": " + message);
}

void CommonPopup::Click() {
    if (buttonAction) buttonAction();
}
