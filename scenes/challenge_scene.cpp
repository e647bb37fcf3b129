/*
 * Builds the challenge road map in code and wires every control to one ChallengeController on the
 * canvas root. The long-lived services come first, then the canvas, and the controller is added
 * before the widgets because their callbacks capture it. Taps on BACK and the callback given to
 * the key panel both end in the controller's Hide(), while the scroll view and the detail popup
 * are handed over through its fields for it to use later.
 */
#include "scenes/challenge_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/network_connection_status.h"
#include "scenes/start_up.h"
#include "ui/button_controller.h"
#include "ui/challenge_achievement_detail.h"
#include "ui/challenge_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/toast_holder.h"

namespace scenes {

namespace {

// Insets of the scrolling map: the top one keeps it clear of the title row, the bottom one clear
// of the key hint.
constexpr float kMapTop = 112;
constexpr float kMapBottom = 64;

}  // namespace

void SetupChallengeScene() {
    CreateLongLivedServices();
    engine::Object::Create("NetworkConnectionStatus")->AddComponent<NetworkConnectionStatus>();
    engine::Canvas* canvas = engine::Canvas::Create("ChallengeCanvas");
    engine::Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    ScreenStyle::Backdrop(root);
    auto* controller = root->AddComponent<ChallengeController>();

    engine::Button* back = ScreenStyle::PillButton(root, "Back", {0, 0}, {70, 60}, {112, 52}, "BACK", ScreenStyle::kViolet, 22);
    back->object()->AddComponent<ButtonController>();
    back->onClick.AddSceneListener([controller] { controller->Hide(); });
    engine::RectTransform* title = ScreenStyle::Place(root, "Title", {0.5f, 0}, {0, 60}, {300, 50});
    ScreenStyle::FillLabel(title->object(), "CHALLENGES", 34, ScreenStyle::kGold, true);

    engine::RectTransform* area = engine::RectTransform::Create("RoadMap", root);
    area->Stretch(0, kMapTop, 0, kMapBottom);
    engine::ScrollRect* scroll = ScreenStyle::VerticalScroll(area);
    // The controller needs both: the scroll view itself and the content object inside it, which
    // moves as the map scrolls.
    controller->scrollContainer = scroll;
    controller->rootContainer = scroll->content->object();

    engine::RectTransform* hint = ScreenStyle::Place(root, "Hint", {0.5f, 1}, {0, -24}, {520, 26});
    ScreenStyle::FillLabel(hint->object(), "Arrows move  ·  Enter opens a goal  ·  Esc goes back", 16,
                           engine::Color(1, 1, 1, 0.45f));

    // The link runs both ways: the detail knows its host and the controller knows the detail, so
    // either can reach the other.
    ChallengeAchievementDetail* detail = ChallengeAchievementDetail::Create(root);
    detail->host = controller;
    controller->challengeAchievementDetail = detail;

    engine::Panel* keys = engine::Panel::Add(root, {}, [controller] { controller->Hide(); });
    // A goal to play, else the way back.
    keys->findMainButton = [controller, backButton = engine::Handle<engine::Button>(back)]() -> engine::Selectable* {
        // Until the map is built there is no main button at all, so BACK is not offered before the
        // goals had a chance to exist.
        if (!controller->isBuilt()) return nullptr;
        if (engine::Selectable* goal = controller->MainButton()) return goal;
        return backButton.get();
    };
    ToastHolder::Create();
}

}  // namespace scenes
