// The ball-hop track: the first window, the gap rule, lanes from note gaps
// and directions, moving platforms by chance, the window of seven kept ahead
// as the ball advances, what comes after the last note, and whole songs of
// our own levels laid out end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/game_constants.h"
#include "foundation/lumbo_level_data.h"
#include "music/lumbo/level_generator.h"
#include "tests/support/engine_fixture.h"

namespace {

// The level's cursor as the ball-hop music hands records out, and a ball that
// is exactly where the song time puts it.
class Track : public LumboTrackHost {
public:
    explicit Track(LumboLevelData level) : level_(std::move(level)) {}

    LumboNoteRecord* GetNextNote(bool isMustHit) override {
        LumboNoteRecord* r = Find(isMustHit);
        if (r) {
            r->isTaken = true;
            cursor_ = r->index;
        }
        return r;
    }
    LumboNoteRecord* GetNextNoteTemp(bool isMustHit) override { return Find(isMustHit); }
    float CurrentSongTime() const override { return songTime; }
    float BallSpeed() const override { return speed; }
    float BallDepth() const override { return ballZ; }

    // The song (and the ball with it) at time t.
    void At(float t) {
        songTime = t;
        ballZ = t * speed;
    }
    void Rewind() {
        cursor_ = -1;
        for (LumboNoteRecord& r : level_.recordList) r.isTaken = false;
    }
    LumboLevelData& level() { return level_; }

    float songTime = 0;
    float speed = 15;
    float ballZ = 0;

private:
    LumboNoteRecord* Find(bool isMustHit) {
        auto& list = level_.recordList;
        for (size_t k = static_cast<size_t>(cursor_ + 1); k < list.size(); ++k)
            if (list[k].isMustHit == isMustHit && !list[k].isTaken) return &list[k];
        return nullptr;
    }
    LumboLevelData level_;
    int cursor_ = -1;
};

struct Note {
    float time;
    int id = 0;
    bool mustHit = true;
    float length = 0;
};

LumboLevelData LevelOf(const std::vector<Note>& notes) {
    std::string groups;
    for (const Note& n : notes)
        groups += std::string(groups.empty() ? "" : ", ") + "[{\"note_id\": " + std::to_string(n.id) +
                  ", \"start_time\": " + std::to_string(n.time) + ", \"length\": " + std::to_string(n.length) +
                  ", \"mustHitSection\": " + (n.mustHit ? "true" : "false") + "}]";
    return LumboLevelData::FromText("hop", R"({"bpm": 120, "track_1": [{"notes": [)" + groups + "]}]}");
}

// Notes of the player every `gap` seconds from `first`, ids cycling 0..3.
std::vector<Note> Steady(int count, float first, float gap) {
    std::vector<Note> out;
    for (int i = 0; i < count; ++i) out.push_back({first + gap * static_cast<float>(i), i % 4});
    return out;
}

// The ball reaches platform 1 right on its note's time.
const LumboPlatform& Land(Track& track, LevelGenerator& generator) {
    track.At(generator.GetSpecificPlatform(1).timePlay);
    return generator.GetNextPlatform();
}

class LevelGeneratorTest : public testing::Test {
protected:
    void SetUp() override { GameConstants::ResetToDefaults(); }
    void TearDown() override { GameConstants::ResetToDefaults(); }
    std::mt19937 random_{7};
};

}  // namespace

