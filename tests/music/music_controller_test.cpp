// The music timeline: the group cursor, skips and resets, bonus groups, the
// end of the song, stars, the note summary, beats on both clocks, and the
// loading of a level with its audio.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "music/map_data.h"
#include "music/rhythm_data.h"
#include "tests/music/timeline_fixture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// One frame at 60 frames per second. It is both the step by which PlayUntil moves the song clock
// and the lateness ExpectBeatsNear allows a beat, because a beat can only be noticed on a frame.
constexpr float kFrame = 1.0f / 60;

// Each inner list of LevelText becomes one track segment, and each number in it one group with
// that start time. The empty second segment makes the cursor cross a segment that has nothing to
// hand out.
TEST_F(TimelineTest, GroupsComeOutOnceInFileOrderWhenDue) {
    InitWith(LevelText({{1.0f, 2.0f, 2.0f}, {}, {3.0f}}));
    struct Call {
        float t;
        float expected;  // -1: none
    } calls[] = {
        {0.5f, -1}, {0.999f, -1}, {1.0f, 1.0f}, {1.0f, -1},                 // due at its time, once
        {2.5f, 2.0f}, {2.5f, 2.0f}, {2.5f, -1},                             // two due together: two calls
        {10, 3.0f},                                                         // over the empty segment
        {10, -1},   {100, -1},                                              // after the last group
    };
    // The calls share one cursor, so their order matters: each row starts from where the row
    // before left it. At 2.5 the two groups at 2.0 need two calls, and the third call finds 3.0
    // not yet due.
    for (const Call& c : calls) {
        SCOPED_TRACE(c.t);
        ChartGroup* g = music->getNextNotes(false, c.t);
        EXPECT_EQ(TimeOf(g), c.expected);
        if (g) {
            EXPECT_TRUE(g->front().notes.front().isSpawned) << "handing out marks the group";
        }
    }
    // The groups handed out are the level's own, so spawning's writes stay with the level.
    EXPECT_TRUE(music->levelData.tracks[0].notes[0][0].notes[0].isSpawned);
}

// Groups come out in file order and are not sorted by time. At 2 the group at 1.0 is already due,
// but the cursor stands on the one at 5.0 and gives nothing. At 5 both come out, the later time
// first.
TEST_F(TimelineTest, GroupNotDueHoldsBackLaterOnes) {
    InitWith(LevelText({{5.0f, 1.0f}}));
    EXPECT_EQ(music->getNextNotes(false, 2), nullptr);
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 5)), 5.0f);
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 5)), 1.0f);
}

// The text mixes a segment without groups, an empty group, an empty object in place of a group,
// and a row that has a time but no notes. That last row still comes out as a group at 1.0. It has
// no note to carry a spawned mark, so the cursor itself has to move past it, or the next call
// could not reach 1.5.
TEST_F(TimelineTest, EmptyGroupsAndRowsWithoutNotesDoNotStopTheCursor) {
    InitWith(R"({"track_1": [{"notes": []}, {"notes": [[], [{"start_time": 1}], {}, [{"start_time": 1.5,
        "notes": [{"note_id": 1}]}]]}]})");
    EXPECT_EQ(music->getNextNotes(false, 0.5f), nullptr);
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 2)), 1.0f);
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 2)), 1.5f);
    EXPECT_EQ(music->getNextNotes(false, 2), nullptr);

    // A level that could not be read has no groups at all.
    InitWith("not json");
    EXPECT_FALSE(music->levelData.ok());
    EXPECT_EQ(music->getNextNotes(false, 1000), nullptr);
}

// The mark is set by hand while the cursor still stands on the first group. The group is long due
// at 5, so the mark alone holds it back.
TEST_F(TimelineTest, MarkedGroupAtTheCursorIsNotHandedOutAgain) {
    InitWith(LevelText({{1.0f}}));
    music->levelData.tracks[0].notes[0][0].notes[0].isSpawned = true;
    EXPECT_EQ(music->getNextNotes(false, 5), nullptr);
}

