// Score, combo and accuracy: the score keeper fed events in order, the points
// of a hit by judgement, difficulty and boost, the figures of a play, and
// small hand-made charts played through.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/play/play_field_fixture.h"

namespace {

// Feeds the keeper by hand, without a level, so that the order of events alone decides the combo.
TEST(ScoreKeeperTest, CountsComboAndFiguresFollowTheEventsInOrder) {
    ScoreKeeper keeper;
    for (TouchedState s : {TouchedState::PERFECT, TouchedState::PERFECT, TouchedState::GOOD}) keeper.Judged(s);
    EXPECT_EQ(keeper.combo, 3);
    // The combo is 3 after three hits, so the bonus is 5. Asking for it leaves the combo as it
    // was.
    EXPECT_EQ(keeper.GetScoreTouchedBonus(TouchedState::PERFECT), 3 + 2) << "a perfect adds the combo it reached";
    keeper.Missed();
    EXPECT_EQ(keeper.combo, 0) << "a miss breaks the combo";
    keeper.Judged(TouchedState::COOL);
    // Even a bad extends the combo; only a miss breaks it. After the miss, the cool and the bad
    // bring it to 2.
    keeper.Judged(TouchedState::BAD);
    // Set by hand to give Fill a recognisable score to copy.
    keeper.score = 42;
    EXPECT_EQ(keeper.combo, 2);
    EXPECT_EQ(keeper.perfectCount, 2);
    EXPECT_EQ(keeper.goodCount, 1);
    EXPECT_EQ(keeper.coolCount, 1);
    EXPECT_EQ(keeper.badCount, 1);
    EXPECT_EQ(keeper.missCount, 1);
    // (2 + 0.75 + 0.5 + 0.25) / 6
    EXPECT_FLOAT_EQ(keeper.Accuracy(), 58.33f);

    GamePlayRecord record("a", 1, "week1", DifficultMode::normal);
    keeper.CopyCountsTo(record);
    EXPECT_EQ(record.PerfectCount, 2);
    EXPECT_EQ(record.GoodCount, 1);
    EXPECT_EQ(record.CoolCount, 1);
    GamePlayRecord::Completion done;
    // Both this call and TopPercent below get the same 5, so the rating filled in must match the
    // one the keeper gives directly.
    keeper.Fill(done, 5);
    EXPECT_EQ(done.score, 42);
    EXPECT_EQ(done.missCount, 1);
    EXPECT_FLOAT_EQ(done.accuracy, 58.33f);
    EXPECT_EQ(done.topPercent, keeper.TopPercent(5));

    keeper.Reset();
    EXPECT_EQ(keeper.score + keeper.combo + keeper.perfectCount + keeper.missCount, 0);
    EXPECT_FLOAT_EQ(keeper.Accuracy(), 100) << "nothing judged yet";
}

class ScoreTest : public PlayFieldTest {
protected:
    // Books a touch for the note of the row at its meeting with the line, moved by offset seconds.
    void TouchOff(const Row& row, double offset, int finger) {
        BoxBase* box = nullptr;
        // Steps until the player's note for this row is on the field. Opponent notes are passed
        // over because they can share its start time.
        ASSERT_TRUE(StepUntil([&] {
            for (BoxBase* b : Boxes())
                if (b->noteStartTime == row.time && !b->isOpponent) box = b;
            return box != nullptr;
        }));
        // Now plus the remaining distance divided by the speed: a note 6.25 units above the line
        // at 6.25 units a second meets it in one second.
        const double meets =
            engine::Time::frameRealtime() + (box->WorldY() - level->PerfectLineY(false)) / level->boxSpeed;
        // The touch is booked with its own time stamp, so an offset such as 0.1 s need not fall on
        // a frame. The release comes 1 ms later, which makes it a tap. For a negative offset the
        // note has to be found early enough that the booked time is still ahead.
        engine::SimulatedInput::TouchDown(finger, LanePoint(row.lane), meets + offset);
        engine::SimulatedInput::TouchUp(finger, LanePoint(row.lane), meets + offset + 0.001);
    }
};

// Tap rows add a judgement bonus, the difficulty (easy 0, normal 1, hard 2) and 1, then apply the
// boost rate. A perfect at combo 10 on hard gives 12 + 2 + 1 = 15. A good has a fixed bonus of 2
// whatever the combo, so on normal it makes 4, and 8 with the speed-up boost.
TEST_F(ScoreTest, PointsOfAClosedTouch) {
    BuildLevel(ChartText({}));
    ASSERT_TRUE(StartPlay());
    level->gameState = GameState::PAUSE;
    struct Case {
        TouchedState state;
        int combo;  // after the hit
        DifficultMode difficulty;
        bool speedDown, speedUp;
        float held;  // below 0: a tap note
        int points;
    } cases[] = {
        {TouchedState::PERFECT, 1, DifficultMode::normal, false, false, -1, 5},
        {TouchedState::PERFECT, 10, DifficultMode::hard, false, false, -1, 15},
        {TouchedState::GOOD, 3, DifficultMode::easy, false, false, -1, 3},
        {TouchedState::GOOD, 3, DifficultMode::normal, false, true, -1, 8},
        {TouchedState::COOL, 3, DifficultMode::normal, true, false, -1, 2},  // 3 x 0.8 = 2.4
        {TouchedState::PERFECT, 1, DifficultMode::normal, true, false, -1, 4},  // 5 x 0.8 is 4, not 3
        {TouchedState::BAD, 3, DifficultMode::easy, true, true, -1, 1},
        {TouchedState::PERFECT, 4, DifficultMode::normal, false, true, 7, 12},  // no speed factor on long notes
        {TouchedState::GOOD, 4, DifficultMode::hard, false, false, 0, 4},       // released at once
        {TouchedState::PERFECT, 1, DifficultMode::normal, false, false, 3.2f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << " combo " << c.combo << " held "
                                        << c.held);
        // Difficulty and boosts go through the session because the rules below are read from
        // there, as in play.
        session->gameDifficultMode = c.difficulty;
        session->isBoostSpeedDown = c.speedDown;
        session->isBoostSpeedUp = c.speedUp;
        ScoreKeeper keeper;
        // calculateScore expects the combo to include the hit already, so it is set to its final
        // value and Judged is not called.
        keeper.combo = c.combo;
        // A negative held value picks a short tap note; any other, even 0, picks a long note, so a
        // long note released at once stays a case of its own.
        BoxBase* box = BoxAt(2, 0, c.held < 0 ? 1.6f : 8);
        // Turns the -1 that marks a tap into a held length of 0.
        box->heldLength = std::max(0.0f, c.held);
        // The rules as the level reads them from the session.
        const ScoreRules rules{static_cast<int>(session->gameDifficultMode), session->GetBoostSpeedRate()};
        EXPECT_EQ(keeper.calculateScore({c.state, box->IsLongNote(), box->TotalTouchedNotes()}, rules), c.points);
    }
}

// One unit for each 3.2 of length begun, at least 1 and at most the cap. The edges belong to the
// lower unit: 3.2 is still 1 and 3.21 is 2. Without the cap of 3, a length of 100 would come to
// 32.
TEST_F(ScoreTest, LongNoteLengthsInHealthUnits) {
    const struct {
        float length;
        int units;
    } cases[] = {{0, 1}, {1.6f, 1}, {3.2f, 1}, {3.21f, 2}, {6.4f, 2}, {6.41f, 3}, {100, 3}};
    for (const auto& c : cases) EXPECT_EQ(BoxBase::calculateLength(c.length), c.units) << c.length;
    // The cap is read on each call, so the length that gave 3 above now gives 5.
    GameConstants::MAX_HP_LOSS_LONG_NOTE = 5;
    EXPECT_EQ(BoxBase::calculateLength(100), 5);
}

// The same figures as the record's own functions, here reached through the level's getters. For
// one note of each judgement out of five, accuracy is 2.5 / 5 = 50 and the perfect share 20, so
// the rating is 200 - 100 - 10 = 90.
TEST_F(ScoreTest, AccuracyPerfectShareAndRating) {
    BuildLevel(ChartText({}));
    struct Case {
        int perfect, good, cool, bad, miss, passed;
        float accuracy, perfectPercent;
        int top;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 100, 0, 1},
        {1, 1, 0, 0, 0, 2, 87.5f, 50, 1},
        {0, 0, 1, 0, 2, 3, 16.66f, 0, 99},
        {1, 1, 1, 1, 1, 5, 50, 20, 90},
        {57, 0, 0, 0, 43, 100, 57, 57, 57},
        {3, 0, 0, 0, 1, 4, 75, 75, 12},
        // Hit notes still on screen at the end have not left it: the share stays at 100.
        {100, 0, 0, 0, 0, 98, 100, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perfect << "/" << c.good << "/" << c.cool << "/" << c.bad << "/"
                                        << c.miss << " passed " << c.passed);
        // Every count is overwritten for each case, because the level and its keeper are shared by
        // all of them.
        level->scoreKeeper.perfectCount = c.perfect;
        level->scoreKeeper.goodCount = c.good;
        level->scoreKeeper.coolCount = c.cool;
        level->scoreKeeper.badCount = c.bad;
        level->scoreKeeper.missCount = c.miss;
        // The share divides by this count and not by the notes judged. With 100 perfects over 98
        // passed it would exceed 100 without its limit.
        level->playerBoxPassCount = c.passed;
        EXPECT_FLOAT_EQ(level->GetAccuracy(), c.accuracy);
        EXPECT_FLOAT_EQ(level->GetPerfectPercent(), c.perfectPercent);
        EXPECT_EQ(level->GetTopPercent(), c.top);
    }
}

