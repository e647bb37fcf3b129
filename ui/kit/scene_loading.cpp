/*
 * Builds a loading canvas once and then shows and hides it by switching its background and
 * content, while the root stays alive across scenes. StartLoading resets the percentage, picture
 * and tip and sets loading_; Update then spins the record, creeps the percentage and counts idle
 * time. EndLoading clears loading_, fades the group and hides the two objects after animTime, so
 * the screen can be visible while no longer loading. Both calls first cancel a wait that is still
 * pending.
 */
#include "ui/kit/scene_loading.h"

#include <algorithm>
#include <iterator>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/random_util.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/ui_style.h"

namespace {

constexpr int kSortingOrder = 900;
constexpr float kSpinDegreesPerSecond = 140;

constexpr engine::Color kGold = UiStyle::kGold;
constexpr engine::Color kPink = UiStyle::kPink;
constexpr engine::Color kSky = UiStyle::kSky;

constexpr const char* kTips[] = {
    "Tip: D F J K or the arrow keys hit the four lanes",
    "Tip: hit each note as it crosses the line for a Perfect",
    "Tip: long notes want the key held to their end",
    "Tip: Escape pauses a level",
};

// Centred on a point of the content, at a fixed size.
engine::Object* Place(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size) {
    return UiStyle::Place(parent, name, UiStyle::Placing::Centred(anchor, {0, 0}, size))->object();
}

}  // namespace

SceneLoading* SceneLoading::CreateFromTemplate() {
    // Declared outside the block so that the batch ends, with the overlay fully wired, before the
    // pointer is returned.
    SceneLoading* loading = nullptr;
    {
        engine::AwakeBatch batch;
        engine::Object* root = MakeCanvas("SceneLoadingCanvas", kSortingOrder);
        auto* group = root->AddComponent<engine::CanvasGroup>();

        engine::Object* bg = UiStyle::Fill(root, "Background")->object();
        UiStyle::AddGradient(bg, UiStyle::kNight, UiStyle::kDeepNight);
        // While it is up it takes the keys too, as it takes the touches: nothing under it is
        // pressed by Enter or backed out of by Escape.
        auto* keys = bg->AddComponent<engine::Panel>();
        keys->keyboardFocus = false;
        keys->onBack = [] {};

        engine::Object* content = UiStyle::Fill(root, "Content")->object();

        auto* glow = Place(content, "Glow", {0.5f, 0.42f}, {340, 340})->AddComponent<engine::Image>();
        glow->SetSprite(ShapeSprites::Disc(128));
        glow->color = UiStyle::WithAlpha(kPink, 0.14f);
        glow->raycastTarget = false;

        auto* record = Place(content, "Record", {0.5f, 0.42f}, {240, 240})->AddComponent<engine::Image>();
        record->raycastTarget = false;

        UiStyle::AddText(Place(content, "Title", {0.5f, 0.6f}, {420, 48}), "LOADING", 30, kGold,
                         engine::Alignment::Center, true);

        engine::Object* track = Place(content, "BarTrack", {0.5f, 0.655f}, {360, 16});
        UiStyle::AddRounded(track, 8, engine::Color(1, 1, 1, 0.12f))->raycastTarget = false;
        engine::RectTransform* fill = engine::RectTransform::Create("BarFill", track);
        fill->anchorMin = {0, 0};
        // Both anchors start at the track's left edge with no extra size, so the fill's width is
        // purely anchorMax.x times the track's. ShowProgress moves that anchor: at 25 % the fill
        // covers 90 of the track's 360.
        fill->anchorMax = {0, 1};
        fill->pivot = {0, 0.5f};
        fill->sizeDelta = {0, 0};
        engine::Image* fillImage = UiStyle::AddRounded(fill->object(), 8, kPink);
        fillImage->raycastTarget = false;

        engine::Text* percentText =
            UiStyle::AddText(Place(content, "Percent", {0.5f, 0.705f}, {500, 40}), "", 26, engine::Color::White());
        // StartLoading finds this object by the name "Tip" and replaces the text, so the two names
        // must match.
        UiStyle::AddText(Place(content, "Tip", {0.5f, 0.9f}, {480, 60}), kTips[0], 18, engine::Color(1, 1, 1, 0.55f));

        loading = root->AddComponent<SceneLoading>();
        loading->bg = bg;
        loading->content = content;
        loading->loadingText = percentText;
        loading->loadingImage = record;
        loading->progressFill = fillImage;
        loading->group = group;
        loading->loadingSprites = {ShapeSprites::Record(kPink, kGold), ShapeSprites::Record(kSky, kPink),
                                   ShapeSprites::Record(kGold, kSky)};
        record->SetSprite(loading->loadingSprites.front());
        // Only the background and content go off; the root stays active, and Update returns early
        // until the screen is shown.
        loading->SetShown(false);
        root->DontDestroyOnLoad();
    }
    return loading;
}

