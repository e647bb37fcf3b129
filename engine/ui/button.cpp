/*
 * Sends clicks through Press, which invokes onClick only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

}  // namespace engine
