#pragma once
// The settings panel, and the calls level play and the menus read the
// player's settings through. What is stored, its defaults and when it is
// saved are the settings model's (ui/kit/settings_model.h); the panel draws one
// row per switch of the model's table, then the note-delay and sensitivity
// steppers and the note-direction button, and adds what a change does to
// the sound, the vibration and the texts.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "ui/kit/settings_model.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class CheckBoxAnimation;

class SettingController : public engine::Component {
public:
    static constexpr bool kFrameCounterByDefault = SettingsModel::kFrameCounterByDefault;
    static constexpr float kDelayStepMs = 50;

    static bool Get(SettingSwitch setting) { return SettingsModel::Get(setting); }
    static void Set(SettingSwitch setting, bool on) { SettingsModel::Set(setting, on); }

    static bool isSfxOn() { return Get(SettingSwitch::SfxOn); }
    static bool isBgMusicOn() { return Get(SettingSwitch::BgMusicOn); }
    static bool isVibration() { return Get(SettingSwitch::Vibration); }
    static bool isDisplayOpNote() { return Get(SettingSwitch::DisplayOpNote); }
    static bool IsShowRating() { return Get(SettingSwitch::ShowRating); }
    static bool IsShowCombo() { return Get(SettingSwitch::ShowCombo); }
    static bool IsShowNoteSplash() { return Get(SettingSwitch::ShowNoteSplash); }
    static bool isFlashLightEnable() { return Get(SettingSwitch::FlashLightEnable); }
    static bool IsShowFPS() { return Get(SettingSwitch::ShowFPS); }
    static bool IsShowSongLength() { return Get(SettingSwitch::ShowSongLength); }
    static bool IsShowHUD() { return Get(SettingSwitch::ShowHUD); }
    static bool IsGunSFXOn() { return Get(SettingSwitch::GunSFXOn); }
    // Turning the HUD off hides all four of these in play.
    static bool IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
    static bool IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }
    static bool IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
    static bool IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }

    static float timeNoteDelay() { return SettingsModel::timeNoteDelay(); }
    static void SetTimeNoteDelay(float ms) { SettingsModel::SetTimeNoteDelay(ms); }
    static float PlayerSensitivity() { return SettingsModel::PlayerSensitivity(); }
    static void SetPlayerSensitivity(float value) { SettingsModel::SetPlayerSensitivity(value); }
    static int CurrentNoteDirection() { return SettingsModel::CurrentNoteDirection(); }
    static void SetCurrentNoteDirection(int direction) { SettingsModel::SetCurrentNoteDirection(direction); }
    // The shortest text that reads back as the value ("2.8", "-50").
    static std::string FormatNumber(float value);

    // Switches vibration on or off as stored, after carrying over what older builds stored;
    // the home scene runs it at start.
    static void ApplySetting();

    // The panel.
    std::array<engine::Handle<CheckBoxAnimation>, SettingsModel::kSwitches.size()> checkBoxes;  // in SettingSwitch order
    engine::Handle<engine::Text> txtDelayTime;
    engine::Handle<engine::Text> txtLumboPlayerSensitivity;
    engine::Handle<engine::Text> txtNoteDirection;

    void OnSfxClick() { Flip(SettingSwitch::SfxOn); }
    void OnBgMusicClick() { Flip(SettingSwitch::BgMusicOn); }
    void OnVibrationClick() { Flip(SettingSwitch::Vibration); }
    void OnDisPlayOpNoteClick() { Flip(SettingSwitch::DisplayOpNote); }
    void OnShowRatingClick() { Flip(SettingSwitch::ShowRating); }
    void OnShowComboClick() { Flip(SettingSwitch::ShowCombo); }
    void OnShowNoteSplashClick() { Flip(SettingSwitch::ShowNoteSplash); }
    void OnShowFlashLightClick() { Flip(SettingSwitch::FlashLightEnable); }
    void OnShowFPSClick() { Flip(SettingSwitch::ShowFPS); }
    void OnShowSongLengthClick() { Flip(SettingSwitch::ShowSongLength); }
    void OnShowHUDClick() { Flip(SettingSwitch::ShowHUD); }
    void OnGunSFXClick() { Flip(SettingSwitch::GunSFXOn); }
    void OnAddDelayTime();
    void OnMinusDelayTime();
    void OnAddLumboePlayerSensitivity();
    void OnMinusLumboPlayerSensitivity();
    void OnNoteDirectionClick();

    // Check boxes and texts from the stored settings, without animation.
    void RefreshView();

    // The panel as the home scene lays it out, filling the parent.
    static SettingController* CreatePanel(engine::Object* parent);

    void OnEnable() override;

private:
    // The stored value turned over, then what the switch changes.
    void Flip(SettingSwitch setting);
    // A switch row of the panel.
    void AddSwitchRow(engine::Object* row, SettingSwitch setting);
    void ShowDelay();
    void ShowSensitivity();
    void ShowNoteDirection();

    bool refreshed_ = false;
};
