#include "ui/kit/scene_loading.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/random_util.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/shape_sprites.h"

namespace {

constexpr int kSortingOrder = 900;
constexpr float kSpinDegreesPerSecond = 140;

const engine::Color kGold = engine::Color::FromRGBA8(255, 210, 74);
const engine::Color kPink = engine::Color::FromRGBA8(255, 111, 168);
const engine::Color kSky = engine::Color::FromRGBA8(127, 227, 255);

constexpr const char* kTips[] = {
    "Tip: D F J K or the arrow keys hit the four lanes",
    "Tip: hit each note as it crosses the line for a Perfect",
    "Tip: long notes want the key held to their end",
    "Tip: Escape pauses a level",
};

engine::RectTransform* Place(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = size;
    return rt;
}

engine::Text* AddText(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size, int fontSize,
                      engine::Color color, bool bold = false) {
    engine::Text* t = Place(parent, name, anchor, size)->object()->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->alignment = engine::Alignment::Center;
    t->raycastTarget = false;
    return t;
}

}  // namespace

SceneLoading* SceneLoading::Instance() {
    if (SceneLoading* live = instance.get(); live && !live->object()->IsDestroying()) return live;
    SceneLoading* made = CreateFromTemplate();
    instance = made;
    return made;
}

SceneLoading* SceneLoading::CreateFromTemplate() {
    SceneLoading* loading = nullptr;
    {
        engine::AwakeBatch batch;
        engine::Canvas* canvas = engine::Canvas::Create("SceneLoadingCanvas", kSortingOrder);
        engine::Object* root = canvas->object();
        root->AddComponent<CanvasScaleMatchModifier>();
        auto* group = root->AddComponent<engine::CanvasGroup>();

        engine::RectTransform* bg = engine::RectTransform::Create("Background", root);
        bg->Stretch();
        auto* bgImage = bg->object()->AddComponent<engine::Image>();
        bgImage->SetSprite(ShapeSprites::VerticalGradient(engine::Color::FromRGBA8(40, 26, 78),
                                                          engine::Color::FromRGBA8(12, 10, 30)));
        // While it is up it takes the keys too, as it takes the touches: nothing under it is
        // pressed by Enter or backed out of by Escape.
        auto* keys = bg->object()->AddComponent<engine::Panel>();
        keys->keyboardFocus = false;
        keys->onBack = [] {};

        engine::RectTransform* content = engine::RectTransform::Create("Content", root);
        content->Stretch();

        auto* glow = Place(content->object(), "Glow", {0.5f, 0.42f}, {340, 340})->object()->AddComponent<engine::Image>();
        glow->SetSprite(ShapeSprites::Disc(128));
        glow->color = engine::Color(kPink.r, kPink.g, kPink.b, 0.14f);
        glow->raycastTarget = false;

        auto* record = Place(content->object(), "Record", {0.5f, 0.42f}, {240, 240})->object()->AddComponent<engine::Image>();
        record->raycastTarget = false;

        AddText(content->object(), "Title", {0.5f, 0.6f}, {420, 48}, 30, kGold, true)->text = "LOADING";

        engine::RectTransform* track = Place(content->object(), "BarTrack", {0.5f, 0.655f}, {360, 16});
        auto* trackImage = track->object()->AddComponent<engine::Image>();
        trackImage->SetSprite(ShapeSprites::RoundedPanel(8));
        trackImage->type = engine::Image::Type::Sliced;
        trackImage->color = engine::Color(1, 1, 1, 0.12f);
        trackImage->raycastTarget = false;
        engine::RectTransform* fill = engine::RectTransform::Create("BarFill", track->object());
        fill->anchorMin = {0, 0};
        fill->anchorMax = {0, 1};
        fill->pivot = {0, 0.5f};
        fill->sizeDelta = {0, 0};
        auto* fillImage = fill->object()->AddComponent<engine::Image>();
        fillImage->SetSprite(ShapeSprites::RoundedPanel(8));
        fillImage->type = engine::Image::Type::Sliced;
        fillImage->color = kPink;
        fillImage->raycastTarget = false;

        engine::Text* percentText = AddText(content->object(), "Percent", {0.5f, 0.705f}, {500, 40}, 26, engine::Color::White());
        engine::Text* tip = AddText(content->object(), "Tip", {0.5f, 0.9f}, {480, 60}, 18, engine::Color(1, 1, 1, 0.55f));
        tip->text = kTips[0];

        loading = root->AddComponent<SceneLoading>();
        loading->bg = bg->object();
        loading->content = content->object();
        loading->loadingText = percentText;
        loading->loadingImage = record;
        loading->progressFill = fillImage;
        loading->group = group;
        loading->loadingSprites = {ShapeSprites::Record(kPink, kGold), ShapeSprites::Record(kSky, kPink),
                                   ShapeSprites::Record(kGold, kSky)};
        record->SetSprite(loading->loadingSprites.front());
        loading->SetShown(false);
        root->DontDestroyOnLoad();
    }
    return loading;
}

