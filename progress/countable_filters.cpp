/*
 * Counts the messages that satisfy all targets of an achievement and compares the total with the
 * wanted count. Match drives it through Increase and CurrentCount, which the kept variant maps to
 * the achievement store.
 */
#include "progress/countable_filters.h"

#include "engine/log/log.h"
#include "foundation/common_extensions.h"
#include "foundation/session/storage_registry.h"

bool BaseCountableFilter::Match(const IFilterCondition* condition) {
    if (achievementId.empty()) {
        engine::Log::Error("Achievement id is not assigned!");
        return false;
    }
    if (targets.empty()) return false;
    // Every target sees the message, as the achievement's own filters do.
    bool all = true;
    for (const FilterPtr& target : targets) {
        target->achievementId = achievementId;
        // Match stands before && so that a target is asked even after an earlier one has failed.
        all = target->Match(condition) && all;
    }
    if (!all) return false;
    // Counted before comparing, so the third matching message is compared as 3.
    Increase();
    return CommonExtensions::Compare(compareModes, CurrentCount(), count);
}

std::string BaseCountableFilter::Description() {
    engine::Log::Error("A counting filter has no description (achievement " + achievementId + ")");
    return {};
}

std::string BaseCountableFilter::ReplaceKeywords(const std::string& text) {
    std::string out = text;
    for (const FilterPtr& target : targets)
        if (auto* keywords = dynamic_cast<IKeywordFilter*>(target.get())) out = keywords->ReplaceKeywords(out);
    return out;
}

void NoneVolatineCountableFilter::Increase() {
    // Keyed by achievement id alone: kept filters with the same id share one counter.
    StorageRegistry::Instance().AchievementStorage().IncreaseCounter(achievementId);
}

int NoneVolatineCountableFilter::CurrentCount() {
    return StorageRegistry::Instance().AchievementStorage().GetCounter(achievementId);
}
