// The achievement and challenge filters: what each matches, when a running
// play breaks it, and the texts it shows.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/session/achievement_storage.h"
#include "foundation/session/storage_registry.h"
#include "play/action_event_condition.h"
#include "progress/activity/live_play_record_condition.h"
#include "progress/countable_filters.h"
#include "progress/play_filters.h"
#include "progress/story_mode_week_filter.h"
#include "progress/value_filters.h"
#include "tests/foundation/session_fixture.h"

namespace {

// Starts from song s1 of week 1 ("week1") on normal and lets the caller change what the test is
// about. An empty function is skipped, so Record() and a table row with {} both give the plain
// record; some rows rely on these defaults.
std::shared_ptr<GamePlayRecord> Record(const std::function<void(GamePlayRecord&)>& set = {}) {
    auto record = std::make_shared<GamePlayRecord>("s1", 1, "week1", DifficultMode::normal);
    if (set) set(*record);
    return record;
}

// Wraps the record as a finished play, which is the condition these filters read. The filter is
// taken by non-const reference because a match can change it: a counting filter counts one more
// play for each call, so calling this twice on one is two plays.
bool Matches(BaseAchievementFilter& filter, const std::shared_ptr<GamePlayRecord>& record) {
    PlayRecordCondition condition(record);
    return filter.Match(&condition);
}

// A local moment: weekday of 4 January 2026 onwards (a Sunday) plus days, at hour:minute.
std::chrono::system_clock::time_point LocalTime(int daysAfterSunday, int hour, int minute) {
    // tm counts years from 1900 and months from 0. Six days after Sunday gives day 4 + 6 = 10,
    // Saturday 10 January. The braces zero the seconds.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 4 + daysAfterSunday;
    local.tm_hour = hour;
    local.tm_min = minute;
    // -1 lets mktime work out whether summer time applies. A fixed 0 would move the hour in places
    // where January is summer, and the hour checks would then depend on the machine's time zone.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// Adds nothing to SessionTest; the tests that need a song list call MakeSession, and the others
// run without one.
class FilterTest : public SessionTest {};

}  // namespace

// One table of comparisons is run against five filter classes, 5 x 8 = 40 combinations, so the
// classes cannot drift apart in how they compare, break or word their texts.
TEST_F(FilterTest, CountFiltersCompareBreakAndDescribeThemselvesAlike) {
    struct Kind {
        const char* word;
        // Each class names its limit differently (score, perfect, totalMiss), so the lambdas hide
        // the field and hand back the common base.
        std::function<std::shared_ptr<ValueFilter>(int)> make;
        std::function<void(GamePlayRecord&, int)> set;
    };
    const Kind kinds[] = {
        {"Score", [](int t) { auto f = std::make_shared<ScoreFilter>(); f->score = t; return f; },
         [](GamePlayRecord& r, int v) { r.Score = v; }},
        {"Perfect", [](int t) { auto f = std::make_shared<PerfectFilter>(); f->perfect = t; return f; },
         [](GamePlayRecord& r, int v) { r.PerfectCount = v; }},
        {"Good", [](int t) { auto f = std::make_shared<GoodFilter>(); f->good = t; return f; },
         [](GamePlayRecord& r, int v) { r.GoodCount = v; }},
        {"Cool", [](int t) { auto f = std::make_shared<CoolFilter>(); f->cool = t; return f; },
         [](GamePlayRecord& r, int v) { r.CoolCount = v; }},
        {"Miss", [](int t) { auto f = std::make_shared<MissFilter>(); f->totalMiss = t; return f; },
         [](GamePlayRecord& r, int v) { r.MissCount = v; }},
    };
    // match is the verdict on a finished play; broke says that a running one can no longer reach
    // it. They are not opposites: a row may have neither, but none has both.
    struct Row {
        CompareMode mode;
        int value;
        bool match;
        bool broke;
        const char* op;
    };
    // The limit is 1000 in each row. Breaking assumes a value that can only grow: at 999, "= 1000"
    // may still come true, at 1001 it cannot. "< 1000" is lost at exactly 1000, and "> 1000" does
    // not break, since more may always come.
    const Row rows[] = {
        {CompareMode::EQUALS, 1000, true, false, "="},     {CompareMode::EQUALS, 1001, false, true, "="},
        {CompareMode::EQUALS, 999, false, false, "="},     {CompareMode::LESS_THAN, 999, true, false, "<"},
        {CompareMode::LESS_THAN, 1000, false, true, "<"},  {CompareMode::MORE_THAN, 1001, true, false, ">"},
        {CompareMode::MORE_THAN, 5, false, false, ">"},    {CompareMode::MORE_THAN, 1000, false, false, ">"},
    };
    for (const Kind& k : kinds) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(k.word) + " " + r.op + " 1000 at " + std::to_string(r.value));
            std::shared_ptr<ValueFilter> filter = k.make(1000);
            filter->compareModes = r.mode;
            auto record = Record([&](GamePlayRecord& rec) { k.set(rec, r.value); });
            EXPECT_EQ(Matches(*filter, record), r.match);
            EXPECT_EQ(filter->IsBroke(*record), r.broke);
            // The operator is red here whatever the record, because a description is not given
            // one; only the live and end texts below take their colour from the result.
            EXPECT_EQ(filter->Description(),
                      std::string(k.word) + " <color=#FF0000>" + r.op + "</color> 1000");
            const std::string line = std::string(k.word) + " " + r.op + " 1000: " + std::to_string(r.value);
            // The colour follows match, not broke: "= 1000" at 999 is shown red although it can
            // still be reached.
            const std::string color = r.match ? "#00FF00" : "#FF0000";
            EXPECT_EQ(filter->LiveUpdate(*record), "<color=" + color + ">" + line + "</color>");
            // For these filters the text after the play equals the one during it. AccuracyFilter
            // differs, which is why it has its own test.
            EXPECT_EQ(filter->EndUpdate(PlayRecordCondition(record)), "<color=" + color + ">" + line + "</color>");
        }
        ActionEventCondition event(ActionEvent{"boss-laugh"});
        auto filter = k.make(0);
        filter->compareModes = CompareMode::EQUALS;  // a zeroed record would pass
        // The control for the lines below: the same filter accepts an empty finished play, so
        // their refusals come from the kind of condition and not from the numbers.
        EXPECT_TRUE(Matches(*filter, Record()));
        EXPECT_FALSE(filter->Match(&event)) << k.word << " reads play records only";
        // A live condition is a type of its own. The temporary pointer that Empty() returns lives
        // until Match has finished.
        EXPECT_FALSE(filter->Match(LivePlayRecordCondition::Empty().get())) << k.word << " reads finished plays only";
        // Null is valid input and counts as no match.
        EXPECT_FALSE(filter->Match(nullptr));
    }
    // The default mode is "below".
    EXPECT_EQ(ScoreFilter().compareModes, CompareMode::LESS_THAN);
}

