/*
 * Connects the star rules to a level and draws their outcome. Each frame Update steps the
 * LuckyItemManager and then places one view per star from the item's flags; beats reach the
 * manager through the music's listener, and a catch comes back through onActivate. The manager
 * asks for health, lanes, speed and time through the overrides at the end, which answer 0 when the
 * level is gone. Views are keyed by item address, so they are cleared before the manager that
 * holds the items.
 */
#include "play/lucky_stars.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/random_util.h"
#include "music/audio/audio_manager2.h"
#include "music/music_controller.h"
#include "play/game_controller.h"
#include "play/health_bar.h"
#include "ui/kit/shape_sprites.h"

namespace {

constexpr int kStarPixels = 96;
// 96 pixels make 0.96 units; BesideHealthBar needs this to keep the whole star on screen.
constexpr float kStarWorldSize = kStarPixels / 100.0f;  // at the sprites' 100 pixels a unit
const engine::Color kStarColour = engine::Color::FromRGBA8(255, 214, 64);

}  // namespace

// The level is set only after AddComponent returns, so Awake does not read it; Start is where the
// level's music is looked up.
LuckyStars* LuckyStars::AddTo(GameController* level) {
    auto* stars = level->object()->AddComponent<LuckyStars>();
    stars->level = level;
    return stars;
}

void LuckyStars::Awake() {
    // Its own draws, so the stars never shift the rest of the game's luck.
    random_.seed(static_cast<uint32_t>(RandomUtil::Shared()()));
    // The manager is given this component and its generator, so both must outlive it.
    manager_ = std::make_unique<LuckyItemManager>(*this, &random_);
    auto controller = std::make_unique<LuckyStarItemController>();
    LuckyItemInfo& info = controller->itemInfo;
    info.type = LuckyItemType::LuckyStar;
    info.numberItemMax = kNumberItemMax;
    info.timeActivating = kTimeActivating;
    info.scoreBoostRate = kScoreBoostRate;
    info.isNotLoseHpWhenTouchWrong = kNotLoseHpWhenTouchWrong;
    info.isNotLoseHPWhenMissNote = kNotLoseHpWhenMissNote;
    controller->percentHp1 = kPercentHp1;
    controller->percentHp2 = kPercentHp2;
    controller->itemPrefab.numBpmChangeLane = kNumBpmChangeLane;
    // A plain pointer taken before the move: ownership passes to the manager while the controller
    // stays at the same address. It is valid only as long as manager_, and OnDestroy clears the
    // two together.
    star_ = controller.get();
    manager_->luckyItemsController.push_back(std::move(controller));
    manager_->onActivate = [this](LuckyStarItem& item) { OnActivate(item); };
}

// The listener calls manager_ without a check, so OnDestroy has to remove it before the manager
// goes. Without music the id stays -1 and there is nothing to remove.
void LuckyStars::Start() {
    GameController* game = level.get();
    MusicController* music = game ? game->musicController.get() : nullptr;
    if (music) beatListener_ = music->onBPMTick.Add([this](int) { manager_->OnBeatTick(); }, this);
}

void LuckyStars::OnDestroy() {
    if (GameController* game = level.get())
        if (MusicController* music = game->musicController.get(); music && beatListener_ >= 0)
            music->onBPMTick.Remove(beatListener_);
    // The pulse loops without end, so tweens are killed before their objects are destroyed with
    // the holder.
    for (auto& [item, view] : views_)
        if (engine::Object* o = view.object.get()) engine::Tweens::Kill(o);
    if (engine::Object* holder = holder_.get()) engine::World::Destroy(holder);
    views_.clear();
    manager_.reset();
    star_ = nullptr;
}

void LuckyStars::Update() {
    if (!manager_) return;
    const GameController* game = level.get();
    // Falling stars stand still with the notes; a boost's end still comes on time.
    const bool playing = game && game->gameState == GameState::PLAYING;
    // The rules move first, so the views below show this frame's positions. Outside play the step
    // is 0 seconds rather than skipped, which lets the manager go on checking its clock.
    manager_->Step(playing ? engine::Time::deltaTime() : 0.0f);
    for (const auto& item : star_->items) Show(*item);
}

engine::Object* LuckyStars::ViewOf(const LuckyStarItem& item) const {
    auto it = views_.find(&item);
    return it == views_.end() ? nullptr : it->second.object.get();
}

// Finds the star's view or makes it, and makes the object again if it has been destroyed. New
// objects start hidden; Show or OnActivate switches them on. The returned reference survives later
// insertions, as an unordered_map does not move its elements.
LuckyStars::View& LuckyStars::ViewFor(const LuckyStarItem& item) {
    View& view = views_[&item];
    if (view.object) return view;
    if (!holder_) holder_ = engine::Object::Create("LuckyStars");
    engine::Object* o = engine::Object::Create("LuckyStar", holder_.get());
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(ShapeSprites::Star(kStarPixels));
    sprite->color = kStarColour;
    sprite->sortingOrder = kSortingOrder;
    o->SetActive(false);
    view.object = o;
    return view;
}