// The skip includes groups due exactly at the given time and goes on across segments. Skipping to
// 2.0 passes 1.0 and 2.0 in the first segment and 2.0 in the second, which leaves the cursor on
// segment 1, group 1, the one at 3.0. Passed groups are marked just as if they had been handed
// out.
TEST_F(TimelineTest, SkipPassesEveryGroupDueAtTheTime) {
    InitWith(LevelText({{1.0f, 2.0f}, {2.0f, 3.0f}}));
    music->SkipNoteToTime(2.0f);
    EXPECT_EQ(music->currentSegmentIndex, 1);
    EXPECT_EQ(music->currentNoteIndex, 1);
    EXPECT_TRUE(music->levelData.tracks[1].notes[0][0].notes[0].isSpawned);
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 10)), 3.0f);
    // Skipping past the last group must leave a cursor that still answers with null, not one that
    // reads beyond the segments.
    music->SkipNoteToTime(1000);
    EXPECT_EQ(music->getNextNotes(false, 1000), nullptr);
}

TEST_F(TimelineTest, ResetGoesBackToTheStartAndClearsEveryMark) {
    InitWith(R"({"track_1": [{"notes": [[{"start_time": 1, "notes": [{"note_id": 1}],
        "extra_notes": [{"note_id": 2, "offset_time": 3}]}]]}]})");
    // This reference into levelData is read again after resetData, which works as long as the
    // reset clears the marks in place and does not rebuild the lists.
    ChartNote& extra = music->levelData.tracks[0].notes[0][0].extraNotes[0];
    ASSERT_NE(music->getNextNotes(false, 5), nullptr);
    extra.isSpawned = extra.isTestSpawned = true;
    // Both flags are set to the opposite of what the reset must leave, so the checks below cannot
    // pass on values that were there already.
    music->SetCanStartGame(true);
    music->SetCanGenerateNextNote(false);

    LogCapture log;
    music->resetData();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reset music controller"));
    EXPECT_EQ(music->currentSegmentIndex, 0);
    EXPECT_EQ(music->currentNoteIndex, 0);
    EXPECT_FALSE(extra.isSpawned || extra.isTestSpawned);
    EXPECT_FALSE(music->CanStartGame());
    EXPECT_TRUE(music->CanGenerateNextNote());
    // The group handed out before the reset comes out again. That takes both a rewound cursor and
    // a cleared mark on its main note, since either one alone would hold it back.
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 5)), 1.0f);
}

// The result counts rows, not groups, and counts from the start of the level, including what was
// handed out before. Up to 2.0 the groups hold 1 + 2 + 1 + 1 = 5 rows, and up to 1.0 they hold 1 +
// 2 + 1 = 4. Unlike resetData, a revival leaves the level ready to start.
TEST_F(TimelineTest, RevivalPassesEverythingDueAndCountsItsRows) {
    InitWith(R"({"track_1": [{"notes": [
        [{"start_time": 1, "notes": [{}]}],
        [{"start_time": 1, "notes": [{}]}, {"start_time": 1}],
        [{"start_time": 1, "notes": [{}]}],
        [{"start_time": 2, "notes": [{}]}],
        [{"start_time": 5, "notes": [{}]}]]}]})");
    ASSERT_NE(music->getNextNotes(false, 10), nullptr);
    EXPECT_EQ(music->resetDataForRevival(2.0f), 5);
    EXPECT_TRUE(music->CanStartGame());
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 10)), 5.0f);

    engine::Time::SetTimeScale(0);  // paused: a frozen clock must not matter
    Step(1);
    EXPECT_EQ(music->resetDataForRevival(1.0f), 4);
    // The time scale is static and outlives the timeline, so it is put back for whatever runs
    // next. The check before it is an EXPECT, which does not leave the function on failure, so
    // this line is still reached.
    engine::Time::SetTimeScale(1);
}

