// The player's settings: keys and defaults, how stored values read, what each
// panel control writes and changes, and the plain on/off switch.
#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/services/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "music/audio/audio_manager2.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/check_box_animation.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/setting_controller.h"
#include "ui/kit/settings_model.h"
#include "ui/setting.h"

using engine::Prefs;

// Starts each test from default constants and with no audio callbacks set, and offers a settings
// panel on a canvas of its own.
class SettingsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MenuAudio::Reset();
        GameConstants::ResetToDefaults();
    }
    void TearDown() override {
        // The callbacks are static and some tests set ones that refer to their local variables, so
        // they must be dropped before the next test.
        MenuAudio::Reset();
        EngineTest::TearDown();
    }
    SettingController* Panel() {
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        return SettingController::CreatePanel(canvas->object());
    }
};

TEST_F(SettingsTest, AFreshInstallReadsEverySettingAtItsDefault) {
    // The frame counter is off for players; a debug build shows it.
#ifdef NDEBUG
    constexpr bool kFrameCounter = false;
#else
    constexpr bool kFrameCounter = true;
#endif
    // One row per switch: the reader, the key it should read and its answer when nothing is
    // stored.
    struct Case {
        bool (*read)();
        const char* key;
        bool byDefault;
        bool volume = false;  // kept as the audio service's volume, not as 1 or 0
    } switches[] = {
        {SettingController::isSfxOn, "SFX_VOLUME_KEY", true, true},
        {SettingController::isBgMusicOn, "MUSIC_VOLUME_KEY", true, true},
        {SettingController::isVibration, "isVibration", true},
        {SettingController::isDisplayOpNote, "isDisplayOpNote", true},
        {SettingController::IsShowRating, "is_show_rating", true},
        {SettingController::IsShowCombo, "is_show_combo", true},
        {SettingController::IsShowNoteSplash, "is_show_note_splash", true},
        {SettingController::isFlashLightEnable, "IsFlashLightEnable", true},
        {SettingController::IsShowFPS, "is_show_fps", kFrameCounter},
        {SettingController::IsShowSongLength, "is_show_song_length", true},
        {SettingController::IsShowHUD, "is_show_hud", true},
        {SettingController::IsGunSFXOn, "isGunSFXOn", true},
    };
    // Each round turns one setting away from its default, checks that the others have not moved,
    // then deletes the key so the next round starts from defaults again.
    for (const Case& c : switches) {
        EXPECT_EQ(c.read(), c.byDefault) << c.key;
        // Each reads its own key: turning it over there turns only that one over.
        if (c.volume) {
            // A volume has no 1 or 0 to flip: silence stands for off, and 0.5 is a level that
            // counts as on.
            Prefs::SetFloat(c.key, c.byDefault ? 0.0f : 0.5f);
        } else {
            Prefs::SetInt(c.key, c.byDefault ? 0 : 1);
        }
        EXPECT_EQ(c.read(), !c.byDefault) << c.key;
        // Comparing key pointers is enough to leave out the row itself, since both come from the
        // same table.
        for (const Case& other : switches)
            if (other.key != c.key) {
                EXPECT_EQ(other.read(), other.byDefault) << other.key << " after " << c.key;
            }
        Prefs::DeleteKey(c.key);
    }
    EXPECT_EQ(SettingController::timeNoteDelay(), 0);
    EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), 2.7f);
    EXPECT_EQ(SettingController::CurrentNoteDirection(), 0);
    // A negative delay is a valid value and has to come back unchanged.
    Prefs::SetFloat("timeNoteDelay", -25);
    Prefs::SetFloat("player_sensitivity", 4.5f);
    Prefs::SetInt("currentNoteDirection", 1);
    EXPECT_EQ(SettingController::timeNoteDelay(), -25);
    EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), 4.5f);
    EXPECT_EQ(SettingController::CurrentNoteDirection(), 1);
}