void SceneLoading::Awake() {
    // The first overlay keeps the slot; a later one doesn't displace it.
    if (!instance) instance = this;
}

void SceneLoading::OnDestroy() {
    // A spare overlay being destroyed must not clear the handle to the live one.
    if (instance.get() == this) instance.reset();
}

void SceneLoading::OnEnable() { ShowProgress(); }

void SceneLoading::SetShown(bool shown) {
    if (engine::Object* b = bg.get()) b->SetActive(shown);
    if (engine::Object* c = content.get()) c->SetActive(shown);
}

bool SceneLoading::isVisible() const {
    const engine::Object* b = bg.get();
    // The background stands for both objects, as SetShown switches them together.
    return b && b->activeSelf();
}

void SceneLoading::ShowProgress() {
    ShowPercent();
    if (engine::Image* fill = progressFill.get()) {
        // The clamp keeps the bar inside its track, and the cast comes before the division so that
        // 45 gives 0.45 rather than an integer 0.
        if (auto* rt = engine::RectTransform::Of(fill->object()))
            rt->anchorMax.x = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    }
}

void SceneLoading::StartLoading() {
    // A hide still on its way from the last EndLoading must not take this one down.
    StopWaiting();
    // Stops a fade still running, which would otherwise keep pulling alpha down after it is set to
    // 1 below.
    engine::Tweens::Kill(this);
    percent = 0;
    isCustomText = false;
    // Drawn before the screen is shown, so the last run's 100 % doesn't appear first.
    ShowProgress();
    SetShown(true);
    // A finished fade leaves alpha at 0, and the screen would be active but unseen without this.
    if (engine::CanvasGroup* g = group.get()) g->alpha = 1;
    if (engine::Image* picture = loadingImage.get(); picture && !loadingSprites.empty())
        picture->SetSprite(loadingSprites[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(loadingSprites.size())))]);
    // Each step is checked, so a layout without the tip still loads and merely keeps its text
    // unchanged.
    if (engine::Object* c = content.get())
        if (engine::Object* tip = c->Find("Tip"))
            if (auto* text = tip->GetComponent<engine::Text>())
                text->text = kTips[RandomUtil::Range(0, static_cast<int>(std::size(kTips)))];
    loading_ = true;
    idle_ = 0;
}

void SceneLoading::EndLoading() {
    percent = 100;
    ShowProgress();
    // Cleared before the listeners run, so one that asks isLoading gets false although the screen
    // is still visible.
    loading_ = false;
    StopWaiting();
    if (onHide.sceneListenerCount() + onHide.runtimeListenerCount() > 0) onHide.Invoke();
    engine::Log::Info("On hide sceneloading");
    // With animTime at 0, or nothing on show, there is no fade and the hide below does the work
    // alone.
    if (engine::CanvasGroup* g = group.get(); g && isVisible() && animTime > 0)
        Fade(&g->alpha, 0, animTime, engine::Ease::OutQuad);
    After(animTime, [this] { SetShown(false); });
}

void SceneLoading::Update() {
    if (!isVisible()) return;
    // Comes before the loading_ check so that the record keeps turning during the fade-out.
    if (engine::Image* picture = loadingImage.get()) Spin(picture->object(), kSpinDegreesPerSecond);
    if (!loading_) return;
    CreepPercent();
    ShowProgress();
    // Unscaled time keeps the limit in real seconds even when the game's time is slowed or
    // stopped. StartLoading and a custom text both set the count back to 0.
    idle_ += engine::Time::unscaledDeltaTime();
    if (idle_ > maxTimeShow) {
        engine::Log::Warning("The loading screen was left open for " + std::to_string(static_cast<int>(maxTimeShow)) +
                             " seconds with no word from the game; closing it");
        // This clears loading_, so the warning is given once per loading.
        EndLoading();
    }
}