// Two cursors walk the same level data. GetNextNoteByDataForTest has its own position and writes
// isTestSpawned, while getNextNotes writes isSpawned. Taking the first group through one must not
// use it up for the other.
TEST_F(TimelineTest, TestCursorKeepsItsOwnPlaceAndMark) {
    InitWith(LevelText({{1.0f, 2.0f}}));
    EXPECT_EQ(TimeOf(music->GetNextNoteByDataForTest(5)), 1.0f);
    EXPECT_TRUE(music->levelData.tracks[0].notes[0][0].notes[0].isTestSpawned);
    EXPECT_FALSE(music->levelData.tracks[0].notes[0][0].notes[0].isSpawned);
    EXPECT_EQ(TimeOf(music->getNextNotes(false, 5)), 1.0f);
    EXPECT_EQ(TimeOf(music->GetNextNoteByDataForTest(5)), 2.0f);
}

// The expected limits all fit three eighths of the note count, rounded down: 2 gives 0.75 and so
// 0, 10 gives 3.75 and so 3, and 400 gives 150.
TEST_F(TimelineTest, BonusGroupsByNoteCount) {
    struct Case {
        int numNote;
        int maxBonus;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {10, 3}, {400, 150}};
    for (const Case& c : cases) {
        InitWith(LevelText({{1.0f}}, c.numNote));
        EXPECT_EQ(music->maxNoteBonus, c.maxBonus) << c.numNote;
    }

    InitWith(LevelText({{1.0f}}, 10));
    // The time one box takes to travel its own size at the game's speed. Bonus rows are this long,
    // and each bonus group moves nextBonusTime on by the same amount.
    const float u = GameConstants::DEFAULT_BOX_SIZE / game->boxSpeed;
    int groups = 0;
    // Passing true asks for bonus groups in place of the level's own. The time stays at 30
    // throughout, so the rows start at 30 and not at nextBonusTime, and the loop ends when the
    // limit of 3 for ten notes is used up.
    while (ChartGroup* g = music->getNextNotes(true, 30)) {
        ++groups;
        ASSERT_GE(g->size(), 2u);
        ASSERT_LE(g->size(), 4u);
        for (const ChartRow& row : *g) {
            EXPECT_EQ(row.speed, 1);
            EXPECT_FLOAT_EQ(row.length, u);
            EXPECT_FLOAT_EQ(row.sizeY, GameConstants::DEFAULT_BOX_SIZE);
            EXPECT_EQ(row.startTime, 30);
            EXPECT_TRUE(row.extraNotes.empty());
            ASSERT_EQ(row.notes.size(), 1u);
            EXPECT_EQ(row.notes[0], ChartNote(-1, 1, 0, 240, 0, 0));
        }
    }
    EXPECT_EQ(groups, 3) << "up to maxNoteBonus";
    EXPECT_FLOAT_EQ(music->nextBonusTime, 3 * u);

    // The reset must clear both the number of bonus groups given and nextBonusTime, or a call at
    // time 0 would get nothing. That first group then sets nextBonusTime to u, which is why u / 2
    // is too early.
    music->resetData();
    EXPECT_NE(music->getNextNotes(true, 0), nullptr);
    EXPECT_EQ(music->getNextNotes(true, u / 2), nullptr) << "not before nextBonusTime";

    game->boxSpeed = 0;  // not set up yet: the default speed, not a division by zero
    LogCapture log;
    ASSERT_NE(music->getNextNotes(true, 10), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "box speed"));
    // An infinite nextBonusTime would never be reached, so no further bonus group could come out
    // until a reset.
    EXPECT_TRUE(std::isfinite(music->nextBonusTime));
}