// MissFilter starts with a limit of 0, as the untouched filter here shows, and for 0 the wording
// ignores the compare mode. From 1 up it follows the common pattern.
TEST_F(FilterTest, NoMissIsSaidPlainlyAndTheUnlimitedMissFilterPassesAnyPlay) {
    for (CompareMode mode : {CompareMode::EQUALS, CompareMode::LESS_THAN, CompareMode::MORE_THAN}) {
        MissFilter none;
        none.compareModes = mode;
        EXPECT_EQ(none.Description(), "No miss");
    }
    MissFilter one;
    one.totalMiss = 1;
    EXPECT_EQ(one.Description(), "Miss <color=#FF0000><</color> 1");
    auto unlimited = MissFilter::UnlimitMissFilter();
    // INT_MAX - 1 is the highest count that a limit of "less than INT_MAX" lets through, so this
    // sits on the edge.
    EXPECT_TRUE(Matches(*unlimited, Record([](GamePlayRecord& r) { r.MissCount = INT_MAX - 1; })));
    EXPECT_FALSE(unlimited->IsBroke(*Record([](GamePlayRecord& r) { r.MissCount = 5000; })));
}

// Accuracy can fall as well as rise during a play, so no value reached midway settles the result,
// unlike the counts above.
TEST_F(FilterTest, AccuracyKeepsItsPercentSignsOnlyInTheLiveTextAndNeverBreaks) {
    AccuracyFilter filter;
    // 95.5 and 97.25 are exact in binary floating point, so neither the comparison at the limit
    // nor the printed digits depend on rounding.
    filter.accuracy = 95.5f;
    filter.compareModes = CompareMode::MORE_THAN;
    auto good = Record([](GamePlayRecord& r) { r.Accuracy = 97.25f; });
    auto poor = Record([](GamePlayRecord& r) { r.Accuracy = 95.5f; });
    EXPECT_TRUE(Matches(filter, good));
    // Exactly at the limit is not "more than".
    EXPECT_FALSE(Matches(filter, poor));
    EXPECT_EQ(filter.Description(), "Accuracy <color=#FF0000>></color> 95.5%");
    EXPECT_EQ(filter.LiveUpdate(*good), "<color=#00FF00>Accuracy > 95.5%: 97.25%</color>");
    // The end text drops both percent signs that the live text has, so the two cannot be compared
    // with one expected string.
    EXPECT_EQ(filter.EndUpdate(PlayRecordCondition(poor)), "<color=#FF0000>Accuracy > 95.5: 95.5</color>");
    for (CompareMode mode : {CompareMode::EQUALS, CompareMode::LESS_THAN, CompareMode::MORE_THAN}) {
        filter.compareModes = mode;
        // Both ends of the range are tried in each mode. By the rule of the count filters, 100
        // would break "= 95.5" and "< 95.5".
        EXPECT_FALSE(filter.IsBroke(*Record([](GamePlayRecord& r) { r.Accuracy = 0; })));
        EXPECT_FALSE(filter.IsBroke(*Record([](GamePlayRecord& r) { r.Accuracy = 100; })));
    }
}

