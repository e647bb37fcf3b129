#pragma once
// A story week played through, every song of it within the miss limit: the
// store keeps the week's songs that were, and the week's clearing song decides.
// The mode unlocks use it with no miss limit.
#include <memory>
#include <string>

#include "progress/play_filters.h"
#include "progress/value_filters.h"

class StoryModeWeekFilter : public BaseAchievementFilter {
public:
    std::shared_ptr<WeekFilter> weekFilter = std::make_shared<WeekFilter>();
    std::shared_ptr<MissFilter> missFilter = MissFilter::UnlimitMissFilter();

    bool Match(const IFilterCondition* condition) override;
    std::string Description() override { return weekFilter->Description() + " and unlock it in the Story Mode"; }

    static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockTwoDravikFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockLumboModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
};