TEST_F(TimelineTest, SongEndsAtItsEndMinusTwoFramesAndASmallMargin) {
    InitWith(LevelText({{1.0f}}));
    // The end of the song is measured in frames, so a frame has to run first to give deltaTime a
    // value. The assert after it stops the test if the margin would be zero.
    Step(1);
    const float dt = engine::Time::deltaTime();
    ASSERT_GT(dt, 0);
    struct Case {
        float endTime;
        float t;
        bool ended;
        bool canGenerate;
    };
    // With an audio of 100 s and a frame of 1/60 s the song ends at about 99.867 s. An endTime of
    // 0 stands for the whole audio, and an endTime of 80 moves the limit to about 79.867 s.
    const float limit = 100 - 2 * dt - 0.1f;
    const float limit80 = 80 - 2 * dt - 0.1f;
    const Case cases[] = {
        {0, limit - 1.01f, false, true},
        {0, limit - 0.99f, false, false},  // no groups in the last second
        {0, limit - 0.01f, false, false},
        {0, limit, true, false},
        {0, 100, true, false},
        {80, limit80 - 0.5f, false, false},
        {80, limit80, true, false},  // the song's end wins over a longer audio
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        song->endTime = c.endTime;
        // Both the generate flag and the playing state are set afresh for each case, because an
        // earlier case may have cleared them.
        music->SetCanGenerateNextNote(true);
        player->time = c.t;
        player->playing = true;
        EXPECT_EQ(music->CheckEndSong(), c.ended);
        EXPECT_EQ(music->CanGenerateNextNote(), c.canGenerate);
        EXPECT_EQ(player->playing, !c.ended) << "the end pauses the music";
        if (c.ended) {
            // By now the first call has paused the player, so the answer must not depend on the
            // music still playing.
            EXPECT_TRUE(music->CheckEndSong()) << "and stays ended";
        }
    }
}

// Stars depend on the player's time as a share of songLength, and the argument has no say, which
// the arbitrary 12345 shows. The cases fit a percentage rounded to a whole number with limits at
// 30, 60 and 99: 29.5 rounds to 30 and earns the first star, 29 does not.
TEST_F(TimelineTest, StarsByHowFarTheSongGot) {
    InitWith(LevelText({{1.0f}}));
    EXPECT_EQ(music->GetGameStarByNotePass(0), 0) << "no audio yet: no stars, no division by zero";
    music->songLength = 100;
    struct Case {
        float t;
        int stars;
    } cases[] = {{0, 0}, {29, 0}, {29.5f, 1}, {59, 1}, {59.5f, 2}, {98, 2}, {98.5f, 3}, {100, 3}};
    for (const Case& c : cases) {
        player->time = c.t;
        EXPECT_EQ(music->GetGameStarByNotePass(12345), c.stars) << c.t;
    }
}

TEST_F(TimelineTest, NoteSummaryCountsPiecesPerSide) {
    InitWith(R"({"track_1": [{"notes": [
        [{"length": 1, "mustHitSection": true}],
        [{"length": 0, "mustHitSection": false}],
        [{"length": 1, "mustHitSection": false, "note_tag": "x"}],
        [{"length": 1, "mustHitSection": true, "note_tag": ""}]]}]})");
    struct Case {
        float speed;
        bool swapped;
        SongNoteSummary expected;
    } cases[] = {
        {2, false, {2, 1, 2, 1}},  // 2 is below a long note: one piece each
        {3, false, {4, 1, 2, 1}},  // 3 / 1.6 rounded up
        {5, false, {8, 1, 2, 1}},
        {5, true, {1, 8, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        const SongNoteSummary s = music->GetSongDetail(c.swapped, c.speed);
        EXPECT_EQ(s.playerPieceCount, c.expected.playerPieceCount);
        EXPECT_EQ(s.opponentPieceCount, c.expected.opponentPieceCount);
        EXPECT_EQ(s.playerNoteCount, c.expected.playerNoteCount);
        EXPECT_EQ(s.opponentNoteCount, c.expected.opponentNoteCount);
    }
    music->SkipNoteToTime(1000);
    EXPECT_EQ(music->GetSongDetail(false, 2).playerNoteCount, 2) << "the whole level, wherever the cursor is";
}

// Drives the song clock frame by frame and records the song times of the beats.
class BeatTest : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        InitWith(LevelText({{1.0f}}));
        // The listener stores the player's time, not the level's own clock, so beats can be
        // compared with positions in the song.
        music->onBPMTick.Add([this](int bpm) {
            beats.push_back(player->time);
            tempos.push_back(bpm);
        });
        // The song clock counts beats only once the level may start.
        music->SetCanStartGame(true);
    }
    // The player's time moves before the step, so the frame sees the new time. The small tolerance
    // absorbs the rounding error of many added frames, which could otherwise drop the last one.
    void PlayUntil(float end) {
        while (player->time + kFrame <= end + 1e-4f) {
            player->time += kFrame;
            Step(1);
        }
    }
    // The first frame after each beat's time.
    static void ExpectBeatsNear(const std::vector<float>& got, const std::vector<float>& want) {
        // A difference in size ends the helper here, before the loop could index past the shorter
        // list.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_GT(got[i], want[i] - 1e-4f) << i;
            EXPECT_LE(got[i], want[i] + kFrame + 1e-4f) << i;
        }
    }
    std::vector<float> beats;
    std::vector<int> tempos;
};

