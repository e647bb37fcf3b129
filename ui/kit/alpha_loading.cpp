#include "ui/kit/alpha_loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/common_extensions.h"
#include "foundation/random_util.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/shape_sprites.h"

namespace {

constexpr int kSortingOrder = 950;
constexpr float kSpinDegreesPerSecond = 300;
// Seconds the template's overlay may stay open before it gives up on its caller.
constexpr int kTemplateMaxTime = 60;

}  // namespace

AlphaLoading* AlphaLoading::Instance() {
    if (AlphaLoading* live = instance.get(); live && !live->object()->IsDestroying()) return live;
    AlphaLoading* made = CreateFromTemplate();
    instance = made;
    return made;
}

AlphaLoading* AlphaLoading::CreateFromTemplate() {
    AlphaLoading* loading = nullptr;
    {
        engine::AwakeBatch batch;
        engine::Canvas* canvas = engine::Canvas::Create("AlphaLoadingCanvas", kSortingOrder);
        engine::Object* root = canvas->object();
        root->AddComponent<CanvasScaleMatchModifier>();

        engine::RectTransform* veil = engine::RectTransform::Create("Background", root);
        veil->Stretch();
        auto* veilImage = veil->object()->AddComponent<engine::Image>();
        veilImage->color = engine::Color(0.03f, 0.03f, 0.08f, 0);
        veilImage->raycastTarget = false;

        engine::RectTransform* content = engine::RectTransform::Create("Content", root);
        content->Stretch();
        auto* group = content->object()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;

        engine::RectTransform* spinner = engine::RectTransform::Create("Spinner", content->object());
        spinner->anchorMin = spinner->anchorMax = {0.5f, 0.5f};
        spinner->sizeDelta = {72, 72};
        auto* ring = spinner->object()->AddComponent<engine::Image>();
        ring->SetSprite(ShapeSprites::Ring(96, 10));
        ring->color = engine::Color::FromRGBA8(255, 111, 168);
        ring->raycastTarget = false;

        engine::RectTransform* label = engine::RectTransform::Create("Percent", content->object());
        label->anchorMin = label->anchorMax = {0.5f, 0.5f};
        label->anchoredPosition = {0, 70};
        label->sizeDelta = {480, 36};
        auto* text = label->object()->AddComponent<engine::Text>();
        text->fontSize = 22;
        text->alignment = engine::Alignment::Center;
        text->raycastTarget = false;

        loading = root->AddComponent<AlphaLoading>();
        loading->bg = veilImage;
        loading->content = group;
        loading->loadingText = text;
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
    if (instance.get() == this) instance.reset();
}

void AlphaLoading::OnEnable() {
    if (!firstEnable_) return;
    firstEnable_ = false;
    ResetLoading();
}

float AlphaLoading::alpha() const {
    const engine::Image* veil = bg.get();
    return veil ? veil->color.a : 0;
}

std::string AlphaLoading::shownText() const {
    const engine::Text* t = loadingText.get();
    return t ? t->text : std::string();
}

void AlphaLoading::SetAlpha(float a) {
    CommonExtensions::SetAlpha(bg.get(), a);
}

void AlphaLoading::FadeTo(float a, float time) {
    engine::Tweens::Kill(this);
    engine::Image* veil = bg.get();
    if (!veil) return;
    if (time <= 0) {
        SetAlpha(a);
        return;
    }
    engine::Tweens::To(this, [veil] { return veil->color.a; }, [veil](float v) { CommonExtensions::SetAlpha(veil, v); }, a, time)
        .SetEase(engine::Ease::Linear)
        .SetUnscaledTime();
}

void AlphaLoading::ShowPercent() {
    if (engine::Text* t = loadingText.get()) t->text = std::to_string(percent) + percentSuffix;
}

void AlphaLoading::ResetLoading() {
    ShowPercent();
    elapsed = 0;
    engine::Tweens::Kill(this);
    SetAlpha(0);
}

void AlphaLoading::StartLoading(float time) {
    // A close still on its way must not take this use down with it.
    if (closeTask_.IsRunning()) StopTask(closeTask_);
    closing_ = false;
    shown_ = true;
    ResetLoading();
    FadeTo(1, time);
    // While it is up, it keeps touches off the screen below.
    if (engine::Image* veil = bg.get()) veil->raycastTarget = true;
}

void AlphaLoading::CloseLoading(float time) {
    if (closing_) return;
    closing_ = true;
    shown_ = false;
    if (engine::Image* veil = bg.get()) veil->raycastTarget = false;
    FadeTo(0, time);
    percent = 100;
    if (!isCustomText) ShowPercent();
    closeTask_ = StartTask(CloseTask(time));
}

engine::Task AlphaLoading::CloseTask(float time) {
    if (time > 0) co_await engine::WaitRealSeconds(time);
    engine::World::Destroy(object());
}

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
    isCustomText = true;
    if (engine::Text* t = loadingText.get()) t->text = text;
}

void AlphaLoading::Update() {
    if (percent <= 98) percent = std::min(99, percent + progressSteps[static_cast<size_t>(RandomUtil::Range(0, 18))]);
    if (!isCustomText) ShowPercent();
    elapsed += engine::Time::unscaledDeltaTime();
    if (elapsed > static_cast<float>(maxTimeDestroy)) CloseLoading(0.5f);
}

void AlphaLoading::LateUpdate() {
    if (engine::CanvasGroup* g = content.get()) g->alpha = alpha();
    if (engine::Object* c = content ? content->object() : nullptr)
        if (engine::Object* spinner = c->Find("Spinner")) {
            engine::Vec3 e = spinner->transform().localEulerAngles();
            e.z = std::fmod(e.z - kSpinDegreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
            spinner->transform().SetLocalEulerAngles(e);
        }
}
