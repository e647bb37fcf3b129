/*
 * Lays out the settings panel in code and ties its controls to SettingsModel. A press reads the
 * stored value, stores the new one, then updates the sound, the haptics or the text that depends
 * on it; the panel keeps no copy of its own. CreatePanel adds the controller first and fills its
 * handles row by row, and the first OnEnable draws the stored values into them. The static getters
 * work without a panel.
 */
#include "ui/kit/setting_controller.h"

#include <charconv>

#include "engine/core/world.h"
#include "engine/services/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/check_box_animation.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/ui_style.h"

namespace {

using Placing = UiStyle::Placing;

const engine::Color kTrackOff = engine::Color::FromRGBA8(70, 66, 96);
const engine::Color kButton = engine::Color::FromRGBA8(62, 52, 110);

// Rows are spaced by kRowHeight but drawn 6 shorter, so a gap of 6 is left between neighbours. Row
// centres fall at 132, 184, 236 and so on.
constexpr float kRowTop = 132;
constexpr float kRowHeight = 52;
constexpr float kRowWidth = 470;

// A rect centred on a point of the panel's top edge, y down from it.
engine::RectTransform* TopRect(engine::Object* parent, const char* name, float y, engine::Vec2 size, float x = 0) {
    return UiStyle::Place(parent, name, Placing::Centred({0.5f, 0}, {x, y}, size));
}

// Right-aligned at the row's middle, x from its right edge (negative is inward).
Placing FromRight(float x, engine::Vec2 size) { return Placing::At({1, 0.5f}, {x, 0}, size); }

engine::Image* Pill(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size, engine::Color color) {
    // Half the height as radius gives round ends: 17 for the 34-high track, and 13 for the knob,
    // which makes it a circle.
    engine::Image* img =
        UiStyle::Panel(parent, name, Placing::Centred(anchor, {0, 0}, size), color, static_cast<int>(size.y / 2));
    img->raycastTarget = false;
    return img;
}

// A track with a knob, lit when on.
engine::Object* SwitchFace(engine::Object* parent, const char* name, bool on) {
    engine::RectTransform* face = UiStyle::Fill(parent, name);
    Pill(face->object(), "Track", {0.5f, 0.5f}, {68, 34}, on ? UiStyle::kPink : kTrackOff);
    auto* knob = Pill(face->object(), "Knob", {0.5f, 0.5f}, {26, 26}, engine::Color::White());
    // The track reaches 34 from its centre and the knob 13 from its own, so a shift of 17 leaves 4
    // between the knob and the track's end.
    engine::RectTransform::Of(knob->object())->anchoredPosition = {on ? 17.0f : -17.0f, 0};
    return face->object();
}

engine::Button* SmallButton(engine::Object* parent, const char* name, float x, engine::Vec2 size, const std::string& words) {
    return UiStyle::PillButton(parent, name, FromRight(x, size), kButton, 12, words, 24, engine::Color::White(), false);
}

// The rows under the switches that step a number, top to bottom.
struct StepperRow {
    const char* name;
    const char* label;
    // Pointers to members let one loop in CreatePanel build every stepper; a new row needs only a
    // table entry with its two handlers and its text.
    void (SettingController::*minus)();
    void (SettingController::*plus)();
    engine::Handle<engine::Text> SettingController::*value;
};
constexpr StepperRow kSteppers[] = {
    {"NoteDelay", "Note delay", &SettingController::OnMinusDelayTime, &SettingController::OnAddDelayTime,
     &SettingController::txtDelayTime},
    {"Sensitivity", "Ball sensitivity", &SettingController::OnMinusLumboPlayerSensitivity,
     &SettingController::OnAddLumboePlayerSensitivity, &SettingController::txtLumboPlayerSensitivity},
};

}  // namespace

