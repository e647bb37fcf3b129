/*
 * Builds the title screen in code: the long-lived services first, then one canvas whose root holds
 * the backdrop, the turning record, the labels and the buttons. PLAY leads to
 * HomeController::EnterGame, SETTINGS shows a panel that is built here and kept hidden, and the
 * achievements button asks its own controller to open the list. The settings panel shares its
 * parent with the buttons, so sibling order decides which of them is on top.
 */
#include "scenes/home_scene.h"

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progress/achievement_list_controller.h"
#include "progress/achievement_views.h"
#include "scenes/start_up.h"
#include "ui/button_controller.h"
#include "ui/canvas_helper.h"
#include "ui/cloud_ads_banner_controller.h"
#include "ui/home_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/setting_controller.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/toast_holder.h"

using engine::Vec2;

namespace scenes {

namespace {

// Turns its object slowly, like a record on a deck.
class Spin : public engine::Component {
public:
    // At 24 degrees a second a full turn takes 15 seconds.
    float degreesPerSecond = 24;
    void Update() override;
};

// Steps the angle by the time since the last frame, so the speed does not depend on the frame
// rate: at 60 frames a second a step is 0.4 degrees. The unscaled clock keeps the record turning
// even when game time is slowed or stopped.
void Spin::Update() {
    engine::Vec3 e = transform().localEulerAngles();
    e.z -= degreesPerSecond * engine::Time::unscaledDeltaTime();
    transform().SetLocalEulerAngles(e);
}

void Title(engine::Object* root) {
    // Made before the record so that it lies behind it. Both share a centre, and 520 against 330
    // leaves 95 units of glow around the disc. Neither picture is a raycast target, so they take
    // no touches.
    auto* glow = ScreenStyle::Place(root, "Glow", {0.5f, 0}, {0, 330}, {520, 520})->object()->AddComponent<engine::Image>();
    glow->SetSprite(ShapeSprites::Disc(128));
    glow->color = engine::Color(ScreenStyle::kPink.r, ScreenStyle::kPink.g, ScreenStyle::kPink.b, 0.12f);
    glow->raycastTarget = false;
    engine::RectTransform* disc = ScreenStyle::Place(root, "Record", {0.5f, 0}, {0, 330}, {330, 330});
    auto* record = disc->object()->AddComponent<engine::Image>();
    record->SetSprite(ShapeSprites::Record(ScreenStyle::kPink, ScreenStyle::kGold));
    record->raycastTarget = false;
    disc->object()->AddComponent<Spin>();

    engine::RectTransform* title = ScreenStyle::Place(root, "Title", {0.5f, 0}, {0, 580}, {520, 96});
    ScreenStyle::FillLabel(title->object(), "<color=#FFD24A>BEAT</color> <color=#FF6FA8>DUEL</color>", 78,
                         engine::Color::White(), true);
    engine::RectTransform* tagline = ScreenStyle::Place(root, "Tagline", {0.5f, 0}, {0, 646}, {520, 36});
    ScreenStyle::FillLabel(tagline->object(), "sing it back, beat by beat", 24, engine::Color(1, 1, 1, 0.7f));
}

}  // namespace

void SetupHomeScene() {
    CreateLongLivedServices();

    engine::Canvas* canvas = engine::Canvas::Create("HomeCanvas");
    engine::Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    root->AddComponent<CanvasHelper>();
    ScreenStyle::Backdrop(root);
    Title(root);

    auto* home = root->AddComponent<HomeController>();
    engine::Button* play = ScreenStyle::PillButton(root, "EnterButton", {0.5f, 0}, {0, 790}, {320, 92}, "PLAY",
                                                 ScreenStyle::kPink, 40);
    play->object()->AddComponent<ButtonController>();
    // Capturing the plain pointer is enough: home sits on the canvas root and the button is below
    // that root, so they share one lifetime.
    play->onClick.AddSceneListener([home] { home->EnterGame(); });
    // A soft pulse says where to press.
    engine::Tweens::Scale(play->object(), 1.06f, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);

    engine::RectTransform* hint = ScreenStyle::Place(root, "Hint", {0.5f, 0}, {0, 868}, {520, 30});
    ScreenStyle::FillLabel(hint->object(), "Enter or a click to play", 18, engine::Color(1, 1, 1, 0.45f));

    // Settings, behind the gear at the top right.
    engine::RectTransform* settings = engine::RectTransform::Create("Settings", root);
    settings->Stretch();
    SettingController::CreatePanel(settings->object());
    engine::Button* close = ScreenStyle::PillButton(settings->object(), "Close", {1, 0}, {-50, 70}, {64, 56}, "X",
                                                  ScreenStyle::kViolet, 26);
    close->object()->AddComponent<ButtonController>();
    close->onClick.AddSceneListener([settings] { settings->object()->SetActive(false); });
    // The settings over the title take the keys; Escape closes them as the close button does.
    engine::Panel::Add(settings->object(), {close}, engine::Panel::Pressing(close));
    // Starts closed. Opening and closing only switch this object on and off, so the panel is built
    // once and keeps its contents.
    settings->object()->SetActive(false);

    engine::Button* gear = ScreenStyle::PillButton(root, "SettingsButton", {1, 0}, {-90, 60}, {152, 56}, "SETTINGS",
                                                 ScreenStyle::kViolet, 22);
    gear->object()->AddComponent<ButtonController>();
    gear->onClick.AddSceneListener([settings] {
        settings->object()->SetActive(true);
        // The gear, the achievements and the banner slots are added to the root after the
        // settings, and later siblings draw on top. Moving the panel to the end at each opening
        // puts it over them.
        settings->object()->SetAsLastSibling();
    });

    // The achievements, behind the button at the top left.
    AchievementCenterController* achievements = AchievementViews::CreateListPanel(root);
    engine::Button* trophies = ScreenStyle::PillButton(root, "AchievementsButton", {0, 0}, {104, 60}, {184, 56},
                                                     AchievementViews::kTitle, ScreenStyle::kViolet, 20);
    trophies->object()->AddComponent<ButtonController>();
    trophies->onClick.AddSceneListener([achievements] { achievements->ShowAchievementList(); });

    home->enterButton = play;
    // PLAY is the one button handed to the title's own panel, which fits the hint that Enter
    // starts the game.
    engine::Panel::Add(root, {play});
    // The banner feed's three slots, hidden until the feed fills them.
    CloudAdsBannerController::Create(root);
    ToastHolder::Create();
}

}  // namespace scenes
