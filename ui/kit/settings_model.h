#pragma once
// The player's settings as they are stored: each key, its default and how it
// reads, read fresh from the preferences on every call so level play and the
// menus ask here directly. One rule for writing: a change is saved at once,
// so no setting is lost when the app is killed. A switch keeps one fact:
// most are 1 or 0 under their own key (on above 0); the sound-effect and
// music switches are the audio service's own volumes (on above 0), which is
// what the player hears. The settings panel (SettingController) draws its
// rows from kSwitches and adds what a change does.
#include <array>
#include <cstddef>

#include "foundation/audio_prefs_keys.h"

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

// One switch as it is stored and shown.
struct SettingSwitchRow {
    SettingSwitch setting;
    const char* key;
    const char* label;  // on the panel
    bool defaultOn;
    // Above 0: the key is a volume, this level when on and 0 when off.
    float onLevel = 0;
    // Where earlier builds kept the switch as 1 or 0 beside the volume; read while the volume is unset.
    const char* oldKey = nullptr;
};

class SettingsModel {
public:
    using Switch = SettingSwitchRow;
    // The frame counter is for whoever measures: on in a debug build, else only when switched on.
#ifdef NDEBUG
    static constexpr bool kFrameCounterByDefault = false;
#else
    static constexpr bool kFrameCounterByDefault = true;
#endif
    // In SettingSwitch order; every other switch defaults to on.
    static constexpr std::array<Switch, 12> kSwitches{{
        {SettingSwitch::SfxOn, AudioPrefsKeys::SFX_VOLUME_KEY, "Sound effects", true, AudioPrefsKeys::DEFAULT_VOLUME_VALUE,
         "isSfxOn"},
        {SettingSwitch::BgMusicOn, AudioPrefsKeys::MUSIC_VOLUME_KEY, "Music", true, AudioPrefsKeys::DEFAULT_MUSIC_VALUE,
         "isBgMusicOn"},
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
    static constexpr float kMinSensitivity = 0.5f;
    static constexpr float kMaxSensitivity = 10;

    static const Switch& RowOf(SettingSwitch setting) { return kSwitches[static_cast<size_t>(setting)]; }
    static bool Get(SettingSwitch setting);
    static void Set(SettingSwitch setting, bool on);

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

    // A switch that earlier builds kept under its old key gets its one fact from it, once,
    // so the audio service plays it as the player left it.
    static void CarryOldKeys();
};