TEST_F(ScoreTest, AHandMadeChartPlayedWithOneMiss) {
    // Rows marked false belong to the opponent. That leaves six notes for the player, of which the
    // one at 4.0 s in lane 2 is left alone.
    const std::vector<Row> rows{{3.0f, 0}, {3.5f, 1}, {4.0f, 2}, {4.0f, 1, false}, {4.5f, 3},
                                {5.0f, 0}, {5.5f, 1}, {6.2f, 2, false}};
    BuildLevel(ChartText(rows), 9);
    ASSERT_TRUE(StartPlay());
    std::vector<int> combos;
    std::vector<int> scores;
    // Notes the keeper's state at each hit. The values show that it is already up to date when
    // listeners run: the first entries are 1 and 5, not 0. The callback may come without a box,
    // and opponent notes are skipped.
    level->onTouchBox.AddListener([&](BoxBase* b) {
        if (b && !b->isOpponent) {
            combos.push_back(level->scoreKeeper.combo);
            scores.push_back(level->scoreKeeper.score);
        }
    });
    // Leaves out both notes at 4.0 s; the opponent's one does not matter to the player's figures.
    Autoplay([](const BoxBase& b) { return b.noteStartTime != 4.0f; });
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));

    // The miss falls between the second and third hit, so the combo starts over at 1.
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 1, 2, 3}));
    // The hits are worth 5, 6, 5, 6 and 7, a running total of 29. The combo is all that varies.
    EXPECT_EQ(scores, (std::vector<int>{5, 11, 16, 22, 29})) << "perfect taps: combo + 2 + difficulty 1 + 1";
    EXPECT_EQ(level->scoreKeeper.score, 29);
    EXPECT_EQ(level->scoreKeeper.perfectCount, 5);
    EXPECT_EQ(level->scoreKeeper.missCount, 1);
    EXPECT_EQ(level->scoreKeeper.combo, 3);
    EXPECT_FLOAT_EQ(level->GetAccuracy(), 83.33f);
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Score, 29);
    EXPECT_EQ(record->PerfectCount, 5);
    EXPECT_EQ(record->MissCount, 1);
    EXPECT_FLOAT_EQ(record->Accuracy, 83.33f);
    EXPECT_EQ(record->TopPercent, level->GetTopPercent());
    EXPECT_TRUE(record->IsWin);
    EXPECT_EQ(record->GetPressedLaneCount(), 3) << "lane 2 was never pressed";
}

