#pragma once
// One condition of an achievement or a challenge goal, tested against what an
// activity hands over. Filters answer false to a condition kind they do not know.
#include <memory>
#include <string>

#include "play/record/game_play_record.h"
#include "progress/achievement_progress.h"
#include "progress/activity/i_filter_condition.h"
#include "progress/activity/play_record_condition.h"

class IAchievementFilter {
public:
    virtual ~IAchievementFilter() = default;
    virtual bool Match(const IFilterCondition* condition) = 0;
    virtual AchievementProgress Progress() = 0;
};

class BaseAchievementFilter : public IAchievementFilter {
public:
    // Set by the owning achievement before each Match; counting filters key their counter by it.
    std::string achievementId;

    AchievementProgress Progress() override { return AchievementProgress::Empty(); }
    virtual std::string Description() = 0;

    // The record of a play-record condition; null for any other kind.
    static const GamePlayRecord* RecordOf(const IFilterCondition* condition);
};

// Replaces this filter's keywords ("~mode~", "~songName~" ...) in a text.
class IKeywordFilter {
public:
    virtual ~IKeywordFilter() = default;
    virtual std::string ReplaceKeywords(const std::string& text) = 0;
};

// What a challenge goal's filter says during and after a play.
class IChallengeCheckerFilter {
public:
    virtual ~IChallengeCheckerFilter() = default;
    // The goal can no longer be met in this play.
    virtual bool IsBroke(const GamePlayRecord& matchRecorder) = 0;
    virtual std::string LiveUpdate(const GamePlayRecord& matchRecorder) = 0;
    virtual std::string EndUpdate(const PlayRecordCondition& context) = 0;
};

using FilterPtr = std::shared_ptr<BaseAchievementFilter>;
