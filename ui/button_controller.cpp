/*
 * Hooks the menu click onto the button beside it in Awake, and does nothing if there is no button.
 */
#include "ui/button_controller.h"

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/haptics.h"
#include "engine/ui/button.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/setting_controller.h"

void ButtonController::Awake() {
    engine::Button* button = object()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a handle instead of this, so a click that comes after the controller is
    // gone finds null and is ignored.
    engine::Handle<ButtonController> self(this);
    // A scene listener: a screen that clears its run-time listeners keeps the click.
    button->onClick.AddSceneListener([self] {
        if (ButtonController* c = self.get()) c->OnClick();
    });
}

void ButtonController::OnClick() {
    MenuAudio::PlaySFX(kClickSound);
    if (SettingController::isVibration()) engine::Haptics::Get().Play(engine::HapticStyle::Medium);
}
