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
#include "ui/kit/shape_sprites.h"

namespace {

const engine::Color kGold = engine::Color::FromRGBA8(255, 210, 74);
const engine::Color kPink = engine::Color::FromRGBA8(255, 111, 168);
const engine::Color kTrackOff = engine::Color::FromRGBA8(70, 66, 96);
const engine::Color kButton = engine::Color::FromRGBA8(62, 52, 110);

constexpr float kRowTop = 132;
constexpr float kRowHeight = 52;
constexpr float kRowWidth = 470;

engine::RectTransform* TopRect(engine::Object* parent, const char* name, float y, engine::Vec2 size, float x = 0) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = size;
    return rt;
}

engine::Text* Label(engine::Object* parent, const char* name, const std::string& words, int size,
                    engine::Alignment align, engine::Color color = engine::Color::White()) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->Stretch();
    auto* t = rt->object()->AddComponent<engine::Text>();
    t->text = words;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

engine::Image* Pill(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size, engine::Color color) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    auto* img = rt->object()->AddComponent<engine::Image>();
    img->SetSprite(ShapeSprites::RoundedPanel(static_cast<int>(size.y / 2)));
    img->type = engine::Image::Type::Sliced;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// A track with a knob, lit when on.
engine::Object* SwitchFace(engine::Object* parent, const char* name, bool on) {
    engine::RectTransform* face = engine::RectTransform::Create(name, parent);
    face->Stretch();
    Pill(face->object(), "Track", {0.5f, 0.5f}, {68, 34}, on ? kPink : kTrackOff);
    auto* knob = Pill(face->object(), "Knob", {0.5f, 0.5f}, {26, 26}, engine::Color::White());
    engine::RectTransform::Of(knob->object())->anchoredPosition = {on ? 17.0f : -17.0f, 0};
    return face->object();
}

engine::Button* SmallButton(engine::Object* parent, const char* name, float x, engine::Vec2 size, const std::string& words) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = {1, 0.5f};
    rt->pivot = {1, 0.5f};
    rt->anchoredPosition = {x, 0};
    rt->sizeDelta = size;
    auto* img = rt->object()->AddComponent<engine::Image>();
    img->SetSprite(ShapeSprites::RoundedPanel(12));
    img->type = engine::Image::Type::Sliced;
    img->color = kButton;
    Label(rt->object(), "Label", words, 24, engine::Alignment::Center);
    return rt->object()->AddComponent<engine::Button>();
}