// The filters are built once and shared by several rows, which works because matching does not
// change these kinds. Counting filters would carry their count from row to row.
TEST_F(FilterTest, PlayFiltersMatchWhatWasPlayedAndSayWhatTheyWant) {
    // A row is id, week and singer, and the position in the list matters too: index 1 is "porch",
    // because the tutorial takes index 0.
    MakeSession(Catalogue({{"tutorial", 0, "Maestro"}, {"porch", 1, "Marlo"}, {"boats", 1, "Marlo"}, {"finale", 9, "Maxim"}}));
    auto songById = std::make_shared<SongFilter>();
    songById->targetSpecificSong = true;
    songById->songId = "boats";
    auto songByIndex = std::make_shared<SongFilter>();
    songByIndex->songIndex = 1;
    auto story = std::make_shared<GameModeFilter>();
    story->gameMode = PlayMode::StoryMode;
    auto twoLanes = std::make_shared<LimitLaneFilter>();
    twoLanes->limitLane = 2;
    auto top10 = std::make_shared<TopPercentFilter>();
    // The rating must be below this number: 9 passes and 10 does not, although the text says "into
    // 10%".
    top10->rating = 10;
    auto saturdayEvening = std::make_shared<PlayAtDayOfWeekFilter>();
    // Days count from Sunday as 0, so 6 is Saturday.
    saturdayEvening->dayOfWeek = 6;
    saturdayEvening->fromHour = 20;
    // The last hour counts in full: 22:59 still matches and 23:00 does not.
    saturdayEvening->toHour = 22;
    auto second = std::make_shared<WeekFilter>();
    second->week = 2;
    auto twentyFirst = std::make_shared<WeekFilter>();
    // 21 needs "st" again, which a rule that gives "th" to everything past 3 would get wrong.
    twentyFirst->week = 21;
    auto byWeekId = std::make_shared<WeekFilter>();
    // With this set the week number plays no part: a record of week 3 with id "week9" matches, one
    // of week 9 with id "week1" does not.
    byWeekId->useWeekId = true;
    byWeekId->weekId = "week9";

    using Set = std::function<void(GamePlayRecord&)>;
    struct Case {
        const char* what;
        FilterPtr filter;
        Set set;
        bool match;
        // Null where another row already covers the filter's text or the row is about matching
        // alone; the loop then skips that check.
        const char* description;
    };
    // The rating is 1, which would satisfy both rating filters, so their refusal can only come
    // from the mode.
    const Set duel = [](GamePlayRecord& r) { r.Mode = PlayMode::TwoDravik; r.TopPercent = 1; };
    // Rows with {} use the plain record, which is on normal and in week 1: enough to fail "easy"
    // and "2nd week". Lanes count by distinct lane, so presses on 0, 3 and 0 make two.
    const Case cases[] = {
        {"story mode", story, [](GamePlayRecord& r) { r.Mode = PlayMode::StoryMode; }, true,
         "Finish song in <color=#00FF00>Story</color> mode"},
        {"not free play", story, [](GamePlayRecord& r) { r.Mode = PlayMode::FreePlay; }, false, nullptr},
        {"hard", DifficultyModeFilter::Hard(), [](GamePlayRecord& r) { r.Difficulty = DifficultMode::hard; }, true,
         "Play in hard mode"},
        {"not easy", DifficultyModeFilter::Easy(), {}, false, "Play in easy mode"},
        {"two lanes, one twice", twoLanes, [](GamePlayRecord& r) { r.OnPressedLane(0); r.OnPressedLane(3); r.OnPressedLane(0); },
         true, "Only press on 2 lanes"},
        {"three lanes", twoLanes, [](GamePlayRecord& r) { for (int l : {0, 1, 2}) r.OnPressedLane(l); }, false, nullptr},
        {"rated 9 of top 10", top10, [](GamePlayRecord& r) { r.TopPercent = 9; }, true, "Get into 10% of top players"},
        {"rated 10 is not under 10", top10, [](GamePlayRecord& r) { r.TopPercent = 10; }, false, nullptr},
        {"a duel has no rating", top10, duel, false, nullptr},
        {"the very top", std::make_shared<MaxTopPercentFilter>(), [](GamePlayRecord& r) { r.TopPercent = 1; }, true,
         "Get into 1% of top players"},
        {"second is not top", std::make_shared<MaxTopPercentFilter>(), [](GamePlayRecord& r) { r.TopPercent = 2; },
         false, nullptr},
        {"the duel's top", std::make_shared<MaxTopPercentFilter>(), duel, false, nullptr},
        {"Saturday 22:59", saturdayEvening, [](GamePlayRecord& r) { r.Date = LocalTime(6, 22, 59); }, true,
         "Playing from 20 to 22 on Saturday"},
        {"Saturday 20:00", saturdayEvening, [](GamePlayRecord& r) { r.Date = LocalTime(6, 20, 0); }, true, nullptr},
        {"Saturday 23:00", saturdayEvening, [](GamePlayRecord& r) { r.Date = LocalTime(6, 23, 0); }, false, nullptr},
        {"Friday 21:00", saturdayEvening, [](GamePlayRecord& r) { r.Date = LocalTime(5, 21, 0); }, false, nullptr},
        {"a song by id", songById, [](GamePlayRecord& r) { r.SongId = "boats"; }, true, "Play boats title song"},
        {"another song", songById, [](GamePlayRecord& r) { r.SongId = "porch"; }, false, nullptr},
        {"a song by its place", songByIndex, [](GamePlayRecord& r) { r.SongId = "porch"; }, true,
         "Play porch title song"},
        {"the 2nd week", second, [](GamePlayRecord& r) { r.Week = 2; }, true, "Play at 2nd week"},
        {"not the 1st", second, {}, false, nullptr},
        {"the 21st week", twentyFirst, [](GamePlayRecord& r) { r.Week = 21; }, true, "Play at 21st week"},
        {"a week by id", byWeekId, [](GamePlayRecord& r) { r.Week = 3; r.WeekId = "week9"; }, true,
         "Play at week9 week"},
        {"the id, not the number", byWeekId, [](GamePlayRecord& r) { r.Week = 9; r.WeekId = "week1"; }, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Matches(*c.filter, Record(c.set)), c.match);
        if (c.description) {
            EXPECT_EQ(c.filter->Description(), c.description);
        }
    }

    // The counterpart of the count filters: this one reads events and refuses a play record. Ids
    // are compared, so another event does not match either.
    ActionEventFilter laugh;
    laugh.eventId = "boss-laugh";
    ActionEventCondition fired(ActionEvent{"boss-laugh"}), other(ActionEvent{"boss-cry"});
    EXPECT_TRUE(laugh.Match(&fired));
    EXPECT_FALSE(laugh.Match(&other));
    EXPECT_FALSE(Matches(laugh, Record()));
    EXPECT_EQ(laugh.Description(), "Hit boss-laugh");
}

