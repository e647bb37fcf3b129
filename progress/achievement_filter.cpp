/*
 * Finds a condition's play record by dynamic_cast, so a null condition yields null.
 */
#include "progress/achievement_filter.h"

const GamePlayRecord* BaseAchievementFilter::RecordOf(const IFilterCondition* condition) {
    const auto* played = dynamic_cast<const PlayRecordCondition*>(condition);
    return played ? played->PlayRecord().get() : nullptr;
}