std::string SettingController::FormatNumber(float value) {
    char buf[32];
    // A float's shortest form fits easily in 32 characters, so the error code isn't checked. The
    // result has no terminator, hence the string is built from the two pointers.
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

void SettingController::ApplySetting() {
    SettingsModel::CarryOldKeys();
    // Flip does the same when the player changes the switch; this covers the value already stored.
    engine::Haptics::Get().SetEnabled(isVibration());
}

void SettingController::Flip(SettingSwitch setting) {
    const bool on = !Get(setting);
    // Stored first, then passed on to whatever must react at once. Switches in the default case
    // are only stored, and take effect when their getter is next read.
    Set(setting, on);
    switch (setting) {
        case SettingSwitch::SfxOn: MenuAudio::EffectOn(on); break;
        case SettingSwitch::BgMusicOn: MenuAudio::MusicOn(on); break;
        case SettingSwitch::Vibration: engine::Haptics::Get().SetEnabled(on); break;
        default: break;
    }
}

void SettingController::OnAddDelayTime() {
    SetTimeNoteDelay(timeNoteDelay() + kDelayStepMs);
    ShowDelay();
}

void SettingController::OnMinusDelayTime() {
    // There is no lower limit here, and the delay may be negative: from 0 one press stores -50 and
    // shows "-50ms".
    SetTimeNoteDelay(timeNoteDelay() - kDelayStepMs);
    ShowDelay();
}

void SettingController::OnAddLumboePlayerSensitivity() {
    // The limits and the rounding are in StepSensitivity; the text is then read back from the
    // store.
    SetPlayerSensitivity(SettingsModel::StepSensitivity(PlayerSensitivity(), true));
    ShowSensitivity();
}

void SettingController::OnMinusLumboPlayerSensitivity() {
    SetPlayerSensitivity(SettingsModel::StepSensitivity(PlayerSensitivity(), false));
    ShowSensitivity();
}

void SettingController::OnNoteDirectionClick() {
    // Anything other than 1 counts as falling, so a press always leaves 1 or 0 stored.
    SetCurrentNoteDirection(CurrentNoteDirection() != 1 ? 1 : 0);
    ShowNoteDirection();
}

void SettingController::ShowDelay() {
    if (engine::Text* t = txtDelayTime.get()) t->text = FormatNumber(timeNoteDelay()) + "ms";
}

void SettingController::ShowSensitivity() {
    if (engine::Text* t = txtLumboPlayerSensitivity.get()) t->text = FormatNumber(PlayerSensitivity());
}

void SettingController::ShowNoteDirection() {
    if (engine::Text* t = txtNoteDirection.get()) t->text = CurrentNoteDirection() == 1 ? "Rising" : "Falling";
}

void SettingController::RefreshView() {
    // Boxes are looked up by the switch's enum value, and one that was never made or is gone is
    // skipped.
    for (const SettingsModel::Switch& row : SettingsModel::kSwitches)
        if (CheckBoxAnimation* box = checkBoxes[static_cast<size_t>(row.setting)].get()) box->Init(Get(row.setting));
    ShowDelay();
    ShowSensitivity();
    ShowNoteDirection();
}

void SettingController::OnEnable() {
    // Later enables leave the view alone, since each press updates its own control. Code that
    // changes settings elsewhere has to call RefreshView for an open panel to follow.
    if (refreshed_) return;
    refreshed_ = true;
    RefreshView();
}

void SettingController::AddSwitchRow(engine::Object* row, SettingSwitch setting) {
    engine::RectTransform* holder = UiStyle::Place(row, "Switch", FromRight(-14, {76, 40}));
    auto* hit = holder->object()->AddComponent<engine::Image>();
    // The pills of both faces ignore touches, so this invisible image makes the whole 76 by 40
    // holder the target.
    hit->color = engine::Color(1, 1, 1, 0);
    auto* box = holder->object()->AddComponent<CheckBoxAnimation>();
    box->enable = SwitchFace(holder->object(), "On", true);
    box->disable = SwitchFace(holder->object(), "Off", false);
    checkBoxes[static_cast<size_t>(setting)] = box;
    auto* button = holder->object()->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    button->onClick.AddSceneListener([box, this, setting] {
        // The box turns over from its own state and Flip from the stored one, so they agree only
        // if the box was last set from the store, as RefreshView does.
        box->Toggle();
        Flip(setting);
    });
}

SettingController* SettingController::CreatePanel(engine::Object* parent) {
    // OnEnable draws the values only once and so needs the handles filled by then; the batch spans
    // the whole build for that reason.
    engine::AwakeBatch batch;
    engine::RectTransform* panel = UiStyle::Fill(parent, "SettingsPanel");
    UiStyle::AddGradient(panel->object(), engine::Color::FromRGBA8(36, 24, 70), engine::Color::FromRGBA8(14, 11, 34));
    auto* controller = panel->object()->AddComponent<SettingController>();

    engine::RectTransform* title = TopRect(panel->object(), "Title", 70, {460, 56});
    UiStyle::FillText(title->object(), "Text", "SETTINGS", 36, UiStyle::kGold, engine::Alignment::Center, true);

    int rowIndex = 0;
    // Makes the next row down and returns its object for the controls. The counter is shared by
    // all three groups below, so the order of the calls is the order on screen, and the stripes
    // alternate across the groups.
    auto newRow = [&](const char* name, const std::string& words) {
        engine::RectTransform* row = TopRect(panel->object(), name, kRowTop + kRowHeight * static_cast<float>(rowIndex), {kRowWidth, kRowHeight - 6});
        UiStyle::AddRounded(row->object(), 12, engine::Color(1, 1, 1, rowIndex % 2 == 0 ? 0.06f : 0.03f))
            ->raycastTarget = false;
        UiStyle::AddText(UiStyle::Fill(row->object(), "Label", 18, 0, 150, 0)->object(), words, 22,
                         engine::Color::White(), engine::Alignment::Left);
        ++rowIndex;
        return row->object();
    };

    for (const SettingsModel::Switch& row : SettingsModel::kSwitches)
        controller->AddSwitchRow(newRow(row.label, row.label), row.setting);

    for (const StepperRow& row : kSteppers) {
        engine::Object* holder = newRow(row.name, row.label);
        // Measured inward from the row's right edge, plus covers 14 to 58, the value 62 to 154 and
        // minus 158 to 202, with 4 between them. The handler is copied into the listener, which
        // outlives the loop.
        SmallButton(holder, "Plus", -14, {44, 38}, "+")->onClick.AddSceneListener([controller, plus = row.plus] {
            (controller->*plus)();
        });
        engine::RectTransform* value = UiStyle::Place(holder, "Value", FromRight(-62, {92, 38}));
        // Stores the text in the controller's field that the row names, for instance txtDelayTime.
        // It stays empty until the view is refreshed.
        controller->*row.value = UiStyle::FillText(value->object(), "Text", "", 22, UiStyle::kGold);
        SmallButton(holder, "Minus", -158, {44, 38}, "-")->onClick.AddSceneListener([controller, minus = row.minus] {
            (controller->*minus)();
        });
    }

    engine::Object* directionRow = newRow("NoteDirection", "Note direction");
    // Its 188 width from 14 inward ends at 202, in line with the minus buttons above.
    engine::Button* direction = SmallButton(directionRow, "Direction", -14, {188, 38}, "");
    controller->txtNoteDirection = UiStyle::ButtonLabel(direction);
    controller->txtNoteDirection->fontSize = 22;
    direction->onClick.AddSceneListener([controller] { controller->OnNoteDirectionClick(); });
    return controller;
}
