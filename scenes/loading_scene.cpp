/*
 * Builds the loading screen and wires it to LoadingSceneTransition, which is given the header, the
 * bar, the content registry and the home scene as its target. Nothing is loaded here: this code
 * makes the objects and connects them.
 */
#include "scenes/loading_scene.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/game_asset_manager.h"
#include "foundation/progress_bar.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/loading_scene_transition.h"
#include "ui/kit/screen_style.h"

namespace scenes {

void SetupLoadingScene() {
    using engine::RectTransform;
    engine::Object* root = engine::Canvas::Create("LoadingCanvas")->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    ScreenStyle::Backdrop(root);
    engine::Text* header = ScreenStyle::Label(root, "Header", "", 30, engine::Color(1, 1, 1, 1));
    RectTransform::Of(header->object())->anchoredPosition = {0, 40};

    RectTransform* track = ScreenStyle::Place(root, "Progress", {0.5f, 0.5f}, {0, -20}, {400, 18});
    ScreenStyle::Panel(track->object(), ScreenStyle::kInk, 8);
    RectTransform* fill = RectTransform::Create("Fill", track->object());
    // The fill starts as wide as the track; the slider takes it as its fillRect.
    fill->Stretch();
    ScreenStyle::Panel(fill->object(), ScreenStyle::kPink, 8)->raycastTarget = false;
    auto* slider = track->object()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The slider shows progress only, so the player must not be able to drag it.
    slider->interactable = false;
    auto* bar = track->object()->AddComponent<ProgressBar>();
    bar->slider = slider;
    engine::Text* percent = ScreenStyle::Label(root, "Percent", "", 20, engine::Color(1, 1, 1, 0.7f));
    RectTransform::Of(percent->object())->anchoredPosition = {0, -60};
    bar->percentLabel = percent;

    // The registry lives for the run: the one there is, or a new one.
    GameAssetManager* registry = engine::World::FindObjectOfType<GameAssetManager>(true);
    // Made without a parent, so it does not hang under this scene's canvas. Looking for an
    // existing one first keeps a second visit from making a second registry.
    if (!registry) registry = engine::Object::Create("GameAssetManager")->AddComponent<GameAssetManager>();

    auto* loading = root->AddComponent<LoadingSceneTransition>();
    loading->sceneToLoad = SceneController::SCENE_HOME;
    loading->headerText = header;
    loading->progressBar = bar;
    loading->gameAssetManager = registry;
}

}  // namespace scenes
