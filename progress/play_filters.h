#pragma once
// Filters on what was played and how: a scripted event, the mode, the
// difficulty, the lanes pressed, the rating, the time of day, the song and the week.
#include <memory>
#include <string>

#include "foundation/session_modes.h"
#include "progress/achievement_filter.h"

struct Song;

class ActionEventFilter : public BaseAchievementFilter {
public:
    std::string eventId;
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override { return "Hit " + eventId; }
};

class GameModeFilter : public BaseAchievementFilter, public IKeywordFilter {
public:
    PlayMode gameMode = PlayMode::FreePlay;
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
    // "~mode~" becomes the mode's name in the pass colour.
    std::string ReplaceKeywords(const std::string& text) override;
    // "Free Play", "Story", ... "Two Dravik".
    static std::string ModeText(PlayMode mode);
};

class DifficultyModeFilter : public BaseAchievementFilter {
public:
    DifficultMode difficultMode = DifficultMode::normal;
    DifficultyModeFilter() = default;
    explicit DifficultyModeFilter(DifficultMode difficulty) : difficultMode(difficulty) {}
    static std::shared_ptr<DifficultyModeFilter> Easy();
    static std::shared_ptr<DifficultyModeFilter> Normal();
    static std::shared_ptr<DifficultyModeFilter> Hard();
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
};

// The play pressed exactly this many distinct lanes.
class LimitLaneFilter : public BaseAchievementFilter {
public:
    int limitLane = 0;
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override { return "Only press on " + std::to_string(limitLane) + " lanes"; }
};

// Rated better than the rating (lower is better); a duel has no rating.
class TopPercentFilter : public BaseAchievementFilter {
public:
    float rating = 0;
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
};

class MaxTopPercentFilter : public BaseAchievementFilter {
public:
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override { return "Get into 1% of top players"; }
};

// Played on that weekday (Sunday 0 .. Saturday 6), local time, within the hours (both ends counted).
class PlayAtDayOfWeekFilter : public BaseAchievementFilter {
public:
    int dayOfWeek = 0;
    float fromHour = 0;
    float toHour = 24;
    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
    static const char* WeekdayName(int day);
};

// One song of the session list: by id, or by its place in the list.
class SongFilter : public BaseAchievementFilter, public IKeywordFilter {
public:
    bool targetSpecificSong = false;
    int songIndex = 0;
    std::string songId;
    std::string name;  // for the authoring errors

    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
    // "~songName~", "~singer~" and "~week~".
    std::string ReplaceKeywords(const std::string& text) override;
    // None when the list has no such song (an authoring error, logged).
    std::shared_ptr<Song> TargetSong() const;
};

class WeekFilter : public BaseAchievementFilter {
public:
    int week = 0;
    std::string weekId;
    bool useWeekId = false;

    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;

    // The week whose clearing opens a mode: the mode's unlock week, kept
    // within the story weeks there are, less one.
    static std::shared_ptr<WeekFilter> ShootingWeekFilter();
    static std::shared_ptr<WeekFilter> TwoDravikWeekFilter();
    static std::shared_ptr<WeekFilter> NoteUpWeekFilter();
    static std::shared_ptr<WeekFilter> LumboWeekFilter();
    static std::shared_ptr<WeekFilter> ChallengeWeekFilter();
    static std::shared_ptr<WeekFilter> UnlockWeekFilter(int unlockWeek);
};