TEST_F(LevelGeneratorTest, InitLaysTheFirstPlatformInTheMiddleThenOnePerNote) {
    Track track(LevelOf(Steady(10, 1, 0.5f)));
    track.At(0);
    LevelGenerator generator(track, &random_);
    generator.Init();

    ASSERT_EQ(generator.PlatformCount(), 7);
    const LumboPlatform& first = generator.GetSpecificPlatform(0);
    EXPECT_EQ(first.noteData, nullptr);
    EXPECT_EQ(first.timePlay, 0);
    EXPECT_EQ(first.currentLane, 2);
    EXPECT_EQ(first.position.x, 0);
    EXPECT_EQ(first.picture, -1);
    for (int i = 1; i < 7; ++i) {
        const LumboPlatform& p = generator.GetSpecificPlatform(i);
        ASSERT_NE(p.noteData, nullptr);
        EXPECT_EQ(p.noteData, &track.level().recordList[static_cast<size_t>(i - 1)]);
        EXPECT_TRUE(p.noteData->isTaken);
        EXPECT_FLOAT_EQ(p.timePlay, 1 + 0.5f * static_cast<float>(i - 1));
        EXPECT_EQ(p.noteID, (i - 1) % 4);
        EXPECT_EQ(p.picture, (i - 1) % 4);
        EXPECT_FALSE(p.moving) << "the first window never moves";
        EXPECT_FALSE(p.spawned);
        EXPECT_EQ(p.position.x, LevelGenerator::kLaneX[p.currentLane]);
        // Lead time 0.2 s ahead of the ball, which stands at 0 at song time 0.
        EXPECT_FLOAT_EQ(p.position.z, (p.timePlay + 0.2f) * 15);
        EXPECT_EQ(generator.GetSpecificPlatformBack(i).x, 0);
        EXPECT_FLOAT_EQ(generator.GetSpecificPlatformBack(i).y, -0.2f);
        EXPECT_EQ(generator.GetSpecificPlatformBack(i).z, p.position.z);
    }
    EXPECT_EQ(generator.madeCount(), 7);
    EXPECT_EQ(generator.platformsPassed, 7);
    EXPECT_FLOAT_EQ(generator.lastPlatformTime(), 3.5f);
    EXPECT_FLOAT_EQ(generator.lastPlatformZ(), generator.GetSpecificPlatform(6).position.z);
}

TEST_F(LevelGeneratorTest, DepthIsWhereTheBallWillBeAtTheNoteTime) {
    // Song at 1 s, ball at z 10 running 15 a second: a note at 2 s lies (2 - 1 + 0.2) x 15 + 10 = 28.
    Track track(LevelOf({{2.0f, 0}}));
    track.songTime = 1;
    track.ballZ = 10;
    LevelGenerator generator(track, &random_);
    generator.Init();
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(0).position.z, (0 - 1 + 0.2f) * 15 + 10);
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(1).position.z, 28);
}

TEST_F(LevelGeneratorTest, NotesTooCloseToTheLastPlatformGetNone) {
    // 0.1 s after a platform's note: taken from the cursor, no platform. Also
    // a note too close to the first platform at 0, a note that goes back in
    // time, the other side's notes, and a gap of exactly 0.15 s, which counts.
    Track track(LevelOf({{0.1f, 0},
                         {0.15f, 1},
                         {1.0f, 1},
                         {1.1f, 2},
                         {0.5f, 0},
                         {2.0f, 1, false},
                         {2.0f, 2},
                         {2.1f, 3},
                         {3.0f, 0},
                         {3.1f, 1},
                         {4.0f, 2},
                         {5.0f, 3},
                         {6.0f, 0},
                         {6.05f, 1},
                         {7.0f, 2},
                         {8.0f, 3}}));
    track.At(0);
    LevelGenerator generator(track, &random_);
    generator.Init();
    std::vector<float> times;
    for (int i = 0; i < generator.PlatformCount(); ++i) times.push_back(generator.GetSpecificPlatform(i).timePlay);
    EXPECT_EQ(times, (std::vector<float>{0, 0.15f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));
    for (float skipped : {0.1f, 1.1f, 0.5f, 2.1f, 3.1f})
        for (const LumboNoteRecord& r : track.level().recordList)
            if (r.startTime == skipped && r.isMustHit) {
                EXPECT_TRUE(r.isTaken) << skipped << " is consumed";
            }

    // Laying on as the ball advances skips the same way.
    EXPECT_FLOAT_EQ(generator.GetNextPlatform().timePlay, 1.0f);
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(6).timePlay, 6.0f);
    generator.GetNextPlatform();
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(6).timePlay, 7.0f) << "6.05 is too close to 6";
}

