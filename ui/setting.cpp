/*
 * Loads a stored switch on waking, shows one of two objects for its state, and writes the state
 * back on every flip.
 */
#include "ui/setting.h"

#include "engine/prefs/prefs.h"
#include "ui/kit/menu_audio.h"

void Setting::Awake() {
    isOn = engine::Prefs::GetInt(settingName, 1) == 1;
    Show();
}

void Setting::ChangeSetting() {
    isOn = !isOn;
    Show();
    engine::Prefs::SetInt(settingName, isOn ? 1 : 0);
    MenuAudio::Sounds(isOn);
}

void Setting::Show() {
    if (engine::Object* o = on.get()) o->SetActive(isOn);
    if (engine::Object* o = off.get()) o->SetActive(!isOn);
}
