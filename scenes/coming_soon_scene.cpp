/*
 * Builds the placeholder screen for a mode that has no screen of its own yet. The requested
 * scene's id goes through ShownName to give the card its title; the rest of the screen is the same
 * for each id. The single button calls OnClickBack on the ComingSoonController, which sits on the
 * canvas root and is created before the button that captures it.
 */
#include "scenes/coming_soon_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/start_up.h"
#include "ui/button_controller.h"
#include "ui/coming_soon_controller.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/toast_holder.h"

#include <utility>

namespace scenes {

namespace {

// What the player called the screen they asked for.
std::string ShownName(const std::string& scene) {
    // Scene ids paired with the title the card shows. A new unfinished mode needs a row here to
    // appear under its own name.
    static const std::pair<const char*, const char*> kNames[] = {
        {SceneController::SCENE_LEVEL_SELECT, "FREE PLAY"},
        {SceneController::SCENE_LEVEL_SELECT_TWO_DRAVIK, "2 PLAYER DUEL"},
        {SceneController::SCENE_LEVEL_SELECT_LUMBO, "BALL HOP"},
        {SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME, "SHOOTING"},
    };
    // The whole id must match, not just its start: SCENE_LEVEL_SELECT_LUMBO gives "BALL HOP" and
    // does not stop at the shorter-named SCENE_LEVEL_SELECT row.
    for (const auto& [name, shown] : kNames)
        if (scene == name) return shown;
    // Ids missing from the table get this title, so the card is not left blank.
    return "THE STAGE";
}

}  // namespace

void SetupComingSoonScene(const std::string& sceneName) {
    CreateLongLivedServices();
    engine::Canvas* canvas = engine::Canvas::Create("ComingSoonCanvas");
    engine::Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    ScreenStyle::Backdrop(root);
    auto* controller = root->AddComponent<ComingSoonController>();

    // The labels below are children of the card, so their offsets count from its top edge: 70, 118
    // and 210 within a height of 330. Moving the card moves them too.
    engine::RectTransform* card = ScreenStyle::Place(root, "Card", {0.5f, 0.5f}, {0, -40}, {460, 330});
    // The card is decoration and must not catch pointer input.
    ScreenStyle::Panel(card->object(), ScreenStyle::kInk, 26)->raycastTarget = false;
    engine::RectTransform* title = ScreenStyle::Place(card->object(), "Title", {0.5f, 0}, {0, 70}, {420, 48});
    ScreenStyle::FillLabel(title->object(), ShownName(sceneName), 36, ScreenStyle::kGold, true);
    engine::RectTransform* soon = ScreenStyle::Place(card->object(), "Soon", {0.5f, 0}, {0, 118}, {420, 34});
    ScreenStyle::FillLabel(soon->object(), "COMING SOON", 24, ScreenStyle::kSky, true);
    engine::RectTransform* body = ScreenStyle::Place(card->object(), "Message", {0.5f, 0}, {0, 210}, {400, 90});
    ScreenStyle::FillLabel(body->object(), "This screen is still being built.\nCome back after the next update!", 22,
                         engine::Color::White());
    engine::Button* back = ScreenStyle::PillButton(root, "Back", {0.5f, 0.5f}, {0, 200}, {300, 76}, "BACK TO MODES",
                                                 ScreenStyle::kPink, 26);
    back->object()->AddComponent<ButtonController>();
    back->onClick.AddSceneListener([controller] { controller->OnClickBack(); });
    // Escape is the controller's; the one way on is focused for Enter.
    engine::Panel::Add(root, {back});
    ToastHolder::Create();
}

}  // namespace scenes
