// The play record: what a new one holds, the kind of play it records, the
// lanes pressed, the figures it stores, its log line and its JSON form.
#include "play/record/game_play_record.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Builds a time point from local calendar parts. std::tm counts years from 1900 and months from 0,
// so January 2025 goes in as 125 and 0. The -1 lets mktime work out whether daylight saving
// applies on that day. Because the parts are read in the machine's own zone, a record that prints
// its date in local time gives the same text wherever the tests run.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// The sample shared by the log line and JSON tests, whose expected texts repeat its values, so a
// change here must be carried into both. Score and the perfect, good and cool counts keep their
// defaults; the JSON test sets them itself.
GamePlayRecord FilledRecord() {
    GamePlayRecord record("s1", 2, "week2", DifficultMode::normal);
    record.Accuracy = 71.42f;
    record.MissCount = 3;
    record.TopPercent = 33;
    // Month 1, day 2 and hour 13 make the date text telling: 01/02/2025 13:05 shows that the month
    // comes first and that the clock runs to 24.
    record.Date = LocalTime(2025, 1, 2, 13, 5);
    record.SetPlayMode(GameMode::StoryMode, NoteDirection::UP_TO_DOWN, false);
    record.IsClearWeek = true;
    // Lane 1 comes twice, so five presses must give a pressed lane count of 4.
    for (int lane : {0, 1, 2, 3, 1}) record.OnPressedLane(lane);
    return record;
}

}  // namespace

TEST(GamePlayRecord, ANewRecordIsAWinInFreePlayWithNothingCounted) {
    GamePlayRecord record("tutorial", 0, "week0", DifficultMode::hard);
    EXPECT_EQ(record.SongId, "tutorial");
    EXPECT_EQ(record.Week, 0);
    EXPECT_EQ(record.WeekId, "week0");
    EXPECT_EQ(record.Difficulty, DifficultMode::hard);
    EXPECT_TRUE(record.IsWin);
    EXPECT_EQ(record.GetPlayMode(), PlayMode::FreePlay);
    EXPECT_EQ(record.Score + record.PerfectCount + record.GoodCount + record.CoolCount + record.MissCount, 0);
    EXPECT_EQ(record.GetPressedLaneCount(), 0);
}

// Two players win over everything, giving TwoDravik even with rising notes. Next, DOWN_TO_UP gives
// NodeUp whatever the mode. The game mode decides only when neither applies, and a value with no
// kind of its own, such as the casts of 9 and -1, falls back to FreePlay.
TEST(GamePlayRecord, TheKindOfPlayFollowsTwoPlayerThenDirectionThenGameMode) {
    struct Case {
        GameMode mode;
        NoteDirection direction;
        bool twoPlayer;
        PlayMode expected;
    };
    const Case cases[] = {
        {GameMode::FreePlay, NoteDirection::UP_TO_DOWN, false, PlayMode::FreePlay},
        {GameMode::StoryMode, NoteDirection::UP_TO_DOWN, false, PlayMode::StoryMode},
        {GameMode::EventMode, NoteDirection::UP_TO_DOWN, false, PlayMode::EventMode},
        {GameMode::Challenge, NoteDirection::UP_TO_DOWN, false, PlayMode::Challenge},
        {GameMode::LumboFreePlay, NoteDirection::UP_TO_DOWN, false, PlayMode::LumboFreePlay},
        {GameMode::FreePlayShottingGame, NoteDirection::UP_TO_DOWN, false, PlayMode::FreePlayShottingGame},
        {GameMode::StoryMode, NoteDirection::DOWN_TO_UP, false, PlayMode::NodeUp},
        {GameMode::FreePlay, NoteDirection::DOWN_TO_UP, false, PlayMode::NodeUp},
        {GameMode::StoryMode, NoteDirection::DOWN_TO_UP, true, PlayMode::TwoDravik},
        {GameMode::FreePlay, NoteDirection::UP_TO_DOWN, true, PlayMode::TwoDravik},
        // The record-only kinds come from the flags, never from the mode.
        {GameMode::NodeUp, NoteDirection::UP_TO_DOWN, false, PlayMode::FreePlay},
        {GameMode::TwoDravik, NoteDirection::UP_TO_DOWN, false, PlayMode::FreePlay},
        {static_cast<GameMode>(9), NoteDirection::UP_TO_DOWN, false, PlayMode::FreePlay},
        {static_cast<GameMode>(-1), NoteDirection::UP_TO_DOWN, false, PlayMode::FreePlay},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps the kind set by one from standing in for the next.
        GamePlayRecord record;
        record.SetPlayMode(c.mode, c.direction, c.twoPlayer);
        EXPECT_EQ(record.GetPlayMode(), c.expected)
            << "mode " << static_cast<int>(c.mode) << " direction " << static_cast<int>(c.direction) << " two "
            << c.twoPlayer;
    }
}