// The rows under the switches that step a number, top to bottom.
struct StepperRow {
    const char* name;
    const char* label;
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
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

void SettingController::ApplySetting() {
    SettingsModel::CarryOldKeys();
    engine::Haptics::Get().SetEnabled(isVibration());
}

void SettingController::Flip(SettingSwitch setting) {
    const bool on = !Get(setting);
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
    SetTimeNoteDelay(timeNoteDelay() - kDelayStepMs);
    ShowDelay();
}

void SettingController::OnAddLumboePlayerSensitivity() {
    SetPlayerSensitivity(SettingsModel::StepSensitivity(PlayerSensitivity(), true));
    ShowSensitivity();
}

void SettingController::OnMinusLumboPlayerSensitivity() {
    SetPlayerSensitivity(SettingsModel::StepSensitivity(PlayerSensitivity(), false));
    ShowSensitivity();
}

void SettingController::OnNoteDirectionClick() {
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
    for (const SettingsModel::Switch& row : SettingsModel::kSwitches)
        if (CheckBoxAnimation* box = checkBoxes[static_cast<size_t>(row.setting)].get()) box->Init(Get(row.setting));
    ShowDelay();
    ShowSensitivity();
    ShowNoteDirection();
}

void SettingController::OnEnable() {
    if (refreshed_) return;
    refreshed_ = true;
    RefreshView();
}

void SettingController::AddSwitchRow(engine::Object* row, SettingSwitch setting) {
    engine::RectTransform* holder = engine::RectTransform::Create("Switch", row);
    holder->anchorMin = holder->anchorMax = {1, 0.5f};
    holder->pivot = {1, 0.5f};
    holder->anchoredPosition = {-14, 0};
    holder->sizeDelta = {76, 40};
    auto* hit = holder->object()->AddComponent<engine::Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    auto* box = holder->object()->AddComponent<CheckBoxAnimation>();
    box->enable = SwitchFace(holder->object(), "On", true);
    box->disable = SwitchFace(holder->object(), "Off", false);
    checkBoxes[static_cast<size_t>(setting)] = box;
    auto* button = holder->object()->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    button->onClick.AddSceneListener([box, this, setting] {
        box->Toggle();
        Flip(setting);
    });
}

SettingController* SettingController::CreatePanel(engine::Object* parent) {
    engine::AwakeBatch batch;
    engine::RectTransform* panel = engine::RectTransform::Create("SettingsPanel", parent);
    panel->Stretch();
    auto* bg = panel->object()->AddComponent<engine::Image>();
    bg->SetSprite(ShapeSprites::VerticalGradient(engine::Color::FromRGBA8(36, 24, 70), engine::Color::FromRGBA8(14, 11, 34)));
    auto* controller = panel->object()->AddComponent<SettingController>();

    engine::RectTransform* title = TopRect(panel->object(), "Title", 70, {460, 56});
    Label(title->object(), "Text", "SETTINGS", 36, engine::Alignment::Center, kGold)->bold = true;

    int rowIndex = 0;
    auto newRow = [&](const char* name, const std::string& words) {
        engine::RectTransform* row = TopRect(panel->object(), name, kRowTop + kRowHeight * static_cast<float>(rowIndex), {kRowWidth, kRowHeight - 6});
        auto* stripe = row->object()->AddComponent<engine::Image>();
        stripe->SetSprite(ShapeSprites::RoundedPanel(12));
        stripe->type = engine::Image::Type::Sliced;
        stripe->color = engine::Color(1, 1, 1, rowIndex % 2 == 0 ? 0.06f : 0.03f);
        stripe->raycastTarget = false;
        engine::RectTransform* text = engine::RectTransform::Create("Label", row->object());
        text->Stretch(18, 0, 150, 0);
        auto* t = text->object()->AddComponent<engine::Text>();
        t->text = words;
        t->fontSize = 22;
        t->alignment = engine::Alignment::Left;
        t->raycastTarget = false;
        ++rowIndex;
        return row->object();
    };

    for (const SettingsModel::Switch& row : SettingsModel::kSwitches)
        controller->AddSwitchRow(newRow(row.label, row.label), row.setting);

    for (const StepperRow& row : kSteppers) {
        engine::Object* holder = newRow(row.name, row.label);
        SmallButton(holder, "Plus", -14, {44, 38}, "+")->onClick.AddSceneListener([controller, plus = row.plus] {
            (controller->*plus)();
        });
        engine::RectTransform* value = engine::RectTransform::Create("Value", holder);
        value->anchorMin = value->anchorMax = {1, 0.5f};
        value->pivot = {1, 0.5f};
        value->anchoredPosition = {-62, 0};
        value->sizeDelta = {92, 38};
        controller->*row.value = Label(value->object(), "Text", "", 22, engine::Alignment::Center, kGold);
        SmallButton(holder, "Minus", -158, {44, 38}, "-")->onClick.AddSceneListener([controller, minus = row.minus] {
            (controller->*minus)();
        });
    }

    engine::Object* directionRow = newRow("NoteDirection", "Note direction");
    engine::Button* direction = SmallButton(directionRow, "Direction", -14, {188, 38}, "");
    controller->txtNoteDirection = direction->object()->Find("Label")->GetComponent<engine::Text>();
    controller->txtNoteDirection->fontSize = 22;
    direction->onClick.AddSceneListener([controller] { controller->OnNoteDirectionClick(); });
    return controller;
}
