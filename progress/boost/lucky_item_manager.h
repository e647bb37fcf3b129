#pragma once
// The level's one entry point to lucky items: it makes them after a health
// loss, routes judgement-line touches to them and answers the score and health
// questions while one is boosting.
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "progress/boost/lucky_item.h"

// One kind of item: its settings, its pooled items and how many it made this level.
class LuckyItemController {
public:
    LuckyItemInfo itemInfo;
    // New items are copies of this one (its lane-hop beat count).
    LuckyStarItem itemPrefab;
    std::vector<std::unique_ptr<LuckyStarItem>> items;
    int generatedCount = 0;  // never reset within a level

    virtual ~LuckyItemController() = default;
    // Percent chance that a health loss makes an item.
    virtual int SpawnProbability(const LuckyItemLevel& level) const;
    bool MayGenerate(const LuckyItemLevel& level, std::mt19937* random) const;
    LuckyStarItem& Generate(const LuckyItemLevel& level, std::mt19937* random);
};

// The star comes more often the lower the player's health.
class LuckyStarItemController : public LuckyItemController {
public:
    int percentHp1 = 70;
    int percentHp2 = 30;
    int probability_hp1 = 2;
    int probability_hp2 = 5;
    int probability_hp3 = 10;

    int SpawnProbability(const LuckyItemLevel& level) const override;
};

class LuckyItemManager {
public:
    // Borrows the level for as long as the manager lives; a null random source uses the shared one.
    // The newest manager is the one the level asks (ins) until it goes.
    explicit LuckyItemManager(const LuckyItemLevel& level, std::mt19937* random = nullptr)
        : level_(level), random_(random) {
        ins_ = this;
    }
    ~LuckyItemManager() {
        if (ins_ == this) ins_ = nullptr;
    }
    LuckyItemManager(const LuckyItemManager&) = delete;
    LuckyItemManager& operator=(const LuckyItemManager&) = delete;

    // The level scene's manager; null when the scene has none.
    static LuckyItemManager* ins() { return ins_; }

    std::vector<std::unique_ptr<LuckyItemController>> luckyItemsController;
    // For the view: the flight to the health bar and the sound.
    std::function<void(LuckyStarItem&)> onActivate;

    // After a real health loss.
    void GenerateLuckyItem(LuckyItemType type);
    // A touch on the judgement line; true when it caught an item, which then uses up the touch.
    bool HandleTouch(float x, float y, float z, bool isNoteDownToUp);
    float GetScoreBoost() const;
    // A score gain with the boost, truncated as the score is whole.
    int BoostedScore(int points) const { return static_cast<int>(GetScoreBoost() * static_cast<float>(points)); }
    bool IsNotLoseHpWhenMissNote() const;
    bool IsNotLoseHpWhenTouchWrong() const;

    void OnBeatTick();
    void Step(float deltaTime);

private:
    template <class Visit>
    void ForEachItem(Visit visit) const;
    bool AnyActivating(bool LuckyItemInfo::*flag) const;

    const LuckyItemLevel& level_;
    std::mt19937* random_;
    static inline LuckyItemManager* ins_ = nullptr;
};