// At 120 beats a minute a beat comes every 0.5 s, and the first falls at 0.225 s, so up to 1.5 s
// there are three. The clock starts at 0.1 because a time of 0 counts as a song that has not
// started.
TEST_F(BeatTest, BeatsFollowTheSongClockFromTheOffset) {
    player->time = 0.1f;
    PlayUntil(1.5f);
    ExpectBeatsNear(beats, {0.225f, 0.725f, 1.225f});
    EXPECT_EQ(tempos, std::vector<int>(3, 120));
}

TEST_F(BeatTest, FastTempoLosesNoBeat) {
    // The tempo is written straight to the field, without ChangeBPM, and the song clock still
    // follows it: 60 / 300 gives a beat every 0.2 s.
    music->bpm = 300;
    player->time = 0.1f;
    PlayUntil(1.3f);
    ExpectBeatsNear(beats, {0.225f, 0.425f, 0.625f, 0.825f, 1.025f, 1.225f});
}

TEST_F(BeatTest, TempoChangeCountsAgainFromTheCurrentTime) {
    player->time = 0.1f;
    PlayUntil(2.0f);
    ASSERT_EQ(beats.size(), 4u);
    music->ChangeBPM(240);
    PlayUntil(2.8f);
    ASSERT_EQ(tempos.back(), 240);
    // The frame after the change beats at once, then the new beats fall on the song's grid.
    ExpectBeatsNear({beats.begin() + 4, beats.end()}, {2.0f, 2.225f, 2.475f, 2.725f});
    // At 240 the grid is 0.225 + 0.25 k. The change at 2.0 comes just after k = 7 at 1.975, which
    // explains the immediate beat, and k = 8, 9 and 10 give the other three. The index names the
    // next beat, so it ends at 11.
    EXPECT_EQ(music->audioBeatIndex, 11);
}

// The jump from 0.3 to 2.0 passes the beats at 0.725, 1.225 and 1.725. They give one tick
// together, but the index still moves over all of them, from 1 to 4, so later beats stay on the
// grid.
TEST_F(BeatTest, SlowFrameGivesOneBeat) {
    player->time = 0.3f;
    Step(1);
    ASSERT_EQ(beats.size(), 1u);
    player->time = 2.0f;
    Step(1);
    EXPECT_EQ(beats.size(), 2u) << "beats a slow frame skipped are not made up";
    EXPECT_EQ(music->audioBeatIndex, 4);
}

// Two clocks can drive the beat. Before the song starts and after it ends the level's clock ticks,
// and audioBeatIndex must stay at 0 meanwhile.
TEST_F(BeatTest, LevelClockBeatsBeforeTheSongAndAfterItsEnd) {
    player->time = 0;  // not started: the level's own clock counts
    for (int i = 0; i < 60; ++i) Step(1);
    EXPECT_EQ(beats.size(), 2u) << "beats at 0.225 s and 0.725 s of the level";
    EXPECT_EQ(music->audioBeatIndex, 0);

    beats.clear();
    player->time = player->length;  // ended
    // The level's clock has reached 1.0 s by now, and half a second more takes it over its next
    // beat at 1.225 s.
    Step(30);
    EXPECT_EQ(beats.size(), 1u);
    EXPECT_EQ(music->audioBeatIndex, 0);

    music->SetCanStartGame(false);  // the song clock waits for the audio
    player->time = 5;
    Step(60);
    EXPECT_EQ(music->audioBeatIndex, 0);
}

