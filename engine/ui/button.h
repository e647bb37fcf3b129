#pragma once
// A pressable control: a click (or Enter while focused) invokes onClick.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Clicks it as a player would (nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEvent& e) override;
    void OnSubmit() override { Press(); }
};

}  // namespace engine
