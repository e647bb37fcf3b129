/*
 * Spawns the lucky stars, passes them ticks, steps and touches, and sums up what the active ones
 * grant. GenerateLuckyItem picks a controller by item type, which decides by limit and chance and
 * then reuses or adds a star. A touch activates a star, and from then on the score and health
 * queries count it until its time runs out on the level's clock.
 */
#include "progress/boost/lucky_item_manager.h"

#include <algorithm>

#include "foundation/random_util.h"

int LuckyItemController::SpawnProbability(const LuckyItemLevel&) const { return itemInfo.probabilityActive; }

bool LuckyItemController::MayGenerate(const LuckyItemLevel& level, std::mt19937* random) const {
    // The limit counts falls, not stars in the list, so a reused star uses it up too.
    if (itemInfo.numberItemMax != -1 && generatedCount >= itemInfo.numberItemMax) return false;
    return RandomUtil::Range(0, 100, random) < SpawnProbability(level);
}

LuckyStarItem& LuckyItemController::Generate(const LuckyItemLevel& level, std::mt19937* random) {
    const double now = level.Now();
    // A star that is done is restarted before the list grows. Stars are held by unique_ptr, so
    // growth does not move them and returned references stay valid.
    auto free = std::find_if(items.begin(), items.end(), [now](const auto& item) { return item->IsFree(now); });
    LuckyStarItem* item;
    if (free != items.end()) {
        item = free->get();
    } else {
        items.push_back(std::make_unique<LuckyStarItem>(itemPrefab));
        item = items.back().get();
    }
    item->Init(itemInfo, level, random);
    ++generatedCount;
    return *item;
}

int LuckyStarItemController::SpawnProbability(const LuckyItemLevel& level) const {
    // No bar, or a bar with no room, has no health to lose.
    if (!level.HasHealthBar() || level.MaxHealth() <= 0) return 0;
    // With limits of 70 and 30, health 50 of 100 gives probability_hp2; exactly 70 does too, as
    // the comparison is strict. percentHp1 must be the larger, or the middle tier is never
    // reached.
    const float percent = level.Health() * 100 / level.MaxHealth();
    if (percent > static_cast<float>(percentHp1)) return probability_hp1;
    if (percent > static_cast<float>(percentHp2)) return probability_hp2;
    return probability_hp3;
}

// Const only covers the pointers, not the stars behind them, so Step and the read-only queries can
// share this walk.
template <class Visit>
void LuckyItemManager::ForEachItem(Visit visit) const {
    for (const auto& controller : luckyItemsController)
        for (const auto& item : controller->items) visit(*item);
}

void LuckyItemManager::GenerateLuckyItem(LuckyItemType type) {
    auto it = std::find_if(luckyItemsController.begin(), luckyItemsController.end(),
                           [type](const auto& controller) { return controller->itemInfo.type == type; });
    if (it == luckyItemsController.end() || !(*it)->MayGenerate(level_, random_)) return;
    (*it)->Generate(level_, random_);
}

bool LuckyItemManager::HandleTouch(float x, float y, float, bool isNoteDownToUp) {
    const double now = level_.Now();
    std::vector<LuckyStarItem*> touched;
    ForEachItem([&](LuckyStarItem& item) {
        if (item.isStarted && !item.IsActivating(now) && item.IsTouched(x, y)) touched.push_back(&item);
    });
    if (touched.empty()) return false;
    // The star nearest the line the notes come to is the one the player meant.
    auto first = std::min_element(touched.begin(), touched.end(), [isNoteDownToUp](auto* a, auto* b) {
        // With touched stars at y 3 and -2, the one at 3 wins when notes go up and the one at -2
        // when they come down. Only the winner is activated.
        return isNoteDownToUp ? a->position.y > b->position.y : a->position.y < b->position.y;
    });
    (*first)->Activate(now);
    // Runs after Activate, so the listener sees the star already boosting.
    if (onActivate) onActivate(**first);
    return true;
}

float LuckyItemManager::GetScoreBoost() const {
    const double now = level_.Now();
    // Rates add to a base of 1 and do not multiply: two active stars of rate 1 give 3.
    float boost = 1;
    ForEachItem([&](const LuckyStarItem& item) {
        if (item.IsActivating(now)) boost += item.info.scoreBoostRate;
    });
    return boost;
}

// The member pointer selects which setting to test; one active star that has it is enough.
bool LuckyItemManager::AnyActivating(bool LuckyItemInfo::*flag) const {
    const double now = level_.Now();
    bool any = false;
    ForEachItem([&](const LuckyStarItem& item) { any |= item.IsActivating(now) && item.info.*flag; });
    return any;
}

bool LuckyItemManager::IsNotLoseHpWhenMissNote() const { return AnyActivating(&LuckyItemInfo::isNotLoseHPWhenMissNote); }

bool LuckyItemManager::IsNotLoseHpWhenTouchWrong() const {
    return AnyActivating(&LuckyItemInfo::isNotLoseHpWhenTouchWrong);
}

void LuckyItemManager::OnBeatTick() {
    ForEachItem([&](LuckyStarItem& item) { item.OnBeatTick(level_, random_); });
}

void LuckyItemManager::Step(float deltaTime) {
    const double now = level_.Now();
    // Stars that are not falling are stepped too, since Step is also what ends a boost.
    ForEachItem([&](LuckyStarItem& item) { item.Step(deltaTime, now); });
}