TEST_F(ScoreTest, EachJudgementCountsAndScoresItsOwn) {
    const std::vector<Row> rows{{3.0f, 0}, {4.0f, 1}, {5.0f, 2}, {6.0f, 3}};
    BuildLevel(ChartText(rows), 9);
    ASSERT_TRUE(StartPlay());
    // Off the line by 0, 0.625, 0.8125 and 1.25 world units at 6.25 a second.
    const double offsets[] = {0, 0.1, -0.13, 0.2};
    // Row order matters: each call steps the game until its note appears, so a later row first
    // would let the earlier ones go by. Each touch has a finger of its own.
    for (size_t i = 0; i < rows.size(); ++i) TouchOff(rows[i], offsets[i], 20 + static_cast<int>(i));
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));
    EXPECT_EQ(level->scoreKeeper.perfectCount, 1);
    EXPECT_EQ(level->scoreKeeper.goodCount, 1);
    EXPECT_EQ(level->scoreKeeper.coolCount, 1);
    EXPECT_EQ(level->scoreKeeper.badCount, 1);
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
    EXPECT_EQ(level->scoreKeeper.combo, 4);
    // Perfect, good, cool and bad on normal difficulty. The combo reaches 4, yet it adds points
    // only to the perfect.
    EXPECT_EQ(level->scoreKeeper.score, 5 + 4 + 3 + 2);
    EXPECT_FLOAT_EQ(level->GetAccuracy(), 62.5f);
}

