/*
 * Steps current_ through the option objects, shows the one it points at and reports each button
 * step through the callbacks. Awake fixes the count and wires the buttons, so a selection made
 * before it is refused, and options added later are not counted.
 */
#include "ui/custom_select_option_ui.h"

#include "engine/ui/button.h"

void CustomSelectOptionUI::Awake() {
    count_ = static_cast<int>(optionObjs.size());
    engine::Handle<CustomSelectOptionUI> self(this);
    auto next = [self] {
        if (CustomSelectOptionUI* ui = self.get()) ui->Next();
    };
    for (engine::Button* b : {btnNext.get(), btnSelection.get()})
        if (b) {
            // Earlier listeners go first, so one press makes one step.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(next);
        }
    if (engine::Button* b = btnPrevious.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (CustomSelectOptionUI* ui = self.get()) ui->Previous();
        });
    }
    // current_ is still -1 here, so index 0 passes as a change and the first option is shown.
    SetCurrentSelection(0);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
    if (index < 0 || index >= count_ || index == current_) return;
    current_ = index;
    ShowOnlyCurrent();
    RefreshButtons();
}

void CustomSelectOptionUI::Next() {
    // With no options there is nothing to step to.
    if (count_ == 0) return;
    if (!isCircleLoop && current_ >= count_ - 1) return;
    // With three options, 1 steps to 2, and 2 wraps to 0; the stop above keeps a non-looping
    // stepper from wrapping.
    current_ = current_ + 1 >= count_ ? 0 : current_ + 1;
    RefreshButtons();
    ShowOnlyCurrent();
    if (onNextAction) onNextAction(current_);
}

void CustomSelectOptionUI::Previous() {
    if (count_ == 0) return;
    if (!isCircleLoop && current_ <= 0) return;
    current_ = current_ - 1 < 0 ? count_ - 1 : current_ - 1;
    RefreshButtons();
    ShowOnlyCurrent();
    if (onPreviousAction) onPreviousAction(current_);
}

void CustomSelectOptionUI::ShowOnlyCurrent() {
    for (int i = 0; i < count_; ++i)
        if (engine::Object* o = optionObjs[static_cast<size_t>(i)].get()) o->SetActive(i == current_);
}

void CustomSelectOptionUI::RefreshButtons() {
    // A looping stepper has no end at which to hide a button.
    if (isCircleLoop) return;
    if (engine::Button* b = btnNext.get()) b->object()->SetActive(current_ < count_ - 1);
    if (engine::Button* b = btnPrevious.get()) b->object()->SetActive(current_ > 0);
}