// Besides matching, these filters fill in the texts of the achievement that holds them.
TEST_F(FilterTest, KeywordFiltersFillInTheirNames) {
    MakeSession(Catalogue({{"tutorial", 0, "Maestro"}, {"porch", 1, "Marlo"}}));
    GameModeFilter mode;
    mode.gameMode = PlayMode::NodeUp;
    // The keyword stands twice in the text because each occurrence has to be replaced, not just
    // the first.
    EXPECT_EQ(mode.ReplaceKeywords("In ~mode~, then ~mode~"),
              "In <color=#00FF00>Node Up</color>, then <color=#00FF00>Node Up</color>");
    SongFilter song;
    // targetSpecificSong is left alone, so the index picks the song: 1 is "porch", and singer and
    // week come from that song too.
    song.songIndex = 1;
    EXPECT_EQ(song.ReplaceKeywords("~songName~ by ~singer~, week ~week~"), "porch title by Marlo, week 1");
    // The shown names are a table of their own and do not follow the enumerator's spelling.
    EXPECT_EQ(GameModeFilter::ModeText(PlayMode::FreePlayShottingGame), "Shooting");
    EXPECT_EQ(GameModeFilter::ModeText(PlayMode::TwoDravik), "Two Dravik");
}

// "porch" is listed twice on purpose, under weeks 1 and 2, so that looking it up by id is
// ambiguous.
TEST_F(FilterTest, ASongFilterWithoutOneSongToPointAtSaysSo) {
    MakeSession(Catalogue({{"tutorial", 0}, {"porch", 1}, {"porch", 2}}));
    struct Case {
        const char* what;
        bool byId;
        int index;
        const char* id;
        const char* target;  // null: none
        const char* error;
    };
    // An index past the end still yields a song, while a negative one yields none; both are logged
    // as errors. An id has to occur exactly once: two hits are refused like none at all, and the
    // log gives the count.
    const Case cases[] = {
        {"an index past the end takes the last", false, 7, "", "porch", "has index is out of range7"},
        {"a negative index", false, -1, "", nullptr, "negative index"},
        {"an id the list has twice", true, 0, "porch", nullptr, "2 times"},
        {"an id the list lacks", true, 0, "gone", nullptr, "0 times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        SongFilter filter;
        filter.name = "broken";
        filter.targetSpecificSong = c.byId;
        filter.songIndex = c.index;
        filter.songId = c.id;
        auto target = filter.TargetSong();
        // std::string("none") gives both branches one type and makes EXPECT_EQ compare text rather
        // than pointers.
        EXPECT_EQ(target ? target->id : std::string("none"), c.target ? c.target : "none");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        if (!c.target) {
            // Without a target the filter matches nothing, not even a play of "porch", which the
            // list does contain.
            EXPECT_FALSE(Matches(filter, Record([](GamePlayRecord& r) { r.SongId = "porch"; })));
        }
    }
}

// Builds the week filters anew for each story length, since their weeks depend on the songs of the
// current session as well as on the constants.
TEST_F(FilterTest, ModeUnlockWeeksAreTheWeekBeforeTheUnlockWithinTheStoryThereIs) {
    struct Case {
        int lastWeek;
        int shooting, twoPlayer, noteUp, ballHop, challenge;
    };
    // With nine weeks each filter has its own week, such as 8 for shooting. With five weeks the
    // highest possible is 5 - 1 = 4, so 8 and 6 drop to 4, while 4 and 2 stay as they are.
    for (const Case& c : {Case{9, 8, 4, 2, 6, 6}, Case{5, 4, 4, 2, 4, 4}}) {
        SCOPED_TRACE("story up to week " + std::to_string(c.lastWeek));
        // The controller is reached through the static ins, so the one from the round before has
        // to go first. The immediate form removes it at once, not at the end of a frame. In the
        // first round there may be none.
        if (LevelController* old = LevelController::ins.get()) engine::World::DestroyImmediate(old->object());
        // Both lists are named variables because a braced list cannot be an operand of ?:, and
        // each keeps its array alive until the round ends.
        std::initializer_list<SongRow> rows9 = {{"w0", 0}, {"w1", 1}, {"w2", 2}, {"w3", 3}, {"w4", 4},
                                                {"w5", 5}, {"w6", 6}, {"w7", 7}, {"w8", 8}, {"w9", 9}};
        std::initializer_list<SongRow> rows5 = {{"w0", 0}, {"w1", 1}, {"w2", 2}, {"w3", 3}, {"w4", 4}, {"w5", 5}};
        MakeSession(Catalogue(c.lastWeek == 9 ? rows9 : rows5));
        EXPECT_EQ(WeekFilter::ShootingWeekFilter()->week, c.shooting);
        EXPECT_EQ(WeekFilter::TwoDravikWeekFilter()->week, c.twoPlayer);
        EXPECT_EQ(WeekFilter::NoteUpWeekFilter()->week, c.noteUp);
        EXPECT_EQ(WeekFilter::LumboWeekFilter()->week, c.ballHop);
        EXPECT_EQ(WeekFilter::ChallengeWeekFilter()->week, c.challenge);
    }
    // Each remote key moves its own mode's week, and only that one.
    struct Remote {
        const char* key;
        // A pointer to a static function, so that the filter is built after the constant has been
        // changed.
        std::shared_ptr<StoryModeWeekFilter> (*unlock)();
    };
    const Remote remotes[] = {
        {"SGMUW", StoryModeWeekFilter::UnlockShottingModeFilter}, {"TDMUW", StoryModeWeekFilter::UnlockTwoDravikFilter},
        {"NUMUW", StoryModeWeekFilter::UnlockNoteUpModeFilter},   {"LBMUW", StoryModeWeekFilter::UnlockLumboModeFilter},
        {"CHMUW", StoryModeWeekFilter::UnlockChallengeModeFilter},
    };
    for (const Remote& moved : remotes) {
        SCOPED_TRACE(moved.key);
        // Undoes the key of the round before; otherwise two modes would be moved at once and the
        // check for "only that one" would fail.
        GameConstants::ResetToDefaults();
        // Finds the constant by its key. std::get throws if the field is not an int. A key that is
        // not in the list changes nothing, and the loop below then reports it.
        for (const GameConstants::Tuning& t : GameConstants::RemoteTunings())
            if (std::string(t.key) == moved.key) *std::get<int*>(t.field) = 2;
        for (const Remote& r : remotes) {
            const auto filter = r.unlock();
            // An unlock at week 2 asks for week 2 - 1 = 1. The session is still the five-week one,
            // where the defaults give 4, 4, 2, 4 and 4, so week 1 marks the moved mode without
            // doubt. The addresses tell whether both names refer to the same row of the table.
            EXPECT_EQ(filter->weekFilter->week == 1, &r == &moved) << r.key;
            // Unlocking a mode asks that the week be played, with no real limit on misses.
            EXPECT_EQ(filter->missFilter->totalMiss, INT_MAX);
        }
    }
    // Relies on the loop having ended with the challenge key, whose week is still moved to 1;
    // putting the rows in another order changes this text.
    EXPECT_EQ(StoryModeWeekFilter::UnlockChallengeModeFilter()->Description(),
              "Play at 1st week and unlock it in the Story Mode");
}

// The steps form one story: each starts from the list of songs that the steps before it left in
// Prefs, so they cannot be reordered or run singly.
TEST_F(FilterTest, AStoryWeekCountsWhenEverySongOfItWasPlayedWithinTheMissLimit) {
    MakeSession(Catalogue({{"tutorial", 0}, {"a", 1}, {"b", 1}, {"c", 1}, {"d", 2}}));
    StoryModeWeekFilter filter;
    // The new filter already owns its week and miss filters, so they are adjusted here and not
    // created.
    filter.weekFilter->week = 1;
    filter.missFilter->totalMiss = 0;
    filter.missFilter->compareModes = CompareMode::EQUALS;
    struct Step {
        const char* song;
        int misses;
        bool clears;
        PlayMode mode;
        bool tryWeek;
        bool match;
        // The stored list after the step, which shows why a step does not match: a song may be
        // missing although the play itself went well.
        const char* kept;
    };
    // A match takes two things at once: the play clears the week, and the list holds all of a, b
    // and c. Step seven has both. Eight drops a for its 3 misses, so nine clears the week again
    // but finds only b and c.
    const Step steps[] = {
        {"a", 0, false, PlayMode::StoryMode, false, false, "a"},
        {"a", 0, false, PlayMode::StoryMode, false, false, "a"},  // kept once
        {"b", 2, false, PlayMode::StoryMode, false, false, "a"},  // a miss keeps it out
        {"b", 0, false, PlayMode::FreePlay, false, false, "a"},   // story mode only
        {"b", 0, false, PlayMode::StoryMode, true, false, "a"},   // not on a week trial
        {"b", 0, false, PlayMode::StoryMode, false, false, "a,b"},
        {"c", 0, true, PlayMode::StoryMode, false, true, "a,b,c"},
        {"a", 3, false, PlayMode::StoryMode, false, false, "b,c"},  // a miss takes it out again
        {"c", 0, true, PlayMode::StoryMode, false, false, "b,c"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.song) + " with " + std::to_string(s.misses) + " misses");
        // The week is not set here, so the plain record's week 1 applies and suits the filter.
        auto record = Record([&](GamePlayRecord& r) {
            r.SongId = s.song;
            r.MissCount = s.misses;
            r.IsClearWeek = s.clears;
            r.Mode = s.mode;
            r.IsTryWeek = s.tryWeek;
        });
        EXPECT_EQ(Matches(filter, record), s.match);
        // The list is one comma-joined string in the order the songs were added; an entry that is
        // removed leaves the rest in place.
        EXPECT_EQ(engine::Prefs::GetString("NoMissedSongsInWeekKey_1"), s.kept);
    }
    // Song d is all of week 2, so this play completes its week without a miss, yet the filter is
    // set to week 1.
    EXPECT_FALSE(Matches(filter, Record([](GamePlayRecord& r) { r.Week = 2; r.SongId = "d"; r.Mode = PlayMode::StoryMode; r.IsClearWeek = true; })));
}