TEST_F(BeatTest, BeatReachesBothListsAndNeverAGoneListener) {
    struct Listener : engine::Component, IBeatTickListener {
        int ticks = 0;
        void Tick(int) override { ++ticks; }
    };
    auto* a = engine::Object::Create("a")->AddComponent<Listener>();
    auto* b = engine::Object::Create("b")->AddComponent<Listener>();
    music->AddTick(a->object());
    music->onTick.Add(b);
    int owned = 0;
    // The second argument ties the lambda to b. The count lives outside b, so it can still be read
    // once b is gone.
    music->onBPMTick.Add([&owned](int) { ++owned; }, b);
    player->time = 0.3f;
    Step(1);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(owned, 1);

    engine::World::Destroy(b->object());
    // Destroy takes effect with a frame, so one is run before the next beat. The song time is
    // unchanged, so this frame adds no beat of its own. After it b must not be read again, which
    // is why the checks below look at a and the outside counter.
    Step(1);
    player->time = 0.8f;
    Step(1);
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(owned, 1) << "a listener goes with its owner";
    EXPECT_EQ(music->onTick.count(), 1);
}

TEST_F(TimelineTest, TempoBelowOneIsGuarded) {
    LogCapture log;
    // The log capture has to exist before this call, because the warning comes while the level is
    // being read. The last argument is the tempo, here 0, which falls back to the default just as
    // ChangeBPM(0) does.
    InitWith(LevelText({{1.0f}}, 0, 0));
    EXPECT_EQ(music->bpm, BPMTick::kDefaultBpm);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "tempo"));
    EXPECT_FLOAT_EQ(music->timePerBeat, 60.0f / BPMTick::kDefaultBpm);

    music->ChangeBPM(0);
    EXPECT_EQ(music->bpm, BPMTick::kDefaultBpm);
    music->ChangeBPM(90);
    EXPECT_EQ(music->bpm, 90);

    // A custom song takes the tempo of its first beat.
    auto* session = engine::Object::Create("session")->AddComponent<LevelController>();
    auto analysis = std::make_shared<RhythmData>();
    // The first beat's tempo is cut to a whole number, 133.7 to 133. The second beat's 90 and the
    // level text's 120 are both passed over. The session has to exist before InitWith, which is
    // where the tempo is chosen.
    analysis->beats = {{0.4f, 133.7f}, {0.9f, 90}};
    session->customSongData = analysis;
    InitWith(LevelText({{1.0f}}, 0, 120));
    EXPECT_EQ(music->bpm, 133);
}

TEST_F(TimelineTest, AudioReadyStartsTheLevel) {
    song->startTime = 0;
    InitWith(LevelText({{1.0f}}, 10));
    LogCapture log;
    music->LoadMusic(song);
    EXPECT_EQ(player->loads, 1);
    EXPECT_EQ(player->song, song);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "StartLoadMusic :: "));
    EXPECT_FALSE(music->CanStartGame());
    EXPECT_TRUE(game->starts.empty());

    // Both beat indices are given a value other than 0, so the zeros below show that finishing the
    // load resets them.
    music->audioBeatIndex = music->levelBeatIndex = 5;
    // The length is set after LoadMusic and before the answer, so songLength must be read when the
    // load completes, not when it is asked for.
    player->length = 42;
    player->Complete();
    EXPECT_TRUE(music->CanStartGame());
    EXPECT_TRUE(music->CanGenerateNextNote());
    EXPECT_EQ(music->songLength, 42);
    EXPECT_EQ(game->starts, std::vector<int>{1});
    EXPECT_TRUE(game->skips.empty()) << "no start time: no skip";
    EXPECT_EQ(music->audioBeatIndex, 0);
    EXPECT_EQ(music->levelBeatIndex, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SongAudioLoadFinished"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "totalTime :: 42 -- startTime :: 0"));

    song->startTime = 12.5f;
    music->LoadMusic(song);  // loading again listens once, not twice
    player->Complete();
    // A start time above 0 adds one skip to that time on top of the usual start call.
    EXPECT_EQ(game->skips, std::vector<float>{12.5f});
    EXPECT_EQ(game->starts, (std::vector<int>{1, 1}));

    music->Dispose();
    player->Complete();
    EXPECT_EQ(game->starts.size(), 2u) << "a disposed timeline no longer listens";
}