TEST_F(SettingsTest, ASwitchIsOnAboveZeroAndStoresOneOrZero) {
    struct Case {
        // Anything above zero reads as on, so a stored 2 is on and -1 is off.
        int stored;
        bool on;
    } cases[] = {{1, true}, {2, true}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        Prefs::SetInt("is_show_combo", c.stored);
        EXPECT_EQ(SettingController::IsShowCombo(), c.on) << c.stored;
    }
    SettingController::Set(SettingSwitch::ShowCombo, true);
    // The fallback -9 is never written, so a missing key cannot pass for a stored 1 or 0.
    EXPECT_EQ(Prefs::GetInt("is_show_combo", -9), 1);
    SettingController::Set(SettingSwitch::ShowCombo, false);
    EXPECT_EQ(Prefs::GetInt("is_show_combo", -9), 0);
}

// Runs the four combinations of the HUD switch and a part's own switch; only 1 with 1 may show the
// part.
TEST_F(SettingsTest, TurningTheHudOffHidesTheFourHudParts) {
    struct Case {
        bool (*status)();
        const char* key;
    } cases[] = {
        {SettingController::IsShowRatingStatus, "is_show_rating"},
        {SettingController::IsShowComboStatus, "is_show_combo"},
        {SettingController::IsShowSongLengthStatus, "is_show_song_length"},
        {SettingController::IsShowFPSStatus, "is_show_fps"},
    };
    for (const Case& c : cases)
        for (int hud : {1, 0})
            for (int own : {1, 0}) {
                Prefs::SetInt("is_show_hud", hud);
                Prefs::SetInt(c.key, own);
                EXPECT_EQ(c.status(), hud == 1 && own == 1) << c.key << " hud " << hud << " own " << own;
            }
}

TEST_F(SettingsTest, EachSwitchHandlerFlipsItsSettingAndDoesItsPart) {
    std::vector<std::string> heard;
    // Both callbacks write into the local list above and stay set until TearDown resets them.
    MenuAudio::effectOn = [&](bool on) { heard.push_back(std::string("effects ") + (on ? "on" : "off")); };
    MenuAudio::musicOn = [&](bool on) { heard.push_back(std::string("music ") + (on ? "on" : "off")); };
    SettingController* panel = Panel();
    struct Case {
        // A pointer to the handler that a click on the panel's switch would run, called below
        // without going through the button.
        void (SettingController::*click)();
        SettingSwitch setting;
        const char* heardOff;  // what the audio service hears when it goes off
    } cases[] = {
        {&SettingController::OnSfxClick, SettingSwitch::SfxOn, "effects off"},
        {&SettingController::OnBgMusicClick, SettingSwitch::BgMusicOn, "music off"},
        {&SettingController::OnVibrationClick, SettingSwitch::Vibration, nullptr},
        {&SettingController::OnDisPlayOpNoteClick, SettingSwitch::DisplayOpNote, nullptr},
        {&SettingController::OnShowRatingClick, SettingSwitch::ShowRating, nullptr},
        {&SettingController::OnShowComboClick, SettingSwitch::ShowCombo, nullptr},
        {&SettingController::OnShowNoteSplashClick, SettingSwitch::ShowNoteSplash, nullptr},
        {&SettingController::OnShowFlashLightClick, SettingSwitch::FlashLightEnable, nullptr},
        {&SettingController::OnShowFPSClick, SettingSwitch::ShowFPS, nullptr},
        {&SettingController::OnShowSongLengthClick, SettingSwitch::ShowSongLength, nullptr},
        {&SettingController::OnShowHUDClick, SettingSwitch::ShowHUD, nullptr},
        {&SettingController::OnGunSFXClick, SettingSwitch::GunSFXOn, nullptr},
    };
    // Each switch is clicked twice, over and back, so one case leaves the haptics and the setting
    // as the next expects them.
    for (const Case& c : cases) {
        const char* key = SettingsModel::RowOf(c.setting).key;
        // From its default (on, but for the frame counter), one click turns it over.
        const bool start = SettingsModel::RowOf(c.setting).defaultOn;
        // Emptied before the first click, whose sound is the only one checked.
        heard.clear();
        (panel->*c.click)();
        // Nothing was stored before the click, so the key can only be there because the handler
        // wrote it, even though its value may equal some default elsewhere.
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(SettingController::Get(c.setting), !start) << key;
        if (c.heardOff) {
            EXPECT_EQ(heard, std::vector<std::string>{c.heardOff}) << key;
        } else {
            EXPECT_TRUE(heard.empty()) << key;
        }
        if (c.setting == SettingSwitch::Vibration) {
            // The switch must reach the haptics service right away, without waiting for the
            // settings to be applied at the next start.
            EXPECT_FALSE(engine::Haptics::Get().enabled());
        }
        // Every change is saved at once, so none is lost when the app is killed.
        EXPECT_FALSE(Prefs::HasUnsavedChanges()) << key;
        (panel->*c.click)();
        EXPECT_EQ(SettingController::Get(c.setting), start) << key;
        if (c.setting == SettingSwitch::Vibration) {
            EXPECT_TRUE(engine::Haptics::Get().enabled());
        }
    }
}