void SceneLoading::Awake() {
    if (!instance) instance = this;
}

void SceneLoading::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void SceneLoading::OnEnable() { ShowProgress(); }

void SceneLoading::SetShown(bool shown) {
    if (engine::Object* b = bg.get()) b->SetActive(shown);
    if (engine::Object* c = content.get()) c->SetActive(shown);
}

bool SceneLoading::isVisible() const {
    const engine::Object* b = bg.get();
    return b && b->activeSelf();
}

std::string SceneLoading::shownText() const {
    const engine::Text* t = loadingText.get();
    return t ? t->text : std::string();
}

void SceneLoading::ShowProgress() {
    if (engine::Text* t = loadingText.get(); t && !isCustomText) t->text = std::to_string(percent) + percentSuffix;
    if (engine::Image* fill = progressFill.get()) {
        if (auto* rt = engine::RectTransform::Of(fill->object()))
            rt->anchorMax.x = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    }
}

void SceneLoading::StartLoading() {
    // A hide still on its way from the last EndLoading must not take this one down.
    if (hideTask_.IsRunning()) StopTask(hideTask_);
    engine::Tweens::Kill(this);
    percent = 0;
    isCustomText = false;
    ShowProgress();
    SetShown(true);
    if (engine::CanvasGroup* g = group.get()) g->alpha = 1;
    if (engine::Image* picture = loadingImage.get(); picture && !loadingSprites.empty())
        picture->SetSprite(loadingSprites[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(loadingSprites.size())))]);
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
    loading_ = false;
    if (hideTask_.IsRunning()) StopTask(hideTask_);
    hideTask_ = StartTask(HideTask());
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
    isCustomText = true;
    if (engine::Text* t = loadingText.get()) t->text = text;
    idle_ = 0;
}

engine::Task SceneLoading::HideTask() {
    if (onHide.sceneListenerCount() + onHide.runtimeListenerCount() > 0) onHide.Invoke();
    engine::Log::Info("On hide sceneloading");
    if (engine::CanvasGroup* g = group.get(); g && isVisible() && animTime > 0) {
        engine::Tweens::Kill(this);
        engine::Tweens::To(this, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, animTime)
            .SetUnscaledTime();
    }
    if (animTime > 0) co_await engine::WaitRealSeconds(animTime);
    SetShown(false);
}

void SceneLoading::Update() {
    if (!isVisible()) return;
    if (engine::Image* picture = loadingImage.get()) {
        engine::Transform& t = picture->object()->transform();
        engine::Vec3 euler = t.localEulerAngles();
        euler.z = std::fmod(euler.z - kSpinDegreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
        t.SetLocalEulerAngles(euler);
    }
    if (!loading_) return;
    if (percent <= 98) percent = std::min(99, percent + progressSteps[static_cast<size_t>(RandomUtil::Range(0, 18))]);
    ShowProgress();
    idle_ += engine::Time::unscaledDeltaTime();
    if (idle_ > maxTimeShow) {
        engine::Log::Warning("The loading screen was left open for " + std::to_string(static_cast<int>(maxTimeShow)) +
                             " seconds with no word from the game; closing it");
        EndLoading();
    }
}