TEST(GamePlayRecord, EachLaneCountsOnceHoweverOftenItIsPressed) {
    GamePlayRecord record;
    for (int lane : {0, 0, 3}) record.OnPressedLane(lane);
    EXPECT_EQ(record.GetPressedLaneCount(), 2);
    EXPECT_EQ(record.PressedLanes(), (std::vector<int>{0, 3}));
    // Goes on with the same record: 3 and 0 are already counted, 2 and 1 are new and the second 2
    // adds nothing, so the count goes from 2 to 4.
    for (int lane : {3, 2, 1, 0, 2}) record.OnPressedLane(lane);
    EXPECT_EQ(record.GetPressedLaneCount(), 4);
}

// Accuracy weighs a perfect as 1, a good as 0.75, a cool as 0.5, a bad as 0.25 and a miss as 0,
// over all judged notes. Five perfects and two goods give 6.5 / 7 = 92.857, cut, not rounded, to
// 92.85. The rating is 200 less twice the accuracy less half the perfect share, cut to a whole
// number and kept within 1 to 99; lower is better.
TEST(GamePlayRecord, TheStoredFiguresFollowTheJudgementCounts) {
    struct Case {
        int perfect, good, cool, bad, miss, passed;
        float accuracy;
        float perfectPercent;
        int topPercent;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 100, 0, 1},          // nothing judged yet: full accuracy
        {10, 0, 0, 0, 0, 10, 100, 100, 1},      // a perfect play is rated 1
        {0, 0, 0, 0, 10, 10, 0, 0, 99},         // all missed: the worst rating
        {5, 2, 0, 0, 0, 7, 92.85f, 71.42f, 1},  // 200 - 185.7 - 35.71 = -21.41: clamped to 1
        {1, 1, 1, 1, 0, 4, 62.5f, 25, 62},      // 200 - 125 - 12.5 = 62.5: cut to 62
        {0, 0, 1, 0, 1, 2, 25, 0, 99},          // 200 - 50 = 150: clamped to 99
        {71, 0, 0, 0, 29, 100, 71, 71, 22},     // 71 percent exactly, not 70.99
        {2, 0, 0, 1, 0, 3, 75, 66.66f, 16},     // 200 - 150 - 33.33 = 16.67
    };
    for (const Case& c : cases) {
        const float accuracy = GamePlayRecord::AccuracyOf(c.perfect, c.good, c.cool, c.bad, c.miss);
        // The share is taken over the notes passed, a count given apart from the judgements. With
        // none passed it must be 0 instead of a division by zero.
        const float perfectPercent = GamePlayRecord::PerfectPercentOf(c.perfect, c.passed);
        EXPECT_FLOAT_EQ(accuracy, c.accuracy) << c.perfect << "/" << c.good << "/" << c.cool << "/" << c.bad;
        EXPECT_FLOAT_EQ(perfectPercent, c.perfectPercent) << c.perfect << " of " << c.passed;
        // The rating is worked out from the two figures already cut to two decimals, not from the
        // raw counts.
        EXPECT_EQ(GamePlayRecord::TopPercentOf(accuracy, perfectPercent), c.topPercent)
            << "accuracy " << accuracy << " perfect " << perfectPercent;
    }
}

TEST(GamePlayRecord, ALossIsNoWinAndClearsNoWeek) {
    struct Case {
        bool lost;
        bool lastSongOfWeek;
        bool win;
        bool clearWeek;
    };
    const Case cases[] = {
        {false, false, true, false},
        {false, true, true, true},
        {true, false, false, false},
        {true, true, false, false},  // losing a week's last song never counts as clearing it
    };
    for (const Case& c : cases) {
        GamePlayRecord record;
        // The flag goes in before the loss, so the last case shows MarkLost taking it back. The
        // other way round, this plain assignment would simply set it to true again.
        record.IsClearWeek = c.lastSongOfWeek;
        if (c.lost) record.MarkLost();
        EXPECT_EQ(record.IsWin, c.win);
        EXPECT_EQ(record.IsClearWeek, c.clearWeek);
    }
}

