/*
 * Shows and hides a panel by jumping its rect to one of two marker positions; hiding leaves the
 * object active. The rect is looked up on the first enable, show or hide, whichever comes first,
 * so a popup can be moved before it was ever enabled.
 */
#include "ui/popup.h"

#include "engine/ui/rect_transform.h"

void Popup::OnCloned(const engine::CloneMap& map) {
    hidePos = map.Map(hidePos);
    showPos = map.Map(showPos);
    popup = map.Map(popup);
    rectTransform.reset();
    // Lets the copy run init for itself on its first enable.
    initialised_ = false;
}

void Popup::OnEnable() {
    if (initialised_) return;
    initialised_ = true;
    if (!popup) popup = object();
    init();
}

void Popup::init() {
    rectTransform = engine::RectTransform::Of(object());
    isShown = false;
}

void Popup::showPopup() {
    if (engine::Object* panel = popup.get(); panel && !panel->activeSelf()) panel->SetActive(true);
    if (!rectTransform) rectTransform = engine::RectTransform::Of(object());
    if (const engine::RectTransform* to = showPos.get()) MoveGuiElement(to->anchoredPosition.x, to->anchoredPosition.y);
    // Set last, because activating the panel may run init, which clears it.
    isShown = true;
}

void Popup::hidePopup() {
    if (!rectTransform) rectTransform = engine::RectTransform::Of(object());
    if (const engine::RectTransform* to = hidePos.get()) MoveGuiElement(to->anchoredPosition.x, to->anchoredPosition.y);
    isShown = false;
}

void Popup::MoveGuiElement(float x, float y) {
    if (engine::RectTransform* rect = rectTransform.get()) rect->anchoredPosition = {x, y};
}

engine::TaskHandle Popup::ReShow() { return StartTask(ReShowSteps()); }

engine::Task Popup::ReShowSteps() {
    hidePopup();
    co_await engine::WaitRealSeconds(kReShowSeconds);
    showPopup();
}
