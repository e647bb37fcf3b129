/*
 * Tests one play or fired event against a single achievement rule, and words some of those rules
 * for the player. Match receives a general condition and narrows it, mostly through RecordOf; a
 * condition of another kind is simply no match, not an error. The filter then compares a field or
 * two of the record with its own settings. SongFilter differs in that it resolves its target from
 * the session's song list on each call, so the result follows the list as it is then.
 */
#include "progress/play_filters.h"

#include <algorithm>
#include <ctime>

#include "engine/log/log.h"
#include "foundation/common_extensions.h"
#include "foundation/filter_text_colors.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "play/action_event_condition.h"
#include "play/record/play_mode.h"
#include "progress/value_filters.h"

namespace {
// The search resumes after the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty: an empty one is found at every position and the loop would not
// end.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// The top percent filters use this to leave two-player results out.
bool IsDuel(const GamePlayRecord& record) { return record.GetPlayMode() == PlayMode::TwoDravik; }
}  // namespace

bool ActionEventFilter::Match(const IFilterCondition* condition) {
    // The cast gives null for another kind of condition and for a null one, and both then fail to
    // match.
    const auto* fired = dynamic_cast<const ActionEventCondition*>(condition);
    return fired && fired->actionEvent.eventId == eventId;
}

std::string GameModeFilter::ModeText(PlayMode mode) {
    // There is no default case, which lets a compiler warn about a mode added without a name; a
    // value outside the list reaches the return below.
    switch (mode) {
        case PlayMode::FreePlay: return "Free Play";
        case PlayMode::StoryMode: return "Story";
        case PlayMode::EventMode: return "Event";
        case PlayMode::Challenge: return "Challenge";
        case PlayMode::LumboFreePlay: return "Lumbo";
        case PlayMode::FreePlayShottingGame: return "Shooting";
        case PlayMode::NodeUp: return "Node Up";
        case PlayMode::TwoDravik: return "Two Dravik";
    }
    return "Free Play";
}

bool GameModeFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    return record && record->GetPlayMode() == gameMode;
}

std::string GameModeFilter::Description() {
    return "Finish song in <color=" + std::string(FilterTextColors::Green) + ">" + ModeText(gameMode) + "</color> mode";
}

std::string GameModeFilter::ReplaceKeywords(const std::string& text) {
    std::string out = text;
    ReplaceAll(out, "~mode~", "<color=" + std::string(FilterTextColors::Green) + ">" + ModeText(gameMode) + "</color>");
    return out;
}

std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Easy() {
    return std::make_shared<DifficultyModeFilter>(DifficultMode::easy);
}
std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Normal() {
    return std::make_shared<DifficultyModeFilter>(DifficultMode::normal);
}
std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Hard() {
    return std::make_shared<DifficultyModeFilter>(DifficultMode::hard);
}

bool DifficultyModeFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    // Equality, not a minimum: a play on hard does not satisfy a filter for normal.
    return record && record->Difficulty == difficultMode;
}

std::string DifficultyModeFilter::Description() { return "Play in " + std::string(DifficultyName(difficultMode)) + " mode"; }

bool LimitLaneFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    // Exactly this many lanes: with a limit of 2, plays that pressed 1 or 3 lanes both fail.
    return record && record->GetPressedLaneCount() == limitLane;
}

bool TopPercentFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    // Strictly below the rating: with a rating of 10, a play at 9 matches and one at 10 does not.
    return record && static_cast<float>(record->TopPercent) < rating && !IsDuel(*record);
}

std::string TopPercentFilter::Description() { return "Get into " + FilterNumberText(rating) + "% of top players"; }

bool MaxTopPercentFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    // Here the bound is included, so a play at exactly 1 matches.
    return record && record->TopPercent <= 1 && !IsDuel(*record);
}

const char* PlayAtDayOfWeekFilter::WeekdayName(int day) {
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    // Days count from Sunday as 0, the same as tm_wday; a number outside 0 to 6 gives an empty
    // name.
    return day >= 0 && day < 7 ? kNames[day] : "";
}

bool PlayAtDayOfWeekFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    if (!record) return false;
    const std::time_t when = std::chrono::system_clock::to_time_t(record->Date);
    std::tm local{};
    // Day and hour are taken in the device's local time zone. localtime_r fills the caller's own
    // struct, so no static buffer is shared.
    if (!localtime_r(&when, &local)) return false;
    // Minutes are dropped and both ends are included, so 18 to 20 matches from 18:00 through
    // 20:59. A range over midnight, such as 22 to 2, matches nothing, because one hour would have
    // to be at least 22 and at most 2.
    const float hour = static_cast<float>(local.tm_hour);
    return local.tm_wday == dayOfWeek && fromHour <= hour && hour <= toHour;
}

