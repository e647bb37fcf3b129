// The duel's share, its rounding and outcome, and each player's counters.
#include "modes/two_dravik/two_dravik_match_stats.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

namespace {

// Builds a match from four counts. For each player the total counts note units, the base of the
// accuracy, and the notes count judgements, the base of the perfect percentage. A long note adds
// several units but one judgement, so the two may differ.
std::unique_ptr<TwoDravikMatchStats> Match(int total1, int notes1, int total2, int notes2) {
    return std::make_unique<TwoDravikMatchStats>(std::make_unique<PlayerNoteStats>("Player 1", "P1", total1, notes1),
                                                 std::make_unique<PlayerNoteStats>("Player 2", "P2", total2, notes2));
}

void Repeat(int times, const std::function<void()>& step) {
    for (int i = 0; i < times; ++i) step();
}

// One match to play out. The play function gets a fresh match, and share is the rounded value for
// player 1; player 2 holds the rest up to 1.
struct ShareCase {
    const char* name;
    int total1, notes1, total2, notes2;
    std::function<void(TwoDravikMatchStats&)> play;
    float share;
    GamePlayResult result;
};

}  // namespace

// Each player's part is 50 plus the player's own units times the note score, less the opponent's
// units times theirs, plus the judgement points times the perfect weight. The share is player 1's
// part over the sum of both, held to 0..1 and rounded to two decimals. A side without notes gives
// 0.5 whatever the other side does.
TEST(TwoDravikMatchStats, ShareAndOutcome) {
    const ShareCase cases[] = {
        {"before anything", 10, 10, 10, 10, [](TwoDravikMatchStats&) {}, 0.5f, GamePlayResult::Draw},
        {"a side without notes", 0, 0, 10, 10,
         [](TwoDravikMatchStats& m) { Repeat(5, [&] { m.AddSecondPlayerHit(1, TouchedState::PERFECT); }); }, 0.5f,
         GamePlayResult::Draw},
        {"the other side without notes", 10, 10, 0, 0,
         [](TwoDravikMatchStats& m) { m.AddFirstPlayerMiss(); }, 0.5f, GamePlayResult::Draw},
        // h1 = 20 + 50 - 20, s1 = 5 * 2: 60 / 115.
        {"good against cool", 10, 10, 10, 10,
         [](TwoDravikMatchStats& m) {
             // With one unit each the units cancel out and only the judgements decide. Player 2
             // has 50 + 5 * 1 = 55, so 60 / 115 = 0.5217 becomes 0.52.
             m.AddFirstPlayerHit(1, TouchedState::GOOD);
             m.AddSecondPlayerHit(1, TouchedState::COOL);
         },
         0.52f, GamePlayResult::FirstPlayerWin},
        {"one miss", 10, 10, 10, 10, [](TwoDravikMatchStats& m) { m.AddFirstPlayerMiss(); }, 0.3f,
         GamePlayResult::SecondPlayerWin},
        {"every unit against nothing clamps", 10, 10, 10, 10,
         [](TwoDravikMatchStats& m) { Repeat(10, [&] { m.AddFirstPlayerHit(1, TouchedState::PERFECT); }); }, 1.0f,
         GamePlayResult::FirstPlayerWin},
        {"the other way clamps at 0", 10, 10, 10, 10,
         [](TwoDravikMatchStats& m) {
             Repeat(10, [&] { m.AddSecondPlayerHit(1, TouchedState::PERFECT); });
             // A miss takes a unit off, so h1 = -200 + 50 - 200 = -350, far below the 0 at which
             // the share stops.
             Repeat(10, [&] { m.AddFirstPlayerMiss(); });
         },
         0.0f, GamePlayResult::SecondPlayerWin},
        {"equal play", 10, 10, 10, 10,
         [](TwoDravikMatchStats& m) {
             // Each side ends with 80 + 50 - 80 + 5 * 8 = 90, and 90 / 180 is exactly a half.
             Repeat(4, [&] {
                 m.AddFirstPlayerHit(1, TouchedState::GOOD);
                 m.AddSecondPlayerHit(1, TouchedState::GOOD);
             });
         },
         0.5f, GamePlayResult::Draw},
        // 75 bad hits of 400: 12.5 / 100 exactly, a half that goes to the even 0.12.
        {"exact half rounds down to even", 400, 400, 400, 400,
         [](TwoDravikMatchStats& m) { Repeat(75, [&] { m.AddSecondPlayerHit(1, TouchedState::BAD); }); }, 0.12f,
         GamePlayResult::SecondPlayerWin},
        // 37.5 / 100 goes up to the even 0.38.
        {"exact half rounds up to even", 400, 400, 400, 400,
         [](TwoDravikMatchStats& m) { Repeat(25, [&] { m.AddSecondPlayerHit(1, TouchedState::BAD); }); }, 0.38f,
         GamePlayResult::SecondPlayerWin},
        // A long note's four units and one judgement: 80 + 50 + 5 * 3 = 145 of 115 + 15 + 0.
        {"a held long note", 10, 10, 10, 10,
         [](TwoDravikMatchStats& m) { m.AddFirstPlayerHit(4, TouchedState::PERFECT); }, 1.0f,
         GamePlayResult::FirstPlayerWin},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto match = Match(c.total1, c.notes1, c.total2, c.notes2);
        // Before a note is played the stored outcome is a draw. ComputeResult below both returns
        // the outcome and stores it for Result.
        EXPECT_EQ(match->Result(), GamePlayResult::Draw);
        c.play(*match);
        EXPECT_FLOAT_EQ(match->HealthShare(), c.share);
        EXPECT_EQ(match->ComputeResult(), c.result);
        EXPECT_EQ(match->Result(), c.result);
    }
}

