#pragma once
// The level's lucky stars: the star's rules (LuckyItemManager) with the level's
// own settings, told the level's health, lanes, note speed and beat, and each
// star drawn where the rules put it. A caught star flies beside the health bar
// and pulses there while it boosts, with a sparkle of sound. One per level
// scene; the level controller reaches it through LuckyItemManager::ins().
#include <memory>
#include <random>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "progress/boost/lucky_item_manager.h"

namespace engine {
class Object;
}
class GameController;

class LuckyStars : public engine::Component, public LuckyItemLevel {
public:
    // The star's settings, all here.
    static constexpr int kNumberItemMax = 3;       // stars a level
    static constexpr float kTimeActivating = 8;    // seconds of boost
    static constexpr float kScoreBoostRate = 1;    // double points while boosting
    static constexpr bool kNotLoseHpWhenTouchWrong = true;
    static constexpr bool kNotLoseHpWhenMissNote = true;
    static constexpr int kPercentHp1 = 70;
    static constexpr int kPercentHp2 = 30;
    static constexpr int kNumBpmChangeLane = 2;    // beats between lane hops
    static constexpr const char* kActivateSound = "luckyStar";
    static constexpr int kSortingOrder = 120;      // over the notes and their splashes
    // The flight to the health bar and the pulse there.
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightScale = 0.5f;
    static constexpr float kPulseScale = 0.7f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kBesideBar = 80;  // canvas units right of the bar's right end
    static constexpr float kFlightDepth = 110;

    engine::Handle<GameController> level;

    // On the level's object, for that level.
    static LuckyStars* AddTo(GameController* level);

    // Holds a manager; a copy would share nothing sensible.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    LuckyItemManager* manager() const { return manager_.get(); }
    LuckyStarItemController* star() const { return star_; }
    // The drawn star of an item, made when the item first shows; null before.
    engine::Object* ViewOf(const LuckyStarItem& item) const;
    // Same seed, same stars (tests).
    void Seed(uint32_t seed) { random_.seed(seed); }

    bool HasHealthBar() const override;
    float Health() const override;
    float MaxHealth() const override;
    float LaneX(int lane) const override;
    float NoteSpeed() const override;
    double Now() const override;

private:
    struct View {
        engine::Handle<engine::Object> object;
        bool falling = false;
        engine::Vec3 flightFrom;  // where it was caught
    };
    View& ViewFor(const LuckyStarItem& item);
    void OnActivate(LuckyStarItem& item);
    void Show(const LuckyStarItem& item);
    engine::Vec3 BesideHealthBar(engine::Vec3 from) const;

    std::mt19937 random_;
    std::unique_ptr<LuckyItemManager> manager_;
    LuckyStarItemController* star_ = nullptr;
    std::unordered_map<const LuckyStarItem*, View> views_;
    engine::Handle<engine::Object> holder_;
    int beatListener_ = -1;
};
