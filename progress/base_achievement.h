#pragma once
// An achievement: an id, its icon and texts, and filters that one activity
// must all satisfy. Completion is kept in the achievement store, once and for good.
#include <memory>
#include <string>
#include <vector>

#include "progress/achievement_filter.h"
#include "progress/achievement_progress.h"
#include "progress/activity/game_activity.h"

class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual std::string Title() = 0;
    virtual std::string Content() = 0;
    virtual bool Collected() const = 0;
    virtual bool Match(const GameActivity& activity) = 0;
    virtual AchievementProgress Progress() = 0;
};

class BaseAchievement : public IAchievement {
public:
    std::string id;
    std::string icon;  // a picture path in the assets
    std::string title;
    std::string content;
    std::vector<FilterPtr> filters;

    // Whether the achievement list shows it.
    virtual bool Show() const = 0;
    virtual std::vector<IKeywordFilter*> KeyworkFilters() const;

    std::string Title() override { return ReplaceKeywords(title); }
    std::string Content() override { return ReplaceKeywords(content); }
    bool Collected() const override;
    // The filters' currents and targets added up.
    AchievementProgress Progress() override;

protected:
    // Every filter sees the message, even after one failed: counting filters
    // count whatever their siblings say.
    bool MatchAllFilters(const GameActivity& activity);
    // All filters matched: stored as collected (which tells analytics).
    bool CollectIfAllMatch(const GameActivity& activity);

private:
    std::string ReplaceKeywords(const std::string& text) const;
};

using AchievementPtr = std::shared_ptr<BaseAchievement>;

// Scripted events or finished plays; never the tutorial.
class GeneralAchievement : public BaseAchievement {
public:
    bool show = true;
    bool Show() const override { return show; }
    bool Match(const GameActivity& activity) override;
};

// Finished plays, never the tutorial; listed only once collected.
class HiddenAchievement : public BaseAchievement {
public:
    bool Show() const override { return Collected(); }
    bool Match(const GameActivity& activity) override;
};

// Lost plays, the tutorial too.
class LostGameAchievement : public BaseAchievement {
public:
    bool show = true;
    bool Show() const override { return show; }
    bool Match(const GameActivity& activity) override;
};
