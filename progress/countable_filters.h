#pragma once
// Filters that count the messages their targets all match, and compare the
// count with theirs. The volatile one counts for the app's run; the kept one
// counts in the achievement store, across restarts.
#include <string>
#include <vector>

#include "foundation/compare_mode.h"
#include "progress/achievement_filter.h"

class BaseCountableFilter : public BaseAchievementFilter, public IKeywordFilter {
public:
    int count = 0;
    CompareMode compareModes = CompareMode::LESS_THAN;
    std::vector<FilterPtr> targets;

    bool Match(const IFilterCondition* condition) override;
    // Not describable: logs an error and gives nothing.
    std::string Description() override;
    // Through the keyword filters among the targets, in order.
    std::string ReplaceKeywords(const std::string& text) override;

    virtual void Increase() = 0;
    virtual int CurrentCount() = 0;
};

class VolatineCountableFilter : public BaseCountableFilter {
public:
    int currentCount = 0;
    void Increase() override { ++currentCount; }
    int CurrentCount() override { return currentCount; }
    AchievementProgress Progress() override { return {currentCount, count}; }
};

class NoneVolatineCountableFilter : public BaseCountableFilter {
public:
    void Increase() override;
    int CurrentCount() override;
    AchievementProgress Progress() override { return {CurrentCount(), count}; }
};