// The bounds are 0.5 and 10. A step that would pass one stops on it: 9.95 plus 0.1 gives 10, and
// two minuses from 0.6 give 0.5.
TEST_F(SettingsTest, SensitivityStepsByATenthWithinItsBounds) {
    struct Case {
        float from;
        std::vector<bool> presses;  // true is plus
        float to;
        // One decimal is shown, but a whole number has none: 10 reads "10".
        const char* text;
    } cases[] = {
        {2.7f, {true}, 2.8f, "2.8"},
        {9.95f, {true}, 10, "10"},
        {10, {true}, 10, "10"},
        {0.6f, {false}, 0.5f, "0.5"},
        {0.6f, {false, false}, 0.5f, "0.5"},
        {0.5f, {false}, 0.5f, "0.5"},
        {2.7f, {true, true, true, false}, 2.9f, "2.9"},
    };
    SettingController* panel = Panel();
    for (const Case& c : cases) {
        // Stored behind the panel's back, so the handlers have to start from the stored value and
        // not from what the panel last showed.
        SettingController::SetPlayerSensitivity(c.from);
        for (bool plus : c.presses) {
            if (plus)
                panel->OnAddLumboePlayerSensitivity();
            else
                panel->OnMinusLumboPlayerSensitivity();
        }
        EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), c.to) << c.from;
        EXPECT_EQ(panel->txtLumboPlayerSensitivity->text, c.text) << c.from;
        EXPECT_FALSE(Prefs::HasUnsavedChanges());
    }
}

TEST_F(SettingsTest, TheNoteDelayMovesByFiftyWithNoBound) {
    SettingController* panel = Panel();
    panel->OnMinusDelayTime();
    EXPECT_EQ(SettingController::timeNoteDelay(), -50);
    EXPECT_EQ(panel->txtDelayTime->text, "-50ms");
    // From -50, three steps up give 100; the thirty steps down after that give 100 - 1500 = -1400,
    // with no stop on the way.
    for (int i = 0; i < 3; ++i) panel->OnAddDelayTime();
    EXPECT_EQ(panel->txtDelayTime->text, "100ms");
    for (int i = 0; i < 30; ++i) panel->OnMinusDelayTime();
    EXPECT_EQ(panel->txtDelayTime->text, "-1400ms");
}

TEST_F(SettingsTest, TheNoteDirectionSwitchesBetweenFallingAndRising) {
    struct Case {
        // A stray 5 goes to 1 just as 0 does, so one click brings an odd value back into range.
        int stored, after;
    } cases[] = {{0, 1}, {1, 0}, {5, 1}};
    SettingController* panel = Panel();
    for (const Case& c : cases) {
        SettingController::SetCurrentNoteDirection(c.stored);
        panel->OnNoteDirectionClick();
        EXPECT_EQ(SettingController::CurrentNoteDirection(), c.after) << c.stored;
        EXPECT_EQ(panel->txtNoteDirection->text, c.after == 1 ? "Rising" : "Falling");
        EXPECT_FALSE(Prefs::HasUnsavedChanges());
    }
}

