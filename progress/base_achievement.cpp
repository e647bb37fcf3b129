/*
 * Decides when an activity completes an achievement and records that in the achievement storage.
 * Each Match first narrows by the activity's dynamic type, then CollectIfAllMatch runs the filters
 * and stores the id that Collected later looks up. Filters receive the achievement's id just
 * before each Progress or Match call.
 */
#include "progress/base_achievement.h"

#include "foundation/session/storage_registry.h"
#include "music/song.h"
#include "play/action_event_activity.h"
#include "play/game_play_record_message.h"
#include "progress/activity/song_play_activity.h"

namespace {
// A message without a record does not count as a tutorial play, so it goes on to the filters.
bool IsTutorialPlay(const GamePlayRecordMessage& message) {
    return message.PlayRecord() && message.PlayRecord()->SongId == Song::TutorialId;
}
}  // namespace

// The pointers are borrowed from filters and hold only as long as that list keeps its entries.
std::vector<IKeywordFilter*> BaseAchievement::KeyworkFilters() const {
    std::vector<IKeywordFilter*> found;
    for (const FilterPtr& filter : filters)
        if (auto* keywords = dynamic_cast<IKeywordFilter*>(filter.get())) found.push_back(keywords);
    return found;
}

std::string BaseAchievement::ReplaceKeywords(const std::string& text) const {
    std::string out = text;
    // Each filter works on the previous one's output, so their order in the list can change the
    // text.
    for (IKeywordFilter* filter : KeyworkFilters()) out = filter->ReplaceKeywords(out);
    return out;
}

bool BaseAchievement::Collected() const { return StorageRegistry::Instance().AchievementStorage().IsCollected(id); }

// Filters at 3 of 10 and 1 of 5 give 4 of 15.
AchievementProgress BaseAchievement::Progress() {
    AchievementProgress sum;
    for (const FilterPtr& filter : filters) {
        filter->achievementId = id;
        const AchievementProgress part = filter->Progress();
        sum.Current += part.Current;
        sum.Target += part.Target;
    }
    return sum;
}

bool BaseAchievement::MatchAllFilters(const GameActivity& activity) {
    bool all = true;
    for (const FilterPtr& filter : filters) {
        filter->achievementId = id;
        const std::shared_ptr<IFilterCondition> condition = activity.GetCondition();
        // Match stands left of && on purpose: the other way round, a false all would skip the
        // call. With no filters the result is true.
        all = filter->Match(condition.get()) && all;
    }
    return all;
}

bool BaseAchievement::CollectIfAllMatch(const GameActivity& activity) {
    if (!MatchAllFilters(activity)) return false;
    StorageRegistry::Instance().AchievementStorage().SetCollected(id);
    return true;
}

bool GeneralAchievement::Match(const GameActivity& activity) {
    const auto* finished = dynamic_cast<const GamePlayRecordMessage*>(&activity);
    if (!finished && !dynamic_cast<const ActionEventActivity*>(&activity)) return false;
    if (finished && IsTutorialPlay(*finished)) return false;
    return CollectIfAllMatch(activity);
}

bool HiddenAchievement::Match(const GameActivity& activity) {
    const auto* finished = dynamic_cast<const GamePlayRecordMessage*>(&activity);
    if (!finished || IsTutorialPlay(*finished)) return false;
    return CollectIfAllMatch(activity);
}

bool LostGameAchievement::Match(const GameActivity& activity) {
    if (!dynamic_cast<const SongPlayActivity*>(&activity)) return false;
    return CollectIfAllMatch(activity);
}