std::string PlayAtDayOfWeekFilter::Description() {
    return "Playing from " + FilterNumberText(fromHour) + " to " + FilterNumberText(toHour) + " on " +
           WeekdayName(dayOfWeek);
}

std::shared_ptr<Song> SongFilter::TargetSong() const {
    const LevelController* session = LevelController::ins.get();
    // No session or an empty list gives no target and no log entry, unlike the wrong settings
    // below.
    if (!session || session->listSong.empty()) return nullptr;
    const auto& songs = session->listSong;
    if (targetSpecificSong) {
        // Counted, not just searched for, so that a duplicate id is reported as well as a missing
        // one. Either way there is no target.
        const auto count = std::count_if(songs.begin(), songs.end(), [&](const auto& s) { return s->id == songId; });
        if (count != 1) {
            engine::Log::Error("Song filter " + name + " targets song " + songId + ", which the list has " +
                               std::to_string(count) + " times");
            return nullptr;
        }
        return *std::find_if(songs.begin(), songs.end(), [&](const auto& s) { return s->id == songId; });
    }
    if (songIndex < 0) {
        engine::Log::Error("Song filter " + name + " has a negative index " + std::to_string(songIndex));
        return nullptr;
    }
    // An index past the end is logged but still gives a song: index 12 in a list of 10 gives the
    // last one. A negative index gives none.
    if (songIndex >= static_cast<int>(songs.size())) {
        engine::Log::Error("Song filter " + name + " has index is out of range" + std::to_string(songIndex));
        return songs.back();
    }
    return songs[songIndex];
}

bool SongFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    if (!record) return false;
    const std::shared_ptr<Song> target = TargetSong();
    // Without a target nothing matches, whatever song was played.
    return target && record->SongId == target->id;
}

std::string SongFilter::Description() {
    const std::shared_ptr<Song> target = TargetSong();
    // Without a target the text falls back to the configured songId.
    return "Play " + (target ? target->songName : songId) + " song";
}

std::string SongFilter::ReplaceKeywords(const std::string& text) {
    const std::shared_ptr<Song> target = TargetSong();
    // Without a target the text comes back with its keywords still in place.
    if (!target) return text;
    std::string out = text;
    ReplaceAll(out, "~songName~", target->songName);
    ReplaceAll(out, "~singer~", target->singer);
    ReplaceAll(out, "~week~", std::to_string(target->week));
    return out;
}

bool WeekFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    if (!record) return false;
    // useWeekId selects which of the two fields decides; the other is ignored.
    return useWeekId ? record->WeekId == weekId : record->Week == week;
}

std::string WeekFilter::Description() {
    return "Play at " + (useWeekId ? weekId : CommonExtensions::ToOrdinal(week)) + " week";
}

std::shared_ptr<WeekFilter> WeekFilter::UnlockWeekFilter(int unlockWeek) {
    auto filter = std::make_shared<WeekFilter>();
    const LevelController* session = LevelController::ins.get();
    // The week to play is the one before the unlocked week, after capping at the session's last.
    // Unlock week 5 gives 4; if the last week is 3, it gives 2. The cap is applied once, when the
    // filter is made, so a later change of the list does not move it.
    filter->week = (session ? std::min(unlockWeek, session->GetMaxWeek()) : unlockWeek) - 1;
    return filter;
}

// Like the factories after it, this passes a mode's unlock week and so gets the same cap and step
// back.
std::shared_ptr<WeekFilter> WeekFilter::ShootingWeekFilter() {
    return UnlockWeekFilter(GameConstants::SHOOTING_MODE_UNLOCK_WEEK);
}
std::shared_ptr<WeekFilter> WeekFilter::TwoDravikWeekFilter() {
    return UnlockWeekFilter(GameConstants::TWO_DRAVIK_MODE_UNLOCK_WEEK);
}
std::shared_ptr<WeekFilter> WeekFilter::NoteUpWeekFilter() {
    return UnlockWeekFilter(GameConstants::NOTE_UP_MODE_UNLOCK_WEEK);
}
std::shared_ptr<WeekFilter> WeekFilter::LumboWeekFilter() { return UnlockWeekFilter(GameConstants::LUMBO_MODE_UNLOCK_WEEK); }
std::shared_ptr<WeekFilter> WeekFilter::ChallengeWeekFilter() {
    return UnlockWeekFilter(GameConstants::CHALLENGE_MODE_UNLOCK_WEEK);
}
