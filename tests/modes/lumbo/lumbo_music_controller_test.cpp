// The ball-hop clock hands the player's records to the track in order and the
// opponent's to the level as they come due, and rewinds them all for a new run.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "modes/lumbo/lumbo_music_controller.h"
#include "tests/support/engine_fixture.h"

using Lumbo::LumboMusicController;

namespace {

class LumboMusicTest : public testing_support::EngineTest {
protected:
    LumboMusicController* Clock(const char* level) {
        auto* music = engine::Object::Create("Music")->AddComponent<LumboMusicController>();
        LumboLevelData data = LumboLevelData::FromText("hop", level);
        EXPECT_TRUE(data.ok()) << data.error;
        music->UseLevel(std::move(data));
        return music;
    }
};

// Player (mustHitSection true) and opponent records mixed; the 0.4 s note is cut in two.
constexpr const char* kMixed = R"({"bpm": 120, "track_1": [{"notes": [
    [{"note_id": 0, "start_time": 1.0, "mustHitSection": false}],
    [{"note_id": 1, "start_time": 1.0, "mustHitSection": false}],
    [{"note_id": 2, "start_time": 1.5, "mustHitSection": true, "length": 0.4}],
    [{"note_id": 3, "start_time": 2.5, "mustHitSection": false}],
    [{"note_id": 1, "start_time": 3.0, "mustHitSection": true}]]}]})";

TEST_F(LumboMusicTest, PlayerRecordsComeInOrderUntilNoneIsLeft) {
    LumboMusicController* music = Clock(kMixed);
    ASSERT_EQ(music->lumboData.recordList.size(), 6u);
    EXPECT_EQ(music->maxNoteBonus, music->lumboData.numNote * 150 / 400);
    EXPECT_TRUE(music->levelData.tracks.empty()) << "nothing may fall in this mode";

    const float expected[] = {1.5f, 1.7f, 3.0f};
    for (float t : expected) {
        LumboNoteRecord* peek = music->GetNextNoteTemp(true);
        ASSERT_NE(peek, nullptr);
        EXPECT_FALSE(peek->isTaken) << "a look ahead takes nothing";
        LumboNoteRecord* next = music->GetNextNote(true);
        ASSERT_EQ(next, peek);
        EXPECT_FLOAT_EQ(next->startTime, t);
        EXPECT_TRUE(next->isTaken);
    }
    EXPECT_EQ(music->GetNextNote(true), nullptr);
    EXPECT_EQ(music->GetNextNoteTemp(true), nullptr);
}

TEST_F(LumboMusicTest, OpponentRecordsComeOneACallOnceStrictlyDue) {
    LumboMusicController* music = Clock(kMixed);
    EXPECT_EQ(music->GetOpNoteByTime(1.0f, true), nullptr) << "due means strictly before the time";
    // Two records due together: one this frame, the other the next.
    LumboNoteRecord* first = music->GetOpNoteByTime(1.01f, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->noteId, 0);
    LumboNoteRecord* second = music->GetOpNoteByTime(1.01f, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->noteId, 1);
    EXPECT_EQ(music->GetOpNoteByTime(1.01f, true), nullptr);
    // The player's records between are never handed to the opponent.
    LumboNoteRecord* third = music->GetOpNoteByTime(10, true);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->noteId, 3);
    EXPECT_EQ(music->GetOpNoteByTime(10, true), nullptr);
    EXPECT_NE(music->GetNextNote(true), nullptr) << "the player's records are still there";
}

TEST_F(LumboMusicTest, ResetRewindsEveryRecordToTheLevelStart) {
    LumboMusicController* music = Clock(kMixed);
    while (music->GetNextNote(true)) {
    }
    while (music->GetOpNoteByTime(10, true)) {
    }
    music->resetData();
    EXPECT_TRUE(music->CanStartGame());
    for (const LumboNoteRecord& r : music->lumboData.recordList) EXPECT_FALSE(r.isTaken);
    EXPECT_FLOAT_EQ(music->GetNextNote(true)->startTime, 1.5f);

    // A level starting later goes on from the first record at or after its start.
    music->lumboData.startTime = 2.0f;
    music->resetData();
    EXPECT_EQ(music->currentNoteIndex, 3) << "the latest record before the start";
    LumboNoteRecord* next = music->GetNextNote(true);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->startTime, 3.0f);
    EXPECT_EQ(music->resetDataForRevival(5), 0) << "the plain chart holds nothing to pass over";
}

TEST_F(LumboMusicTest, AnEmptyLevelHandsOutNothing) {
    LumboMusicController* music = Clock(R"({"bpm": 100, "track_1": []})");
    EXPECT_EQ(music->GetNextNote(true), nullptr);
    EXPECT_EQ(music->GetNextNoteTemp(false), nullptr);
    EXPECT_EQ(music->GetOpNoteByTime(100, true), nullptr);
    music->resetData();
    EXPECT_EQ(music->currentNoteIndex, -1);
}

}  // namespace
