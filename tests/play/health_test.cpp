// Health through play: hits, misses, wrong taps and the opponent's singing,
// with the protections (no-death switch, the grace after a revival, the
// ghost-tapping boost), and long notes held through, let go early and
// never pressed.
#include <gtest/gtest.h>

#include "tests/play/play_field_fixture.h"

namespace {

class HealthTest : public PlayFieldTest {};

// Each row triggers one event by hand on the same level and compares the health after it. The
// protections only stop the loss: a miss under the no-death switch or after a revival still counts
// as a miss, breaks the combo and silences the voice. Ghost tapping is different, as the wrong tap
// is then no miss at all.
TEST_F(HealthTest, HitsMissesAndTheOpponentsSinging) {
    BuildLevel(ChartText({}));
    ASSERT_TRUE(StartPlay());
    // The level is paused so that its own frames cannot add hits or misses between the rows.
    level->gameState = GameState::PAUSE;
    auto* stage = engine::Object::Create("stage")->AddComponent<MapData>();
    // A bare stage takes the place of the level's own, which lets each row set the opponent's
    // damage and floor.
    level->mapData = stage;

    enum What { PLAYER_HIT, OPPONENT_HIT, MISS, LONG_MISS, WRONG_TAP, LONG_CLOSED };
    struct Case {
        const char* what;
        What action;
        float start;
        float enemyDamage = 0;
        int floor = 0;
        bool notDie = false;
        bool undying = false;
        bool ghostTapping = false;
        float size = 1.6f;
        // The opponent's damage is doubled like any fall: 0.5 costs 1, so 15 becomes 14. From 6
        // with a damage of 0.5 and a floor of 5, the result is exactly 5.
        float expect = 0;
    } cases[] = {
        {"a player hit", PLAYER_HIT, 15, 0, 0, false, false, false, 1.6f, 16},
        {"a hit at the top stays there", PLAYER_HIT, 30, 0, 0, false, false, false, 1.6f, 30},
        {"the opponent without damage", OPPONENT_HIT, 15, 0, 0, false, false, false, 1.6f, 15},
        {"the opponent's damage", OPPONENT_HIT, 15, 0.5f, 0, false, false, false, 1.6f, 14},
        {"the opponent's damage stops at its floor", OPPONENT_HIT, 6, 0.5f, 5, false, false, false, 1.6f, 5},
        {"at the floor it stays", OPPONENT_HIT, 5, 0.5f, 5, false, false, false, 1.6f, 5},
        {"the opponent cannot hurt after a revival", OPPONENT_HIT, 15, 1, 0, false, true, false, 1.6f, 15},
        {"nor with the no-death switch", OPPONENT_HIT, 15, 1, 0, true, false, false, 1.6f, 15},
        {"a missed tap", MISS, 15, 0, 0, false, false, false, 1.6f, 13},
        {"a miss after a revival", MISS, 15, 0, 0, false, true, false, 1.6f, 15},
        {"a miss with the no-death switch", MISS, 15, 0, 0, true, false, false, 1.6f, 15},
        {"a missed long note of 2.8", LONG_MISS, 15, 0, 0, false, false, false, 2.8f, 13},
        {"a missed long note of 8", LONG_MISS, 15, 0, 0, false, false, false, 8, 9},
        {"a wrong tap", WRONG_TAP, 15, 0, 0, false, false, false, 1.6f, 13},
        {"a wrong tap with ghost tapping", WRONG_TAP, 15, 0, 0, false, false, true, 1.6f, 15},
        {"a long note closed after 7 units", LONG_CLOSED, 15, 0, 0, false, false, false, 8, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        health->Reset(stage);
        // Reset gives half of the maximum, so the row's own start has to be written after it.
        health->currentHealth = c.start;
        stage->enemyDamage = c.enemyDamage;
        stage->minHPRemainWhenEnemyDamage = c.floor;
        // The switch is static, so every row sets it, also to false. The last row leaves it off
        // for the tests that follow.
        GameController::notDie = c.notDie;
        // The grace is a moment on the player's clock: three seconds ahead is active, and 0 has
        // already passed.
        level->undyingUntil = c.undying ? player->time + 3 : 0;
        session->isGhostTapping = c.ghostTapping;
        const int missesBefore = level->scoreKeeper.missCount;
        // Combo and voice start above zero, so a reset to 0 by a slip can be seen.
        level->scoreKeeper.combo = 4;
        player->voiceVolume = 0.5f;
        switch (c.action) {
            case PLAYER_HIT: level->HandleTouchSuccessNote(BoxAt(0)); break;
            case OPPONENT_HIT: level->HandleTouchSuccessNote(BoxAt(0, 1, 1.6f, true)); break;
            case MISS: level->MissNote(0, 1); break;
            // The cost grows with the length: the note of 2.8 costs one unit of 2 health, 15 to
            // 13, and the note of 8 costs three units, 15 to 9.
            case LONG_MISS: {
                // An untouched long note past the touch area, seen by its own step.
                BoxBase* box = BoxAt(-c.size - 3, 2, c.size);
                // The box looks for a miss only during play, so the state is switched for this one
                // update and put back at once.
                level->gameState = GameState::PLAYING;
                box->Update();
                level->gameState = GameState::PAUSE;
                break;
            }
            case WRONG_TAP: level->MissPressButton(3, false); break;
            // The note is marked as touched with 7 of its 8 units held, then closed. That gives
            // back 2 health, from 15 to 17.
            case LONG_CLOSED: {
                BoxBase* box = BoxAt(0, 1, c.size);
                box->isTouched = true;
                box->heldLength = 7;
                box->touchEnd();
                break;
            }
        }
        EXPECT_FLOAT_EQ(health->currentHealth, c.expect);
        // Only the three kinds of slip count, and the wrong tap only without ghost tapping.
        const bool counted = c.action == MISS || c.action == LONG_MISS || (c.action == WRONG_TAP && !c.ghostTapping);
        EXPECT_EQ(level->scoreKeeper.missCount, missesBefore + (counted ? 1 : 0)) << "a miss counts even when it costs nothing";
        if (counted) {
            EXPECT_EQ(level->scoreKeeper.combo, 0);
            EXPECT_EQ(player->voiceVolume, 0) << "the voice goes quiet on a slip";
        }
    }
}

// Twelve notes come half a second apart from 3.0 s and nobody presses them. Each miss costs 2
// health, so the eighth note, at 6.5 s, is the one that ends the level and the last four are not
// reached.
TEST_F(HealthTest, RunningOutEndsTheLevelWithALostRecord) {
    std::vector<Row> rows;
    for (int i = 0; i < 12; ++i) rows.push_back({3.0f + 0.5f * static_cast<float>(i), i % 4});
    BuildLevel(ChartText(rows), 12);
    // The first song of the list is the one a loss does not end; this one is second.
    auto first = std::make_shared<Song>("before", "", "Before", "", true, false, true, true);
    session->songData->listSong.insert(session->songData->listSong.begin(), first);
    // The list is rebuilt and the song started again after the insertion, so that the session's
    // index moves from 0 to 1 before play begins.
    session->UpdateListSong();
    session->StartGame(GameMode::FreePlay, kSongId, false);
    ASSERT_EQ(session->currentSongId, 1);
    ASSERT_TRUE(StartPlay());
    // Running out leads first to an offer, with the level not yet finished. The wait accepts
    // either state so that a missing offer fails at the check below and not by running out of
    // time.
    ASSERT_TRUE(StepUntil([&] { return level->isRevivalOffered() || level->isLevelFinished(); }, 60 * 20));
    // Seven misses from half health empty it at the eighth (15 - 8 x 2 < 0).
    EXPECT_EQ(level->scoreKeeper.missCount, 8);
    EXPECT_EQ(level->gameState, GameState::GAME_OVER);
    EXPECT_FALSE(player->playing) << "the music stops at the loss";
    ASSERT_TRUE(level->isRevivalOffered()) << "revivals are left";
    // Called while the offer is open, this gives the revival up and finishes the level. The record
    // is read only after that.
    level->gameOver();
    ASSERT_TRUE(level->isLevelFinished());
    const auto record = level->PlayRecord();
    EXPECT_FALSE(record->IsWin);
    EXPECT_EQ(record->MissCount, 8);
}

// One long note of a second: 6.25 world units at the base speed.
struct LongNoteCase {
    const char* what;
    bool pressed;
    // Seconds before the note's end at which the automatic player lets go. For the note of one
    // second, 0.5 is half way. It has no effect in a case that is not pressed.
    double releaseEarly;
    int score;
    float health;
    int misses;
};

class LongNoteTest : public PlayFieldTest, public testing::WithParamInterface<LongNoteCase> {};

// Plays one long note through the real chart, from its appearance to the end of the song, and
// compares score, health and misses. Health starts at 15 in each case.
TEST_P(LongNoteTest, HeldLetGoOrNeverPressed) {
    const LongNoteCase& c = GetParam();
    BuildLevel(ChartText({{3.0f, 1, true, 1.0f}}), 8);
    ASSERT_TRUE(StartPlay());
    // Only a pressed case asks for the automatic player, so in the other one nothing touches the
    // note.
    if (c.pressed) Autoplay()->releaseEarly = c.releaseEarly;
    BoxBase* box = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        const auto boxes = Boxes();
        if (!boxes.empty()) box = boxes.front();
        return box != nullptr;
    }));
    ASSERT_TRUE(box->IsLongNote());
    ASSERT_NEAR(box->sizeY, 6.25f, 1e-4f);
    // The hold is over by the time the wait ends, so it has to be remembered from the frames in
    // between. It also proves that the unpressed note was not held on any frame.
    bool heldOnAFrame = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            heldOnAFrame = heldOnAFrame || (box->canTouchLong && !box->touchEnded);
            return box->touchEnded || box->isTriggerMissed;
        },
        60 * 6));
    EXPECT_EQ(heldOnAFrame, c.pressed);
    // From here on only the level and the health are read, not the box, whose part ended with the
    // wait above.
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(level->scoreKeeper.score, c.score);
    EXPECT_FLOAT_EQ(health->currentHealth, c.health);
    EXPECT_EQ(level->scoreKeeper.missCount, c.misses);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, LongNoteTest,
    testing::Values(
        // Held until it leaves the touch range 0.8 before its tail: about 5.4 units, 4 of length, 1 health back.
        LongNoteCase{"held through", true, 0, 4 + 3 + 1, 15 + 1 + 1, 0},
        // Let go half way: about 3.1 units, 2 of length and no health back.
        LongNoteCase{"let go half way", true, 0.5, 2 + 3 + 1, 15 + 1, 0},
        // A missed long note costs its length: 2 units of 2.
        LongNoteCase{"never pressed", false, 0, 0, 15 - 2 * 2, 1}),
    [](const testing::TestParamInfo<LongNoteCase>& info) {
        // Test names may hold only letters, digits and underscores, so "let go half way" becomes
        // "let_go_half_way". The texts must also stay different from each other.
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
