/*
 * Builds the overlay in code and runs its life from first fade to destruction. The veil's alpha is
 * the single source of visibility: FadeTo drives it and LateUpdate copies it to the spinner and
 * text. StartLoading may be called again during a close and takes the overlay back, while
 * CloseLoading ends in a delayed Destroy. Update closes an overlay left open too long.
 */
#include "ui/kit/alpha_loading.h"

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/ui_style.h"

namespace {

constexpr int kSortingOrder = 950;
constexpr float kSpinDegreesPerSecond = 300;
// Seconds the template's overlay may stay open before it gives up on its caller.
constexpr int kTemplateMaxTime = 60;

}  // namespace

AlphaLoading* AlphaLoading::CreateFromTemplate() {
    using Placing = UiStyle::Placing;
    AlphaLoading* loading = nullptr;
    {
        engine::AwakeBatch batch;
        engine::Object* root = MakeCanvas("AlphaLoadingCanvas", kSortingOrder);

        auto* veilImage = UiStyle::Fill(root, "Background")->object()->AddComponent<engine::Image>();
        veilImage->color = engine::Color(0.03f, 0.03f, 0.08f, 0);
        // The veil lets touches through until StartLoading turns this on.
        veilImage->raycastTarget = false;

        engine::RectTransform* content = UiStyle::Fill(root, "Content");
        auto* group = content->object()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;

        const engine::Vec2 centre{0.5f, 0.5f};
        auto* ring = UiStyle::Place(content->object(), "Spinner", Placing::Centred(centre, {0, 0}, {72, 72}))
                         ->object()
                         ->AddComponent<engine::Image>();
        ring->SetSprite(ShapeSprites::Ring(96, 10));
        ring->color = UiStyle::kPink;
        ring->raycastTarget = false;

        engine::RectTransform* label =
            UiStyle::Place(content->object(), "Percent", Placing::Centred(centre, {0, 70}, {480, 36}));
        engine::Text* text = UiStyle::AddText(label->object(), "", 22, engine::Color::White());

        loading = root->AddComponent<AlphaLoading>();
        loading->bg = veilImage;
        loading->content = group;
        loading->loadingText = text;
        // Replaces the field's far longer default, so a forgotten template overlay closes after a
        // minute.
        loading->maxTimeDestroy = kTemplateMaxTime;
        root->DontDestroyOnLoad();
    }
    return loading;
}

void AlphaLoading::Awake() {
    // Only one at a time: a second copy takes itself away.
    if (AlphaLoading* live = instance.get(); live && live != this && !live->object()->IsDestroying()) {
        engine::World::Destroy(object());
        return;
    }
    instance = this;
}

void AlphaLoading::OnDestroy() {
    // A duplicate removed by Awake must not clear the handle to the live overlay.
    if (instance.get() == this) instance.reset();
}

void AlphaLoading::OnEnable() {
    // Later enables skip the reset, which would blank a veil already in use.
    if (!firstEnable_) return;
    firstEnable_ = false;
    ResetLoading();
}

float AlphaLoading::alpha() const {
    const engine::Image* veil = bg.get();
    return veil ? veil->color.a : 0;
}

void AlphaLoading::FadeTo(float a, float time) {
    engine::Image* veil = bg.get();
    // Without a veil Fade is given a null target.
    Fade(veil ? &veil->color.a : nullptr, a, time, engine::Ease::Linear);
}

void AlphaLoading::ResetLoading() {
    WritePercent();
    elapsed = 0;
    FadeTo(0, 0);
}

void AlphaLoading::StartLoading(float time) {
    // A close still on its way must not take this use down with it.
    StopWaiting();
    closing_ = false;
    shown_ = true;
    // The reset snaps the alpha to 0 and restarts the timer, so it must come before the fade to 1;
    // each use gets its full time.
    ResetLoading();
    FadeTo(1, time);
    // While it is up, it keeps touches off the screen below.
    if (engine::Image* veil = bg.get()) veil->raycastTarget = true;
}

void AlphaLoading::CloseLoading(float time) {
    // Once the time limit has passed Update calls this every frame, and this check keeps the first
    // fade and its delayed Destroy from being started again.
    if (closing_) return;
    closing_ = true;
    shown_ = false;
    // Touches reach the screen below as soon as the fade-out begins.
    if (engine::Image* veil = bg.get()) veil->raycastTarget = false;
    FadeTo(0, time);
    percent = 100;
    ShowPercent();
    After(time, [this] { engine::World::Destroy(object()); });
}

void AlphaLoading::Update() {
    CreepPercent();
    ShowPercent();
    // Unscaled time keeps the limit counting while the game's time scale is 0.
    elapsed += engine::Time::unscaledDeltaTime();
    if (elapsed > static_cast<float>(maxTimeDestroy)) CloseLoading(0.5f);
}

void AlphaLoading::LateUpdate() {
    // Copied every frame, so a caller that fades bg directly carries the content along.
    if (engine::CanvasGroup* g = content.get()) g->alpha = alpha();
    // Found by name, so the child must keep the name CreateFromTemplate gives it.
    if (engine::Object* c = content ? content->object() : nullptr) Spin(c->Find("Spinner"), kSpinDegreesPerSecond);
}