// The session carries both a custom clip and its analysis. The song's window of 12.5 to 80 belongs
// to another recording, so it must neither cause a skip nor end the custom one: at 80 it plays on,
// and it ends by the audio's own length of 100.
TEST_F(TimelineTest, ACustomClipPlaysWholeWhateverTheStagesSongSaysOfItsWindow) {
    auto* session = engine::Object::Create("session")->AddComponent<LevelController>();
    const float pcm[4] = {};
    // Two frames of two channels, which is the four samples in pcm.
    session->customAudioClip = engine::AudioClip::FromPcm(pcm, 2, 2, 44100, "mine");
    session->customSongData = std::make_shared<RhythmData>();
    song->startTime = 12.5f;
    song->endTime = 80;
    InitWith(LevelText({{1.0f}}));
    Step(1);
    music->LoadMusic(song);
    EXPECT_EQ(player->clip, session->customAudioClip);
    player->Complete();
    EXPECT_TRUE(game->skips.empty()) << "the start time is the stage's song's";
    const float dt = engine::Time::deltaTime();
    player->playing = true;
    player->time = 80;
    EXPECT_FALSE(music->CheckEndSong()) << "nor its end";
    player->time = 100 - 2 * dt - 0.1f;
    EXPECT_TRUE(music->CheckEndSong());
}

TEST_F(TimelineTest, AudioErrorLeavesTheLevelUnstartedAndSaysSo) {
    InitWith(LevelText({{1.0f}}));
    music->LoadMusic(song);
    LogCapture log;
    player->Fail();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SongAudioLoadError"));
    EXPECT_TRUE(music->HasAudioLoadError());
    EXPECT_TRUE(game->starts.empty());
    EXPECT_FALSE(music->CanStartGame());

    // A timeline that has gone never hears its player again.
    engine::World::DestroyImmediate(music);
    player->Complete();
    player->Fail();
    EXPECT_TRUE(game->starts.empty());
}

TEST_F(TimelineTest, InitReadsTheStageTextAndMakesAPlayerWhenTheSceneHasNone) {
    auto* stage = engine::Object::Create("stage")->AddComponent<MapData>();
    // The first entry is empty and the second holds the level. The 7 notes and the tempo of 90
    // below can only come from the second, and 7 notes allow 2 bonus groups.
    stage->noteDatas = {"", LevelText({{4.0f}}, 7, 90)};
    game->mapData = engine::Handle<MapData>(stage);
    auto* other = engine::Object::Create("Other")->AddComponent<MusicController>();
    other->Init(song, game);
    EXPECT_EQ(other->levelData.numNote, 7);
    EXPECT_EQ(other->bpm, 90);
    EXPECT_EQ(other->maxNoteBonus, 2);
    ASSERT_TRUE(other->musicPlayer);
    // The player that was made sits on the timeline's own object, so the two share one owner.
    EXPECT_EQ(other->musicPlayer->object(), other->object());
    EXPECT_EQ(other->gameController.get(), game);
    EXPECT_EQ(other->currentSong, song);
    EXPECT_FALSE(other->IsOnlineSong());
}

TEST_F(TimelineTest, MusicControlsGoToThePlayer) {
    InitWith(LevelText({{1.0f}}));
    music->SetTimePlayMusic(12);
    EXPECT_EQ(music->GetCurrentTimePlay(), 12);
    music->PlayMusic();
    EXPECT_TRUE(player->playing);
    music->PauseMusic();
    EXPECT_FALSE(player->playing);
}

}  // namespace
