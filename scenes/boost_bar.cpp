/*
 * Builds the row of boost buttons entirely in code, from a small table of looks. BuildBoostBar
 * sizes the bar and spaces the buttons, and AddBoost makes each one with its word, info text, ad
 * badge and hidden "on" overlay. A BoostItem on every button then receives the boost type, the
 * info text and the overlay, which ties the drawn parts to the boost they stand for.
 */
#include "scenes/boost_bar.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progress/boost/boost_item.h"
#include "progress/boost/boost_type.h"
#include "ui/button_controller.h"
#include "ui/kit/screen_style.h"

using engine::Color;
using engine::Object;

namespace scenes {

namespace {

struct BoostLook {
    BoostType type;
    const char* word;
    // Ghost tapping has no factor to show: this stays.
    const char* info;
    Color color;
};

constexpr engine::Vec2 kButtonSize{114, 62};
constexpr float kGap = 10;

// The name is built from the boost type, so changing what BoostTypeName returns also renames the
// button objects.
std::string Named(const char* prefix, BoostType type) { return std::string(prefix).append(BoostTypeName(type)); }

void AddBoost(Object* bar, const BoostLook& look, float x) {
    // The pill's own label stays empty; the word and the info below are separate texts, placed at
    // different heights so that both fit.
    engine::Button* button = ScreenStyle::PillButton(bar, Named("Boost", look.type), {0.5f, 0.5f}, {x, 0},
                                                     kButtonSize, "", look.color, 17);
    button->object()->AddComponent<ButtonController>();
    engine::RectTransform* word = ScreenStyle::Place(button->object(), "Word", {0.5f, 0.5f}, {0, -11}, {104, 24});
    ScreenStyle::FillLabel(word->object(), look.word, 17, Color::White(), true);
    engine::RectTransform* info = ScreenStyle::Place(button->object(), "Info", {0.5f, 0.5f}, {8, 13}, {66, 22});
    engine::Text* infoText = ScreenStyle::FillLabel(info->object(), look.info, 16, ScreenStyle::kInk, true);
    engine::RectTransform* ad = ScreenStyle::Place(button->object(), "Ad", {0, 0.5f}, {24, 13}, {30, 18});
    // The badge lies on top of the button, so it must not catch the pointer or a press there would
    // miss the button. The glaze and the tag below give up raycasts for the same reason.
    ScreenStyle::Panel(ad->object(), ScreenStyle::kInk, 8)->raycastTarget = false;
    ScreenStyle::Label(ad->object(), "Text", "AD", 11, ScreenStyle::kGold, engine::Alignment::Center, true);

    // While the boost is on: a mint glaze over the button and an "ON" tag on its corner.
    engine::RectTransform* lit = engine::RectTransform::Create("InUse", button->object());
    lit->Stretch(-3, -3, -3, -3);
    engine::Image* glaze = ScreenStyle::Panel(lit->object(), ScreenStyle::kMint, 24);
    // Mostly transparent, so the word and the info stay readable through the glaze.
    glaze->color.a = 0.35f;
    glaze->raycastTarget = false;
    engine::RectTransform* tag = ScreenStyle::Place(lit->object(), "On", {1, 0}, {-20, 0}, {40, 22});
    ScreenStyle::Panel(tag->object(), ScreenStyle::kMint, 10)->raycastTarget = false;
    ScreenStyle::Label(tag->object(), "Text", "ON", 13, ScreenStyle::kInk, engine::Alignment::Center, true);
    // Every button starts unlit; the overlay holds both glaze and tag, so one SetActive switches
    // them together.
    lit->object()->SetActive(false);

    // Added once the parts exist, since it needs the info text and the overlay.
    auto* item = button->object()->AddComponent<BoostItem>();
    item->boostType = look.type;
    item->txtInfo = infoText;
    item->gInUse = lit->object();
}

}  // namespace

Object* BuildBoostBar(Object* parent, engine::Vec2 position) {
    const BoostLook looks[] = {
        {BoostType::Health, "HEALTH", "", ScreenStyle::kPink},
        {BoostType::SpeedDown, "SLOW", "", ScreenStyle::kSky},
        {BoostType::SpeedUp, "FAST", "", ScreenStyle::kGold},
        {BoostType::GhostTap, "GHOST", "TAP", ScreenStyle::kViolet},
    };
    // The 4 and the 3 follow the number of looks and the gaps between them; a fifth look needs
    // both raised. Now 4 * 114 + 3 * 10 = 486.
    const float width = 4 * kButtonSize.x + 3 * kGap;
    Object* bar = ScreenStyle::Place(parent, "BoostBar", {0.5f, 0}, position, {width, kButtonSize.y})->object();
    // Centre of the first button, measured from the middle of the bar: -243 + 57 = -186. Steps of
    // 124 then give -62, 62 and 186, which keeps the row symmetric.
    float x = -width * 0.5f + kButtonSize.x * 0.5f;
    for (const BoostLook& look : looks) {
        AddBoost(bar, look, x);
        x += kButtonSize.x + kGap;
    }
    return bar;
}

}  // namespace scenes