// A play counts when each target matches it, and the compare mode is then applied to the count,
// not to the play.
TEST_F(FilterTest, CountingFiltersCountWhatAllTheirTargetsMatch) {
    auto story = std::make_shared<GameModeFilter>();
    story->gameMode = PlayMode::StoryMode;
    auto noMiss = std::make_shared<MissFilter>();
    // Needed because the default mode is "less than", and no play has fewer than 0 misses.
    noMiss->compareModes = CompareMode::EQUALS;
    VolatineCountableFilter filter;
    filter.achievementId = "three_clean";
    filter.count = 3;
    filter.compareModes = CompareMode::EQUALS;
    filter.targets = {story, noMiss};
    auto clean = Record([](GamePlayRecord& r) { r.Mode = PlayMode::StoryMode; });
    auto missed = Record([](GamePlayRecord& r) { r.Mode = PlayMode::StoryMode; r.MissCount = 1; });
    // With "= 3" the filter matches on the one play that brings the count to 3. The missed play
    // neither counts nor resets, and the fifth takes the count to 4, past the target.
    const std::vector<std::pair<std::shared_ptr<GamePlayRecord>, bool>> plays = {
        {clean, false}, {missed, false}, {clean, false}, {clean, true}, {clean, false}};
    const int counts[] = {1, 1, 2, 3, 4};
    for (size_t i = 0; i < plays.size(); ++i) {
        // Match comes before Progress because it is what moves the counter.
        EXPECT_EQ(Matches(filter, plays[i].first), plays[i].second) << "play " << i;
        EXPECT_EQ(filter.Progress().Current, counts[i]);
    }
    EXPECT_EQ(filter.Progress().Target, 3);

    engine::LogCapture log;
    // Has a target but no achievement id: the play would count, but the filter logs an error,
    // refuses and leaves its counter at 0.
    VolatineCountableFilter unowned;
    unowned.targets = {story};
    EXPECT_FALSE(Matches(unowned, clean));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Achievement id is not assigned!"));
    EXPECT_EQ(unowned.currentCount, 0);
    // "All targets match" holds for any play when there are no targets, so this case has to be
    // refused explicitly.
    VolatineCountableFilter empty;
    empty.achievementId = "x";
    empty.compareModes = CompareMode::MORE_THAN;
    EXPECT_FALSE(Matches(empty, clean)) << "no targets, no count";
    // A counting filter has no text of its own: it returns an empty string and logs an error, so
    // the achievement has to supply the wording.
    EXPECT_EQ(filter.Description(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no description"));
}

// The two filters get the same settings and plays, so any difference after the restart comes from
// where the count is kept.
TEST_F(FilterTest, AKeptCounterSurvivesARestartAndAVolatileOneDoesNot) {
    auto story = std::make_shared<GameModeFilter>();
    story->gameMode = PlayMode::StoryMode;
    // The parameter is auto so that one lambda serves both classes and returns the type it was
    // given. Both also share one achievement id, which would show up if the volatile filter
    // touched the stored counter.
    auto make = [&](auto filter) {
        filter->achievementId = "story_songs";
        filter->count = 3;
        filter->compareModes = CompareMode::EQUALS;
        filter->targets = {story};
        return filter;
    };
    auto kept = make(std::make_shared<NoneVolatineCountableFilter>());
    auto volatileOne = make(std::make_shared<VolatineCountableFilter>());
    auto play = Record([](GamePlayRecord& r) { r.Mode = PlayMode::StoryMode; });
    // Two plays stop one short of the target, leaving the deciding one for after the restart.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Matches(*kept, play));
        EXPECT_FALSE(Matches(*volatileOne, play));
    }
    Restart();
    // As the next run loads them: new filter objects, a new store over the same file.
    kept = make(std::make_shared<NoneVolatineCountableFilter>());
    volatileOne = make(std::make_shared<VolatineCountableFilter>());
    // 2 and not 4: had the volatile filter added its plays to the store as well, they would be in
    // this number.
    EXPECT_EQ(AchievementStorage().GetCounter("story_songs"), 2);
    // The stored count shows before the new filter has seen any play, so progress can be displayed
    // right after loading.
    EXPECT_EQ(kept->Progress().Current, 2);
    EXPECT_EQ(volatileOne->Progress().Current, 0);
    // 2 from the store plus this play makes 3. The volatile filter below started again at 0 and is
    // at 1.
    EXPECT_TRUE(Matches(*kept, play)) << "the third counted play, across runs";
    EXPECT_FALSE(Matches(*volatileOne, play));
    // The new count is in Prefs as soon as Match returns, under a key that ends in the achievement
    // id. Changing either the prefix or an id would lose the progress players have saved.
    EXPECT_EQ(engine::Prefs::GetInt("AchievementCounterKey_story_songs"), 3);
}