TEST_F(LevelGeneratorTest, LanesFollowTheNoteGapAndDirection) {
    Track track(LevelOf({}));
    LevelGenerator generator(track, &random_);
    const struct {
        int lane, id;     // the previous platform
        int newId;
        float gap;
        std::set<int> lanes;  // every lane the rule may pick
    } cases[] = {
        {2, 0, 0, 5.0f, {2}},      // same note: same lane, however long the gap
        {3, 1, 2, 1.0f, {3}},      // the middle two notes share a lane
        {3, 2, 1, 0.1f, {3}},
        {0, 0, 3, 1.0f, {3, 4}},   // a long gap: three or four lanes
        {0, 0, 3, 0.8f, {3, 4}},
        {2, 0, 3, 1.0f, {4}},      // clamped at the right edge
        {0, 0, 3, 0.7f, {2, 3}},   // two or three
        {0, 0, 3, 0.6f, {2, 3}},
        {0, 0, 1, 0.59f, {2}},     // two
        {0, 0, 1, 0.15f, {2}},
        {0, 0, 1, 0.149f, {1}},    // one
        {4, 3, 0, 0.7f, {1, 2}},   // a note to the left moves left
        {1, 3, 0, 0.7f, {0}},      // clamped at the left edge
        {2, 1, 3, 0.2f, {4}},
        {2, 3, 0, 0.2f, {0}},
        {1, 0, 2, 0.1f, {2}},      // 0 then 2 is not the shared pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from lane " + std::to_string(c.lane) + " id " + std::to_string(c.id) + " to id " +
                     std::to_string(c.newId) + " after " + std::to_string(c.gap) + " s");
        LumboPlatform previous;
        previous.currentLane = c.lane;
        previous.noteID = c.id;
        previous.timePlay = 0;
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(generator.ChooseLane(&previous, c.newId, c.gap));
        EXPECT_EQ(seen, c.lanes);
    }
    EXPECT_EQ(generator.ChooseLane(nullptr, 3, 4), 2) << "the first platform of a window";

    // An experience no row covers takes the slower fallback row: 1.0 s is then
    // only a two-or-three-lane gap.
    generator.SetPlayerExperience(-1);
    EXPECT_FLOAT_EQ(generator.laneConfig.time_change_4_lane, 1.5f);
    LumboPlatform previous;
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(generator.ChooseLane(&previous, 3, 1.0f));
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    generator.SetPlayerExperience(9999998);
    EXPECT_FLOAT_EQ(generator.laneConfig.time_change_4_lane, 0.8f);
    generator.SetPlayerExperience(9999999);
    EXPECT_FLOAT_EQ(generator.laneConfig.time_change_4_lane, 1.5f) << "the row's upper bound is not in it";
}

TEST_F(LevelGeneratorTest, TheMovingChanceGrowsUntilAPlatformMoves) {
    Track track(LevelOf({}));
    LevelGenerator generator(track, &random_);
    EXPECT_FALSE(generator.IsProbabilityMovingNote(1)) << "at first only 0 moves";
    EXPECT_FALSE(generator.IsProbabilityMovingNote(31));
    EXPECT_FALSE(generator.IsProbabilityMovingNote(61));
    EXPECT_EQ(generator.movingChance, 90) << "three refusals";
    EXPECT_TRUE(generator.IsProbabilityMovingNote(90));
    EXPECT_EQ(generator.movingChance, 30);
    EXPECT_TRUE(generator.IsProbabilityMovingNote(0));
    EXPECT_FALSE(generator.IsProbabilityMovingNote(99));
    EXPECT_EQ(generator.movingChance, 60);
    generator.movingChance = 0;
    EXPECT_TRUE(generator.IsProbabilityMovingNote(0));

    // Short gaps on either side: no move and the chance stays.
    generator.movingChance = 99;
    EXPECT_FALSE(generator.IsPlatformMoving(0.49f, 5));
    EXPECT_FALSE(generator.IsPlatformMoving(5, 0.49f));
    EXPECT_EQ(generator.movingChance, 99);
    EXPECT_TRUE(generator.IsPlatformMoving(0.5f, 0.5f));
    EXPECT_EQ(generator.movingChance, 30);

    // In test mode nothing moves and the chance is left alone.
    GameConstants::IS_TEST_MODE = true;
    generator.movingChance = 99;
    EXPECT_FALSE(generator.IsPlatformMoving(5, 5));
    EXPECT_EQ(generator.movingChance, 99);
}

