#pragma once
// The player's settings and the panel that changes them. Every setting is read
// fresh from the preferences on each access, so level play and the other
// screens ask here directly; the panel writes through the same calls. A switch
// is stored as 1 or 0 and reads as on above 0; an absent key is its default.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class CheckBoxAnimation;

enum class SettingSwitch {
    SfxOn,
    BgMusicOn,
    Vibration,
    DisplayOpNote,
    ShowRating,
    ShowCombo,
    ShowNoteSplash,
    FlashLightEnable,
    ShowFPS,
    ShowSongLength,
    ShowHUD,
    GunSFXOn,
};

class SettingController : public engine::Component {
public:
    struct SwitchRow {
        SettingSwitch setting;
        const char* key;
        const char* label;  // on the panel
        bool defaultOn;
    };
    // The frame counter is for whoever measures: on in a debug build, else only when switched on.
#ifdef NDEBUG
    static constexpr bool kFrameCounterByDefault = false;
#else
    static constexpr bool kFrameCounterByDefault = true;
#endif
    // Every other switch defaults to on.
    static constexpr std::array<SwitchRow, 12> kSwitches{{
        {SettingSwitch::SfxOn, "isSfxOn", "Sound effects", true},
        {SettingSwitch::BgMusicOn, "isBgMusicOn", "Music", true},
        {SettingSwitch::Vibration, "isVibration", "Vibration", true},
        {SettingSwitch::DisplayOpNote, "isDisplayOpNote", "Opponent notes", true},
        {SettingSwitch::ShowRating, "is_show_rating", "Hit ratings", true},
        {SettingSwitch::ShowCombo, "is_show_combo", "Combo", true},
        {SettingSwitch::ShowNoteSplash, "is_show_note_splash", "Note splashes", true},
        {SettingSwitch::FlashLightEnable, "IsFlashLightEnable", "Flashing lights", true},
        {SettingSwitch::ShowFPS, "is_show_fps", "Frame counter", kFrameCounterByDefault},
        {SettingSwitch::ShowSongLength, "is_show_song_length", "Song length", true},
        {SettingSwitch::ShowHUD, "is_show_hud", "HUD", true},
        {SettingSwitch::GunSFXOn, "isGunSFXOn", "Gun sounds", true},
    }};
    static constexpr const char* kTimeNoteDelayKey = "timeNoteDelay";
    static constexpr const char* kPlayerSensitivityKey = "player_sensitivity";
    static constexpr const char* kCurrentNoteDirectionKey = "currentNoteDirection";
    // The ball-hop mode's own steering default.
    static constexpr float kDefaultPlayerSensitivity = 2.7f;
    static constexpr float kDelayStepMs = 50;
    static constexpr float kMinSensitivity = 0.5f;
    static constexpr float kMaxSensitivity = 10;

    static const SwitchRow& RowOf(SettingSwitch setting);
    static bool Get(SettingSwitch setting);
    // Written at once, saved with the store.
    static void Set(SettingSwitch setting, bool on);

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

    // The player's note delay in milliseconds (0); it may go below 0.
    static float timeNoteDelay();
    static void SetTimeNoteDelay(float ms);
    // The ball's steering factor (2.7).
    static float PlayerSensitivity();
    static void SetPlayerSensitivity(float value);
    // 0 falling notes, 1 rising notes (the global default).
    static int CurrentNoteDirection();
    static void SetCurrentNoteDirection(int direction);

    // One step up or down, kept within 0.5 and 10 at one decimal.
    static float StepSensitivity(float current, bool up);
    // The shortest text that reads back as the value ("2.8", "-50").
    static std::string FormatNumber(float value);

    // Switches vibration on or off as stored; the home scene runs it at start.
    static void ApplySetting();

    // The panel.
    std::array<engine::Handle<CheckBoxAnimation>, 12> checkBoxes;  // in kSwitches order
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
    void ShowDelay();
    void ShowSensitivity();
    void ShowNoteDirection();

    bool refreshed_ = false;
};
