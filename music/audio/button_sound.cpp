/*
 * Names the effect for each sound type and, from Start on, has every click of the object's button
 * play it through the audio manager.
 */
#include "music/audio/button_sound.h"

#include "engine/ui/button.h"
#include "music/audio/audio_manager2.h"

const char* ButtonSound::SoundName(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::se_bt_ok: return "se_bt_ok";
        case ButtonSoundType::se_bt_cancel: return "se_bt_cancel";
        case ButtonSoundType::se_bt: break;
    }
    return "se_bt";
}

void ButtonSound::Start() {
    engine::Button* button = object()->GetComponent<engine::Button>();
    if (!button) return;
    // A copy, so the click handler does not need this component.
    const ButtonSoundType type = buttonType;
    button->onClick.AddListener([type] { AudioManager2::Instance()->PlaySFX(SoundName(type)); });
}