TEST_F(LevelGeneratorTest, MovingPlatformsComeByChanceWithAFixedSeed) {
    // Notes 1 s apart: every platform laid on the way is eligible. A move
    // comes at the latest on the fourth eligible platform after the last one,
    // and the same seed lays the same track.
    auto lay = [](uint32_t seed, int count) {
        Track track(LevelOf(Steady(60, 1, 1)));
        std::mt19937 random(seed);
        LevelGenerator generator(track, &random);
        std::vector<LumboPlatform> laid;
        generator.Init();
        generator.onLaid = [&](const LumboPlatform& p) { laid.push_back(p); };
        for (int i = 0; i < count; ++i) {
            Land(track, generator);
        }
        return laid;
    };
    const std::vector<LumboPlatform> laid = lay(11, 40);
    ASSERT_EQ(laid.size(), 40u);
    int sinceMove = 0;
    int moves = 0;
    for (const LumboPlatform& p : laid) {
        EXPECT_TRUE(p.spawned);
        if (p.moving) {
            ++moves;
            sinceMove = 0;
        } else {
            EXPECT_LT(++sinceMove, 4) << "platform at " << p.timePlay;
        }
    }
    EXPECT_GE(moves, 40 / 4);
    EXPECT_LT(moves, 40) << "not every one";

    const std::vector<LumboPlatform> again = lay(11, 40);
    ASSERT_EQ(again.size(), laid.size());
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(again[i].moving, laid[i].moving) << i;
        EXPECT_EQ(again[i].currentLane, laid[i].currentLane) << i;
    }

    // Test mode lays the very same lanes, with nothing moving.
    GameConstants::IS_TEST_MODE = true;
    const std::vector<LumboPlatform> still = lay(11, 40);
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_FALSE(still[i].moving) << i;
        EXPECT_EQ(still[i].currentLane, laid[i].currentLane) << i;
    }
}

TEST_F(LevelGeneratorTest, NotesCloserThanHalfASecondNeverMove) {
    Track track(LevelOf(Steady(80, 1, 0.45f)));
    LevelGenerator generator(track, &random_);
    generator.Init();
    for (int i = 0; i < 60; ++i) {
        EXPECT_FALSE(Land(track, generator).moving);
        EXPECT_FALSE(generator.GetSpecificPlatform(6).moving);
    }
}