TEST_F(SettingsTest, ThePanelShowsTheStoredSettingsAndItsSwitchesWriteThem) {
    // This is the older music key. No music volume is stored, so this 0 alone makes the switch
    // read as off.
    Prefs::SetInt("isBgMusicOn", 0);
    // Stored before the panel is built, because the panel must pick the values up as it is
    // created.
    Prefs::SetFloat("timeNoteDelay", 150);
    SettingController* panel = Panel();
    Step();
    for (const SettingsModel::Switch& row : SettingsModel::kSwitches) {
        // The boxes are indexed by the value of the setting, so the enum's values must stay within
        // the array and agree with its order.
        CheckBoxAnimation* box = panel->checkBoxes[static_cast<size_t>(row.setting)].get();
        ASSERT_NE(box, nullptr);
        // The music switch as an earlier build kept it.
        const bool on = row.setting == SettingSwitch::ShowFPS ? SettingController::kFrameCounterByDefault
                                                              : row.setting != SettingSwitch::BgMusicOn;
        EXPECT_EQ(box->isEnable, on) << row.key;
        EXPECT_NE(panel->object()->Find(row.label), nullptr) << "a row of its own";
        // A box shows its state by two objects, of which exactly one is active.
        EXPECT_EQ(box->enable->activeSelf(), on);
        EXPECT_EQ(box->disable->activeSelf(), !on);
    }
    EXPECT_EQ(panel->txtDelayTime->text, "150ms");
    EXPECT_EQ(panel->txtLumboPlayerSensitivity->text, "2.7");
    EXPECT_EQ(panel->txtNoteDirection->text, "Falling");

    // A click on a switch moves the box and the stored value together.
    CheckBoxAnimation* music = panel->checkBoxes[1].get();
    music->object()->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(music->isEnable);
    EXPECT_TRUE(music->enable->activeSelf());
    EXPECT_TRUE(SettingController::isBgMusicOn());
    // There was no earlier volume to return to, so switching on brings in the default one.
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), AudioManager2::DEFAULT_MUSIC_VALUE) << "what the player hears";
    panel->checkBoxes[0]->object()->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(panel->checkBoxes[0]->isEnable);
    EXPECT_FALSE(SettingController::isSfxOn());
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0);
    // The click changed the volume only; the older key must not be created beside it.
    EXPECT_FALSE(Prefs::HasKey("isSfxOn")) << "one fact per switch";
}

// A sound switch has no value of its own: it is on when its volume is above zero. The older key
// counts only while no volume is stored, so 0.5 with an old 0 reads as on, and no volume with an
// old 0 reads as off.
TEST_F(SettingsTest, TheSoundSwitchesAreTheVolumesThePlayerHears) {
    struct Case {
        const char* name;
        float volume;        // below 0: unset
        int old;             // what an earlier build kept beside it; below 0: nothing
        bool on;
        float heardAtStart;  // the volume once the settings are applied at start
    } cases[] = {
        {"fresh install", -1, -1, true, 0.5f},
        {"switched off", 0, -1, false, 0},
        {"a volume of its own", 0.8f, -1, true, 0.8f},
        {"switched off by an earlier build", -1, 0, false, 0},
        {"switched on by an earlier build", -1, 1, true, 0.5f},
        {"the volume wins over the old key", 0.5f, 0, true, 0.5f},
        {"both off", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes what the case before it stored, so that a value below 0 in the table really means
        // an absent key.
        Prefs::DeleteAll();
        if (c.volume >= 0) Prefs::SetFloat("SFX_VOLUME_KEY", c.volume);
        if (c.old >= 0) Prefs::SetInt("isSfxOn", c.old);
        // Saved here so that the check for unsaved changes further down sees only what
        // ApplySetting may leave behind.
        Prefs::Save();
        EXPECT_EQ(SettingController::isSfxOn(), c.on);
        SettingController::ApplySetting();
        // Asked again because applying the settings may store a volume, and that must not change
        // the answer.
        EXPECT_EQ(SettingController::isSfxOn(), c.on);
        EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), c.heardAtStart);
        EXPECT_FALSE(Prefs::HasUnsavedChanges());
        if (c.old >= 0) {
            // The older key is read but neither deleted nor rewritten, even where the volume
            // overrules it.
            EXPECT_EQ(Prefs::GetInt("isSfxOn", -9), c.old) << "nothing the player kept is thrown away";
        }
    }
    // The music switch keeps its volume the same way.
    Prefs::DeleteAll();
    Prefs::SetInt("isBgMusicOn", 0);
    EXPECT_FALSE(SettingController::isBgMusicOn());
    SettingController::ApplySetting();
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0);
    // Switching on from a volume of 0 has to bring back an audible level, and the default is the
    // one used.
    SettingController::Set(SettingSwitch::BgMusicOn, true);
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), AudioManager2::DEFAULT_MUSIC_VALUE);
    EXPECT_EQ(Prefs::GetInt("isBgMusicOn", -9), 0) << "the old key is only read";
}