TEST_F(ScoreTest, AWrongTapCostsAMissButNotWhileAMissedNoteIsStillShowing) {
    BuildLevel(ChartText({{3.0f, 0}, {8.0f, 1}}), 12);
    ASSERT_TRUE(StartPlay());
    // Two seconds before the first note, so a press on an empty lane cannot be taken for an early
    // hit.
    ASSERT_TRUE(StepToMusic(1));
    const float before = health->currentHealth;
    engine::SimulatedInput::Tap(5, LanePoint(2));
    Step(3);
    EXPECT_EQ(level->scoreKeeper.missCount, 1) << "an empty lane pressed";
    EXPECT_EQ(level->scoreKeeper.combo, 0);
    // A wrong tap costs 2 health as well as the miss and the combo.
    EXPECT_FLOAT_EQ(health->currentHealth, before - 2);

    // The note of 3 s goes by untouched: that is a miss, and while it is on screen a wrong tap is free.
    ASSERT_TRUE(StepToMusic(3.6f));
    // One miss from the wrong tap and one from the note. This is an ASSERT because the free tap
    // below is judged against this count.
    ASSERT_EQ(level->scoreKeeper.missCount, 2);
    engine::SimulatedInput::Tap(5, LanePoint(3));
    Step(3);
    EXPECT_EQ(level->scoreKeeper.missCount, 2);

    // Beside the lanes and above the middle of the screen nothing counts.
    ASSERT_TRUE(StepToMusic(5));
    // Level with the line but outside the lanes, so the place sideways is the only thing wrong
    // with it.
    const engine::Vec3 beside = camera->WorldToScreenPoint({3.4f, level->PerfectLineY(false), 0});
    // Straight above lane 2, so here only the height rules the tap out.
    const engine::Vec3 high = camera->WorldToScreenPoint({kLaneX[2], 1.0f, 0});
    engine::SimulatedInput::Tap(5, {beside.x, beside.y});
    engine::SimulatedInput::Tap(6, {high.x, high.y});
    Step(3);
    EXPECT_EQ(level->scoreKeeper.missCount, 2);

    // With the ghost-tapping boost a wrong tap only flashes its lane.
    session->isGhostTapping = true;
    // The next note is in lane 1 at 8 s, so lane 0 is empty and this would cost a miss without the
    // boost.
    engine::SimulatedInput::Tap(5, LanePoint(0));
    Step(3);
    EXPECT_EQ(level->scoreKeeper.missCount, 2);
}

// The record and the miss count follow different rules. The record takes the nearest lane for a
// press at any x, so 3.4 goes to lane 3 and -3.4 to lane 0. A miss needs the press to be within
// the lanes, where the gap between two still counts: 0.1 is nearest to lane 2 and costs one.
TEST_F(ScoreTest, APressOnNothingCountsForItsNearestLaneInTheRecordEvenBesideTheLanes) {
    struct Case {
        const char* what;
        float x;
        int lane;    // the lane the record counts
        int misses;  // after the press
    } cases[] = {
        {"beside the last lane", 3.4f, 3, 0},
        {"beside the first lane", -3.4f, 0, 0},
        {"on an empty lane", kLaneX[1], 1, 1},
        {"between two lanes", 0.1f, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each case, so the lanes pressed and the misses start from nothing.
        BuildLevel(ChartText({{8.0f, 0}}), 12);
        ASSERT_TRUE(StartPlay());
        ASSERT_TRUE(StepToMusic(1));
        // Taps are given in screen coordinates, so the chosen world x is projected through the
        // camera at the height of the line.
        const engine::Vec3 at = camera->WorldToScreenPoint({c.x, level->PerfectLineY(false), 0});
        engine::SimulatedInput::Tap(5, {at.x, at.y});
        Step(3);
        EXPECT_EQ(level->PlayRecord()->PressedLanes(), (std::vector<int>{c.lane}));
        EXPECT_EQ(level->scoreKeeper.missCount, c.misses) << "only a press on a lane is a wrong tap";
        // Takes the level down before the next case builds its own.
        engine::World::Clear();
    }
}

}  // namespace