void LuckyStars::Show(const LuckyStarItem& item) {
    // A star not yet seen and not falling has nothing to show.
    if (!item.visible && !ViewOf(item)) return;
    View& view = ViewFor(item);
    engine::Object* o = view.object.get();
    if (!o) return;
    // A fall takes precedence over the boost and hidden cases below, so an item started again
    // leaves the health bar at once.
    if (item.isStarted) {
        // A fresh fall starts at full size, whatever its last boost left.
        if (!view.falling) {
            engine::Tweens::Kill(o);
            o->transform().SetLocalScale({1, 1, 1});
            view.falling = true;
        }
        o->transform().SetPosition({item.position.x, item.position.y, item.position.z});
        o->SetActive(true);
        return;
    }
    view.falling = false;
    // Caught and boosting: beside the health bar, followed there as the camera moves.
    if (item.isActivated && item.visible) {
        // The flight eases out: after 0.25 of its 0.5 seconds k is 0.5 and eased is 0.75, so three
        // quarters of the way is done. Once k reaches 1 the star stays on the target, which is
        // worked out anew each frame.
        const float k = engine::Clamp01(static_cast<float>((Now() - item.activateTime) / kFlightSeconds));
        const float eased = 1 - (1 - k) * (1 - k);
        const engine::Vec3 to = BesideHealthBar(view.flightFrom);
        o->transform().SetPosition(view.flightFrom + (to - view.flightFrom) * eased);
        return;
    }
    // Fallen off or boost over: gone.
    if (!item.visible && o->activeSelf()) {
        engine::Tweens::Kill(o);
        o->SetActive(false);
    }
}

// Called by the manager when a star is caught. It records where the flight begins and starts the
// scaling; Show moves the star on the following updates. Old tweens are killed first so that two
// do not fight over the scale.
void LuckyStars::OnActivate(LuckyStarItem& item) {
    View& view = ViewFor(item);
    view.falling = false;
    engine::Object* o = view.object.get();
    if (!o) return;
    o->SetActive(true);
    engine::Tweens::Kill(o);
    view.flightFrom = {item.position.x, item.position.y, item.position.z};
    // The callback holds a handle, not the pointer, because the object may be destroyed before the
    // flight ends. The star shrinks to 0.5 on the way, then swings between 0.5 and 0.7, 0.2
    // seconds each way.
    engine::Handle<engine::Object> h(o);
    engine::Tweens::Scale(o, kFlightScale, kFlightSeconds).OnComplete([h] {
        if (engine::Object* x = h.get())
            engine::Tweens::Scale(x, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    });
    AudioManager2::Instance()->PlaySFX(kActivateSound);
}

engine::Vec3 LuckyStars::BesideHealthBar(engine::Vec3 from) const {
    const GameController* game = level.get();
    const HealthBar* bar = game ? game->healthBar.get() : nullptr;
    const engine::RectTransform* rect = bar ? bar->object()->GetComponent<engine::RectTransform>() : nullptr;
    // The level's own camera comes first; the engine's main one stands in when the level has none.
    engine::Camera* camera = game && game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
    // A bar not laid out on a screen gives no place to fly to: the star boosts where it was caught.
    if (!rect || !rect->resolved() || !camera) return from;
    // The gap is in canvas units and the rectangle in screen pixels, hence the scale: at a canvas
    // scale of 1.5, 80 units become 120 pixels.
    const engine::Rect r = rect->screenRect();
    engine::Vec3 to =
        camera->ScreenToWorldPoint({r.x + r.w + kBesideBar * rect->canvasScale(), r.y + r.h / 2, kFlightDepth});
    // A bar nearly as wide as a portrait screen would put the star past its edge: it stops inside.
    const float edge = camera->ViewportToWorldPoint({1, 0.5f, kFlightDepth}).x - kStarWorldSize * kPulseScale / 2;
    if (to.x > edge) to.x = edge;
    return to;
}

bool LuckyStars::HasHealthBar() const {
    const GameController* game = level.get();
    return game && game->healthBar;
}

// HasHealthBar has checked both handles, so they are followed here without another test.
float LuckyStars::Health() const { return HasHealthBar() ? level->healthBar->currentHealth : 0.0f; }

float LuckyStars::MaxHealth() const { return HasHealthBar() ? level->healthBar->MAX_HEALTH : 0.0f; }

// World x of the lane's spawn object. A lane out of range or without a spawn gives 0, which a
// caller cannot tell from a lane standing at 0.
float LuckyStars::LaneX(int lane) const {
    const GameController* game = level.get();
    if (!game || lane < 0 || lane >= GameController::kLanes) return 0;
    const engine::Object* spawn = game->defaulBoxPos[static_cast<size_t>(lane)].get();
    return spawn ? spawn->transform().position().x : 0.0f;
}

float LuckyStars::NoteSpeed() const {
    const GameController* game = level.get();
    return game ? game->boxSpeed : 0.0f;
}

// The flight subtracts activateTime from this, so both must come from the same clock. It does not
// stop with the falling stars.
double LuckyStars::Now() const { return engine::Time::realtimeSinceStartup(); }