// Halves of a hundredth go to the even neighbour: 49.5 to 50, 12.5 to 12, 13.5 to 14. So a raw
// 0.495 counts as an even 0.50, while 0.506 is already a lead.
TEST(TwoDravikMatchStats, RoundingAroundTheDrawLine) {
    struct Case {
        double raw;
        float rounded;
    } cases[] = {{0.504, 0.5f}, {0.506, 0.51f}, {0.495, 0.5f}, {0.125, 0.12f}, {0.135, 0.14f}, {0.5, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundShare(c.raw), c.rounded) << c.raw;
}

TEST(PlayerNoteStats, CountersAndFigures) {
    PlayerNoteStats p("Player 1", "P1", 10, 10);
    // The figures follow from 200 / total units and 50 / notes: 200 / 10 = 20 and 50 / 10 = 5,
    // then 200 / 16 = 12.5 and 50 / 8 = 6.25.
    EXPECT_FLOAT_EQ(p.NoteScore(), 20);
    EXPECT_FLOAT_EQ(p.PerfectWeight(), 5);
    EXPECT_FLOAT_EQ(PlayerNoteStats("Player 2", "P2", 16, 8).NoteScore(), 12.5f);
    EXPECT_FLOAT_EQ(PlayerNoteStats("Player 2", "P2", 16, 8).PerfectWeight(), 6.25f);

    // Two hits and three misses: the balance goes below zero and the accuracy stops at 0.
    p.AddHit(1, TouchedState::PERFECT);
    p.AddHit(1, TouchedState::BAD);
    for (int i = 0; i < 3; ++i) p.AddMiss();
    // A miss lowers hit by one as well as raising miss: 2 - 3 = -1.
    EXPECT_EQ(p.hit, -1);
    EXPECT_EQ(p.miss, 3);
    EXPECT_FLOAT_EQ(p.Accuracy(), 0);
    EXPECT_EQ(p.ToString(), "miss: 3, hit: -1, perfect: 1, total notes: 10, note score: 20");

    // A long note: its units and one judgement; an unknown judgement counts units only.
    PlayerNoteStats q("Player 2", "P2", 16, 4);
    q.AddHit(4, TouchedState::PERFECT);
    q.AddHit(1, static_cast<TouchedState>(7));
    q.AddHit(0, TouchedState::GOOD);
    q.AddUnits(3);
    // The units add up to 4 + 1 + 0 + 3 = 8, half of 16. AddHit with 0 units still records its
    // judgement, and AddUnits records none.
    EXPECT_EQ(q.hit, 8);
    EXPECT_EQ(q.perfect, 1);
    EXPECT_EQ(q.good, 1);
    EXPECT_EQ(q.cool + q.bad, 0);
    EXPECT_FLOAT_EQ(q.Accuracy(), 50);
    // Measured against the 4 notes and not the 16 units: 1 / 4.
    EXPECT_FLOAT_EQ(q.PerfectPercent(), 25);
    // A perfect is worth 3, a good 2, a cool 1 and a bad nothing.
    EXPECT_EQ(q.Score(), 3 + 2);
    EXPECT_EQ(q.ToString(), "miss: 0, hit: 8, perfect: 1, total notes: 16, note score: 12.5");
    q.AddHit(1, TouchedState::COOL);
    q.AddHit(1, TouchedState::BAD);
    EXPECT_EQ(q.Score(), 3 + 2 + 1);

    PlayerNoteStats none("Player 1", "P1", 0, 0);
    none.AddHit(1, TouchedState::PERFECT);
    // With no units and no notes both percentages are 0 instead of a division by zero, even after
    // a hit was counted.
    EXPECT_FLOAT_EQ(none.Accuracy(), 0);
    EXPECT_FLOAT_EQ(none.PerfectPercent(), 0);
}

TEST(PlayerNoteStats, EachPlayerHasItsOwnId) {
    PlayerNoteStats a("Player 1", "P1", 1, 1), b("Player 2", "P2", 1, 1);
    const std::regex guid("^[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}$");
    EXPECT_TRUE(std::regex_match(a.Id(), guid)) << a.Id();
    EXPECT_TRUE(std::regex_match(b.Id(), guid)) << b.Id();
    EXPECT_NE(a.Id(), b.Id());
}