TEST_F(LevelGeneratorTest, SevenAreKeptAheadAsTheBallAdvances) {
    Track track(LevelOf(Steady(30, 1, 0.5f)));
    LevelGenerator generator(track, &random_);
    std::vector<int> laid, retired;
    generator.onLaid = [&](const LumboPlatform& p) { laid.push_back(p.serial); };
    generator.onRetired = [&](const LumboPlatform& p) { retired.push_back(p.serial); };
    generator.Init();
    EXPECT_EQ(laid, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    for (int landing = 1; landing <= 10; ++landing) {
        SCOPED_TRACE("landing " + std::to_string(landing));
        const int beyond = generator.GetSpecificPlatform(2).serial;
        const LumboPlatform& next = Land(track, generator);
        EXPECT_EQ(next.serial, beyond) << "the platform after the one reached";
        EXPECT_EQ(&next, &generator.GetSpecificPlatform(1));
        ASSERT_EQ(generator.PlatformCount(), 7);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(generator.GetSpecificPlatform(i).serial, landing + i);
        EXPECT_EQ(retired.back(), landing - 1) << "the oldest goes";
        EXPECT_EQ(laid.back(), landing + 6);
        EXPECT_EQ(generator.platformsPassed, landing + 7);
        EXPECT_EQ(generator.madeCount(), landing + 7);
    }

    // A replay rebuilds the window from the start: every platform handed
    // back, the count of this run starting again; the scene's count goes on.
    track.Rewind();
    track.At(0);
    retired.clear();
    generator.Init();
    EXPECT_EQ(retired, (std::vector<int>{10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(generator.madeCount(), 7);
    EXPECT_EQ(generator.platformsPassed, 24);
    EXPECT_EQ(generator.GetSpecificPlatform(0).timePlay, 0);
    EXPECT_EQ(generator.GetSpecificPlatform(1).timePlay, 1);
    EXPECT_EQ(generator.GetSpecificPlatform(0).currentLane, 2);
}

TEST_F(LevelGeneratorTest, PlatformsFarAheadOfTheBallAreHidden) {
    Track track(LevelOf(Steady(10, 1, 1.0f)));
    LevelGenerator generator(track, &random_);
    generator.Init();  // depths 3, 18, 33, ..., 93
    generator.UpdateShown(0);
    std::vector<bool> shown;
    for (const LumboPlatform& p : generator.ActivePlatforms()) shown.push_back(p.shown);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false}));
    generator.UpdateShown(13.0001f);
    EXPECT_TRUE(generator.GetSpecificPlatform(6).shown);
}

TEST_F(LevelGeneratorTest, AfterTheLastNotePlatformsComeThirtySecondsApart) {
    Track track(LevelOf(Steady(8, 1, 1.0f)));
    LevelGenerator generator(track, &random_);
    generator.Init();
    for (int i = 0; i < 2; ++i) {
        Land(track, generator);
    }
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(6).timePlay, 8) << "the last note";
    Land(track, generator);
    const LumboPlatform& after = generator.GetSpecificPlatform(6);
    EXPECT_EQ(after.noteData, nullptr);
    EXPECT_FLOAT_EQ(after.timePlay, 38);
    EXPECT_EQ(after.picture, -1);
    Land(track, generator);
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(6).timePlay, 68);
}

TEST_F(LevelGeneratorTest, ALevelWithFewNotesStillGivesTheBallAWindow) {
    // No note, or one, of the player's: the window is filled with platforms
    // after the last note, so the ball always has three to hop between.
    for (const std::vector<Note>& notes :
         {std::vector<Note>{}, std::vector<Note>{{2.0f, 1}}, std::vector<Note>{{2.0f, 1, false}, {3.0f, 0, false}}}) {
        SCOPED_TRACE(std::to_string(notes.size()) + " notes");
        Track track(LevelOf(notes));
        LevelGenerator generator(track, &random_);
        generator.Init();
        ASSERT_EQ(generator.PlatformCount(), 7);
        float last = -1;
        for (int landing = 0; landing < 12; ++landing) {
            const LumboPlatform& next = Land(track, generator);
            EXPECT_GT(next.timePlay, last);
            last = next.timePlay;
            EXPECT_EQ(generator.PlatformCount(), 7);
        }
    }

    // Fifty unusable notes stop the first window early: it is topped up to
    // three, and the notes it never reached are passed over rather than laid
    // behind the ball.
    std::vector<Note> crowded = {{1.0f, 0}};
    for (int i = 1; i <= 60; ++i) crowded.push_back({1.0f + 0.001f * static_cast<float>(i), 1});
    crowded.push_back({40.0f, 2});
    Track track(LevelOf(crowded));
    LevelGenerator generator(track, &random_);
    generator.Init();
    ASSERT_EQ(generator.PlatformCount(), 3);
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(1).timePlay, 1.0f);
    EXPECT_EQ(generator.GetSpecificPlatform(2).noteData, nullptr);
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(2).timePlay, 31.0f);
    track.At(1.0f);
    generator.GetNextPlatform();
    EXPECT_FLOAT_EQ(generator.GetSpecificPlatform(2).timePlay, 40.0f);
    EXPECT_EQ(generator.GetSpecificPlatform(2).noteID, 2);
}