TEST_F(SettingsTest, ApplyingTheSettingsSetsTheVibration) {
    // Written straight to the prefs, past the handlers, so the haptics can only learn of it
    // through ApplySetting. Both values are tried, so a service stuck on either one would be
    // caught.
    Prefs::SetInt("isVibration", 0);
    SettingController::ApplySetting();
    EXPECT_FALSE(engine::Haptics::Get().enabled());
    Prefs::SetInt("isVibration", 1);
    SettingController::ApplySetting();
    EXPECT_TRUE(engine::Haptics::Get().enabled());
}

// This switch is stricter than those of the settings panel: only 1 or an absent key is on, so a
// stored 2 reads as off here but as on there.
TEST_F(SettingsTest, APlainSwitchReadsOneAsOnAndMutesTheMusicGroupWhenOff) {
    struct Case {
        int stored;  // -1: absent
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        if (c.stored >= 0) {
            Prefs::SetInt("Sound", c.stored);
        } else {
            Prefs::DeleteKey("Sound");
        }
        engine::Object* holder = engine::Object::Create("Switch");
        engine::Object* on = engine::Object::Create("On", holder);
        engine::Object* off = engine::Object::Create("Off", holder);
        Setting* setting = nullptr;
        {
            // The name and both objects must be set before the component awakens at the end of the
            // scope, since that is when it reads the stored value and shows its state.
            engine::AwakeBatch batch;
            setting = holder->AddComponent<Setting>();
            setting->settingName = "Sound";
            setting->on = on;
            setting->off = off;
        }
        EXPECT_EQ(setting->isOn, c.on) << c.stored;
        EXPECT_EQ(on->activeSelf(), c.on);
        EXPECT_EQ(off->activeSelf(), !c.on);

        setting->ChangeSetting();
        // The change writes the opposite of the state as read, not of the raw number: a stored 2
        // reads as off and so becomes 1.
        EXPECT_EQ(Prefs::GetInt("Sound", -9), c.on ? 0 : 1);
        EXPECT_EQ(on->activeSelf(), !c.on);
        // Starts at 1, which is not the 0 dB expected of an open group, so a call that wrote
        // nothing would show.
        float dB = 1;
        ASSERT_TRUE(engine::Mixer::GetFloat("Music Volume", dB));
        // The state has just been turned over: a case that began on is now off and has to be
        // silent.
        EXPECT_FLOAT_EQ(dB, c.on ? engine::Mixer::kSilentDb : 0.0f) << c.stored;
    }
    // The audio service may take the music group over.
    std::vector<bool> heard;
    // With a callback set, Sounds hands it the value, and the list shows that it came through once
    // and unchanged.
    MenuAudio::sounds = [&](bool on) { heard.push_back(on); };
    MenuAudio::Sounds(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
}
