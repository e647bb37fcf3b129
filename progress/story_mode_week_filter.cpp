/*
 * Match both judges a play and updates the achievement store, so a call can change what is kept
 * even when it returns false. Plays outside story mode, tries of a week and plays of another week
 * leave the store untouched. The unlock factories differ just in the week filter they hand to
 * Unlock.
 */
#include "progress/story_mode_week_filter.h"

#include "foundation/session/level_controller.h"
#include "foundation/session/storage_registry.h"

bool StoryModeWeekFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    if (!record || record->GetPlayMode() != PlayMode::StoryMode || record->IsTryWeek || !weekFilter->Match(condition))
        return false;
    IAchievementStorage& store = StorageRegistry::Instance().AchievementStorage();
    if (!missFilter->Match(condition)) {
        // A play that fails the miss filter also withdraws the song if an earlier play had kept
        // it.
        store.RemoveMissedStoryModeSong(record->Week, record->SongId);
        return false;
    }
    // Saved before the clear check, since the songs leading up to the clearing one must be kept
    // too. In a week of three songs the first two return false below, and the clearing one passes
    // if kept then holds 3.
    const auto kept = store.SaveNoMissedStoryModeSong(record->Week, record->SongId);
    if (!record->IsClearWeek) return false;
    const LevelController* session = LevelController::ins.get();
    return session && kept.size() == session->GetWeekSong(record->Week).size();
}

namespace {
std::shared_ptr<StoryModeWeekFilter> Unlock(std::shared_ptr<WeekFilter> week) {
    auto filter = std::make_shared<StoryModeWeekFilter>();
    filter->weekFilter = std::move(week);
    filter->missFilter = MissFilter::UnlimitMissFilter();
    return filter;
}
}  // namespace

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
    return Unlock(WeekFilter::ShootingWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoDravikFilter() {
    return Unlock(WeekFilter::TwoDravikWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
    return Unlock(WeekFilter::NoteUpWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockLumboModeFilter() {
    return Unlock(WeekFilter::LumboWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
    return Unlock(WeekFilter::ChallengeWeekFilter());
}