// Our own levels, played through to their last note with the ball landing on
// time every hop: the track must make sense over a whole song.
class LevelGeneratorSongTest : public testing_support::EngineTest,
                               public testing::WithParamInterface<const char*> {};

TEST_P(LevelGeneratorSongTest, AWholeSongLaysASaneTrack) {
    GameConstants::ResetToDefaults();
    LumboLevelData level(GetParam(), GetParam());
    ASSERT_TRUE(level.ok()) << level.error;
    int playerNotes = 0;
    for (const LumboNoteRecord& r : level.recordList) playerNotes += r.isMustHit;
    ASSERT_GT(playerNotes, 20) << "a real song";
    const float lastNote = [&] {
        float t = 0;
        for (const LumboNoteRecord& r : level.recordList)
            if (r.isMustHit) t = std::max(t, r.startTime);
        return t;
    }();

    Track track(std::move(level));
    std::mt19937 random(3);
    LevelGenerator generator(track, &random);
    std::vector<LumboPlatform> laid;
    generator.onLaid = [&](const LumboPlatform& p) { laid.push_back(p); };
    generator.Init();
    EXPECT_EQ(generator.PlatformCount(), 7);
    for (int landing = 0; landing < 5000 && generator.GetSpecificPlatform(1).noteData; ++landing) {
        Land(track, generator);
        ASSERT_EQ(generator.PlatformCount(), 7);
    }

    // Every note of the player was handed out; none of the opponent's.
    for (const LumboNoteRecord& r : track.level().recordList) EXPECT_EQ(r.isTaken, r.isMustHit) << r.index;

    int withNotes = 0;
    int moving = 0;
    std::set<int> lanes;
    for (size_t i = 0; i < laid.size(); ++i) {
        const LumboPlatform& p = laid[i];
        SCOPED_TRACE("platform " + std::to_string(i) + " at " + std::to_string(p.timePlay) + " s");
        ASSERT_GE(p.currentLane, 0);
        ASSERT_LE(p.currentLane, 4);
        lanes.insert(p.currentLane);
        moving += p.moving;
        if (p.noteData) {
            ++withNotes;
            EXPECT_TRUE(p.noteData->isMustHit);
            EXPECT_EQ(p.timePlay, p.noteData->startTime);
            EXPECT_EQ(p.picture, p.noteData->noteId % 4);
        }
        if (i == 0) continue;
        const LumboPlatform& before = laid[i - 1];
        // Times rise by at least the gap, so depths rise by at least the
        // ball's run over it: no two platforms overlap, in a lane or across.
        EXPECT_GE(p.timePlay - before.timePlay, LumboConstants::MIN_TIME_BETWEEN_PLATFORMS);
        EXPECT_GE(p.position.z - before.position.z, LumboConstants::MIN_TIME_BETWEEN_PLATFORMS * track.speed * 0.999f);
        const int step = p.currentLane - before.currentLane;
        if (p.noteID == before.noteID) {
            EXPECT_EQ(step, 0);
        } else if (p.noteID > before.noteID) {
            EXPECT_GE(step, 0);
        } else {
            EXPECT_LE(step, 0);
        }
        if (p.moving) {
            EXPECT_GE(p.timePlay - before.timePlay, LumboConstants::MOVING_MIN_GAP_BEFORE);
        }
    }
    EXPECT_GT(withNotes, playerNotes / 2) << "most notes get a platform";
    EXPECT_LE(withNotes, playerNotes);
    EXPECT_GT(moving, 0);
    EXPECT_GE(lanes.size(), 3u) << "the ball goes from side to side";
    // Past the last note only platforms without one, 30 s apart.
    EXPECT_FLOAT_EQ(laid.back().timePlay, generator.lastPlatformTime());
    EXPECT_GT(laid.back().timePlay, lastNote);
    EXPECT_EQ(laid.back().noteData, nullptr);
}

INSTANTIATE_TEST_SUITE_P(OurLevels, LevelGeneratorSongTest,
                         testing::Values("tutorial", "week1-night-drive", "week1-paper-boats-hard"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