// Complete copies the figures it is handed as they are, without working out accuracy or rating
// again: 88.5 and 12 do not follow from the counts given here. The kind of play is the exception,
// being derived from mode and direction.
TEST(GamePlayRecord, CompletingTheRecordTakesTheLevelsFiguresAndTheDate) {
    GamePlayRecord record("s1", 1, "week1", DifficultMode::normal);
    GamePlayRecord::Completion done;
    done.gameMode = GameMode::StoryMode;
    // Story mode is paired with rising notes so that a record which merely copied the mode would
    // fail; the expected kind is NodeUp.
    done.noteDirection = NoteDirection::DOWN_TO_UP;
    done.isClearWeek = true;
    done.isTryWeek = true;
    done.missCount = 4;
    done.accuracy = 88.5f;
    done.score = 4321;
    done.coolCount = 3;
    done.goodCount = 2;
    done.perfectCount = 40;
    done.topPercent = 12;
    // Taken before the call, so the date must be at or after it. Equality is allowed because both
    // readings can fall on the same clock tick.
    const auto before = std::chrono::system_clock::now();
    record.Complete(done);
    EXPECT_EQ(record.GetPlayMode(), PlayMode::NodeUp);
    EXPECT_TRUE(record.IsClearWeek);
    EXPECT_TRUE(record.IsTryWeek);
    EXPECT_EQ(record.MissCount, 4);
    EXPECT_FLOAT_EQ(record.Accuracy, 88.5f);
    EXPECT_EQ(record.Score, 4321);
    EXPECT_EQ(record.CoolCount, 3);
    EXPECT_EQ(record.GoodCount, 2);
    EXPECT_EQ(record.PerfectCount, 40);
    EXPECT_EQ(record.TopPercent, 12);
    EXPECT_GE(record.Date, before);
    EXPECT_TRUE(record.IsWin);

    // Lost, then completed again (a challenge checking its goals): still no week cleared.
    record.MarkLost();
    // The same figures still carry isClearWeek as true. Complete must hold that back on a lost
    // record and must not turn IsWin on again, so a loss sticks through later completions.
    record.Complete(done);
    EXPECT_FALSE(record.IsWin);
    EXPECT_FALSE(record.IsClearWeek);
}

TEST(GamePlayRecord, TheLogLineNamesEveryFieldInItsOrder) {
    // The whole line is compared, so order, spacing and wording are all fixed. TopPercent appears
    // as the rating, booleans as True or False, and the pressed lanes as their count.
    EXPECT_EQ(FilledRecord().ToString(),
              "accuracy: 71.42, miss 3, rating 33, date 01/02/2025 13:05, difficulty normal, week 2, game mode "
              "StoryMode, clear week True, song id s1, pressed lane 4");
    // Covers the other forms of the same fields: a whole accuracy prints without decimals and a
    // false flag reads False.
    GamePlayRecord plain("s2", 0, "", DifficultMode::easy);
    plain.Accuracy = 100;
    const std::string line = plain.ToString();
    EXPECT_NE(line.find("accuracy: 100, "), std::string::npos) << line;
    EXPECT_NE(line.find("difficulty easy"), std::string::npos) << line;
    EXPECT_NE(line.find("clear week False"), std::string::npos) << line;
}

TEST(GamePlayRecord, TheJsonObjectCarriesEveryPropertyUnderItsName) {
    GamePlayRecord record = FilledRecord();
    record.Score = 1234;
    record.PerfectCount = 5;
    record.GoodCount = 2;
    record.CoolCount = 1;
    const engine::Json json = record.ToJson();
    // The lookups by key below make sense on an object alone, so the test stops here if it is
    // anything else.
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["SongId"], "s1");
    EXPECT_EQ(json["Week"], 2);
    EXPECT_EQ(json["WeekId"], "week2");
    // Difficulty and mode are written by name, not as the numbers behind their enums.
    EXPECT_EQ(json["Difficulty"], "normal");
    EXPECT_EQ(json["Mode"], "StoryMode");
    EXPECT_EQ(json["Score"], 1234);
    EXPECT_EQ(json["PerfectCount"], 5);
    EXPECT_EQ(json["GoodCount"], 2);
    EXPECT_EQ(json["CoolCount"], 1);
    EXPECT_EQ(json["MissCount"], 3);
    EXPECT_EQ(json["Accuracy"].dump(), "71.42");  // as written, not the float's widening
    EXPECT_EQ(json["TopPercent"], 33);
    EXPECT_EQ(json["IsWin"], true);
    EXPECT_EQ(json["IsClearWeek"], true);
    EXPECT_EQ(json["IsTryWeek"], false);
    EXPECT_EQ(json["Date"], "01/02/2025 13:05");
    EXPECT_EQ(json["PressedLaneCount"], 4);
    // The lanes are listed once each, although lane 1 was pressed twice.
    EXPECT_EQ(json["PressedLanes"], engine::Json::parse("[0,1,2,3]"));
    // The level prints it inside one line.
    const std::string line = engine::Json{{"play_record", json}}.dump();
    // A search from the end that may start no later than position 0 can match only at the very
    // beginning, so this is a prefix check. It also fixes SongId as the first key, which an object
    // that sorted its keys would break.
    EXPECT_EQ(line.rfind("{\"play_record\":{\"SongId\":\"s1\"", 0), 0u) << line;

    EXPECT_TRUE(GamePlayRecord().ToJson()["Date"].is_null()) << "no date before the record is completed";
}
