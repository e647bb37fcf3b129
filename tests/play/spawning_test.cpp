// Note spawning through play: every note meets the line on its beat (chords,
// groups due in one frame, a tempo change, scroll-speed changes with notes in
// flight), the opponent's notes are hit by themselves and sung, and the rules
// for rows: the same-lane filter and overlap cut, a group whose first row is
// filtered, hidden opponent notes, chords of the test switch, linked pairs,
// dropped rows, and tagged long notes held like the others; a custom song's
// notes, one per onset, each on its own time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "music/character.h"
#include "music/rhythm_data.h"
#include "music/note_mapping_data.h"
#include "tests/play/play_field_fixture.h"
#include "ui/kit/setting_controller.h"

namespace {

class SpawningTest : public PlayFieldTest {
protected:
    // Every counted hit's offset from the beat, in milliseconds, by chart time.
    void RecordOffsets() {
        level->onTouchBox.AddListener([this](BoxBase* b) {
            if (b && !b->isOpponent) offsets.emplace_back(b->noteStartTime, level->lastHitOffsetMs);
        });
    }
    void ExpectAllOnTheBeat(size_t notes) {
        EXPECT_EQ(offsets.size(), notes);
        for (const auto& [time, ms] : offsets) EXPECT_LE(std::fabs(ms), 1.0f) << "the note of " << time << " s";
        for (BoxBase* b : Boxes())
            if (!b->isOpponent && b->isJudged && b->touchedState != TouchedState::PERFECT)
                ADD_FAILURE() << "the note of " << b->noteStartTime << " s judged " << static_cast<int>(b->touchedState);
        EXPECT_EQ(level->scoreKeeper.perfectCount, static_cast<int>(notes));
        EXPECT_EQ(level->scoreKeeper.missCount, 0);
    }
    // Steps to the music time, noting every box placed on the way (its last length while on the field).
    void StepWatching(float untilMusic) {
        ASSERT_TRUE(StepUntil([&] {
            for (BoxBase* b : Boxes()) seen[b->boxID] = {b->lane, b->noteStartTime, b->sizeY};
            return player->time >= untilMusic;
        }, 60 * 30));
    }
    struct Seen {
        int lane;
        float time;
        float size;
    };
    std::vector<Seen> InLane(int lane) const {
        std::vector<Seen> found;
        for (const auto& [id, s] : seen)
            if (s.lane == lane) found.push_back(s);
        return found;
    }
    std::vector<std::pair<float, float>> offsets;
    std::map<int, Seen> seen;
};

TEST_F(SpawningTest, ChordsQueuedGroupsAndATempoChangeAllMeetTheLineOnTheBeat) {
    std::vector<Row> rows;
    for (int i = 0; i < 12; ++i) {
        const float t = 3.0f + 0.4f * static_cast<float>(i);
        rows.push_back({t, i % 4});
        rows.push_back({t + 0.2f, (i + 1) % 4, false});
    }
    rows.push_back({8.0f, 0});
    rows.push_back({8.0f, 3});                           // a chord: one group, two lanes
    rows.push_back({8.5f, 1, true, 0, "", 0, 100});      // two groups due in the same frame
    rows.push_back({8.505f, 2, true, 0, "", 0, 101});
    rows.push_back({9.0f, 0, true, 0, "", 150});         // the tempo changes here
    rows.push_back({9.5f, 1});
    BuildLevel(ChartText(rows), 12);
    ASSERT_TRUE(StartPlay());
    RecordOffsets();
    Autoplay();
    ASSERT_TRUE(StepToMusic(9.1f));
    EXPECT_EQ(music->bpm, 150);
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));
    ExpectAllOnTheBeat(12 + 6);
}

TEST_F(SpawningTest, ScrollSpeedChangesKeepNotesInFlightAndLaterOnTheirBeat) {
    std::vector<Row> rows;
    for (int i = 0; i < 20; ++i) rows.push_back({3.0f + 0.3f * static_cast<float>(i), i % 4});
    rows.push_back({4.6f, 0, true, 0.5f});  // a long note held across the first change
    BuildLevel(ChartText(rows), 12);
    ASSERT_TRUE(StartPlay());
    RecordOffsets();
    Autoplay();
    ASSERT_TRUE(StepToMusic(5.0f));
    BoxBase* held = nullptr;
    for (BoxBase* b : Boxes())
        if (b->IsLongNote()) held = b;
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->canTouchLong) << "held when the speed changes";
    const float base = level->boxSpeed;
    level->ChangeSpeed(base * 2);
    EXPECT_FLOAT_EQ(level->boxSpeed, base * 2);
    EXPECT_NEAR(level->timeMoving, level->distanceMoving / (base * 2), 1e-5f);
    EXPECT_NEAR(held->sizeY, 0.5f * base * 2, 1e-3f) << "a note in flight keeps its length in time";
    ASSERT_TRUE(StepToMusic(7.0f));
    level->ChangeSpeed(base * 0.75f);
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));
    ExpectAllOnTheBeat(21);
    // Held on through the change until it left the touch range, 0.8 before its tail.
    EXPECT_NEAR(held->heldLength, held->sizeY - 0.8f, 2 * base / 60 + 1e-3f);
}

TEST_F(SpawningTest, TheOpponentsNotesAreHitAndSungByThemselves) {
    BuildLevel(ChartText({{3.0f, 2, false}, {3.5f, 1, false, 1.0f}}), 8);
    auto* stage = engine::Object::Create("stage")->AddComponent<MapData>();
    engine::Json params = engine::Json::array();
    for (const char* p : {"Sing2", "SingLongStart1", "SingLongEnd1"}) params.push_back({{"name", p}, {"type", "trigger"}});
    std::string error;
    auto controller = engine::AnimatorController::FromJson(
        {{"parameters", params},
         {"defaultState", "idle"},
         {"states", {{{"name", "idle"}, {"clip", {{"frames", engine::Json::array({"enginetest/spinner.png"})}, {"fps", 12}}}}}},
         {"transitions", engine::Json::array()}},
        &error);
    ASSERT_TRUE(controller) << error;
    engine::Object* singer = engine::Object::Create("rival", stage->object());
    singer->AddComponent<engine::SpriteRenderer>();
    auto* animator = singer->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* character = singer->AddComponent<Character>();
    character->animator = animator;
    stage->opPlayer = character;
    level->mapData = stage;
    ASSERT_TRUE(StartPlay());

    ASSERT_TRUE(StepToMusic(3.3f));
    EXPECT_TRUE(animator->GetBool("Sing2")) << "the tap sung on its lane";
    ASSERT_TRUE(StepUntil([&] { return animator->GetBool("SingLongStart1"); }, 60 * 2)) << "the long note held";
    ASSERT_TRUE(StepUntil([&] { return animator->GetBool("SingLongEnd1"); }, 60 * 3)) << "and let go at its end";
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(level->scoreKeeper.score, 0) << "the opponent's hits give the player nothing";
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
    EXPECT_FLOAT_EQ(health->currentHealth, 15) << "and cost nothing without enemy damage";
}

TEST_F(SpawningTest, RowsOfOneLaneFilterAndCut) {
    BuildLevel(ChartText({
                   {3.0f, 0}, {3.005f, 0},                       // too close: dropped but counted
                   {3.0f, 1, true, 0, "", 0, 1}, {3.011f, 1},    // far enough: kept
                   {4.0f, 2, true, 2.0f}, {5.0f, 2},             // a tap ending inside the long note: dropped
                   {4.0f, 3, true, 2.0f}, {5.0f, 3, true, 1.5f},  // a long note starting inside: kept, the first cut
                   {7.0f, 3, true, 1.0f},                        // after it ended: kept, nothing cut
               }),
               10);
    ASSERT_TRUE(StartPlay());
    StepWatching(7.5f);
    EXPECT_EQ(InLane(0).size(), 1u);
    EXPECT_EQ(InLane(1).size(), 2u);
    EXPECT_EQ(InLane(2).size(), 1u);
    const auto lane3 = InLane(3);
    ASSERT_EQ(lane3.size(), 3u);
    EXPECT_NEAR(lane3[0].size, (5.0f - 4.0f) * level->boxSpeed, 1e-3f) << "ends where the next begins";
    EXPECT_NEAR(lane3[1].size, 1.5f * level->boxSpeed, 1e-3f);
    EXPECT_NEAR(lane3[2].size, 1.0f * level->boxSpeed, 1e-3f);
    EXPECT_EQ(level->noteCount, 9) << "dropped rows count toward the level's notes";
}

TEST_F(SpawningTest, AGroupWhoseFirstRowIsFilteredStillMeetsTheLineOnItsBeat) {
    // The group of 5 s leads with a tap inside the long note of lane 0: it is dropped, and the
    // rest of its group must not line up with the box of an earlier group.
    BuildLevel(ChartText({{3.0f, 0, true, 3.0f}, {5.0f, 0, true, 0, "", 0, 7}, {5.0f, 2, true, 0, "", 0, 7}}), 10);
    ASSERT_TRUE(StartPlay());
    RecordOffsets();
    Autoplay();
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(offsets[1].first, 5.0f);
    EXPECT_LE(std::fabs(offsets[1].second), 1.0f) << "the rest of the group meets the line on its own beat";
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
}

TEST_F(SpawningTest, OpponentNotesCloseBehindThePlayersAreHidden) {
    struct Case {
        const char* what;
        float start;  // after a player note ending at 3.0
        bool setting;
        bool tutorialRule;  // the song is the tutorial while its opponent notes are off
        bool shown;
    } cases[] = {
        {"0.4 s after", 3.4f, true, false, false},
        {"0.6 s after", 3.6f, true, false, true},
        {"0.6 s after with opponent notes turned off", 3.6f, false, false, false},
        {"0.6 s after in the tutorial", 3.6f, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingController::Set(SettingSwitch::DisplayOpNote, c.setting);
        GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL = c.tutorialRule ? 0 : 1;
        BuildLevel(ChartText({{3.0f, 0}, {c.start, 1, false}}), 6);
        ASSERT_TRUE(StartPlay());
        if (c.tutorialRule) level->songID = Song::TutorialId;
        BoxBase* opponent = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            for (BoxBase* b : Boxes())
                if (b->isOpponent) opponent = b;
            return opponent != nullptr;
        }));
        EXPECT_EQ(opponent->isShowNote, c.shown);
        ASSERT_TRUE(PlayToEnd());
        EXPECT_TRUE(opponent->isTouched || opponent->hasExitedBottom) << "hidden notes are still played";
        engine::World::Clear();
        GameConstants::ResetToDefaults();
    }
}

TEST_F(SpawningTest, ChordsOfTheTestSwitchLinkedPairsAndDroppedRows) {
    BuildLevel(ChartText({
                   {3.0f, 3},                                                   // three boxes with the switch on
                   {4.0f, 0, true, 0, "", 0, 1}, {4.0f, 1, true, 0, "", 0, 1}, {4.0f, 2, true, 0, "", 0, 1},
                   {5.0f, 0, true, 0, "", 0, 2}, {5.0f, 1, true, 0, "", 0, 2},  // two: never linked
                   {6.0f, -1},                                                  // no lane: no box, not counted
               },
                         120, 7),
               8);
    ASSERT_TRUE(StartPlay());
    level->ToggleTestGroupNoteStatus();
    ASSERT_TRUE(StepUntil([&] { return Boxes().size() >= 3; }));
    const auto chord = Boxes();
    ASSERT_EQ(chord.size(), 3u);
    EXPECT_EQ(chord[0]->lane, 3);
    EXPECT_EQ(chord[1]->lane, 0);
    EXPECT_EQ(chord[2]->lane, 1);
    EXPECT_NE(chord[1]->boxID, chord[2]->boxID) << "each copy a number of its own";
    EXPECT_EQ(level->noteCount, 1) << "the copies are not chart notes";
    level->ToggleTestGroupNoteStatus();

    ASSERT_TRUE(StepToMusic(4.0f));
    std::vector<BoxBase*> of4, of5;
    for (BoxBase* b : Boxes()) {
        if (b->noteStartTime == 4.0f) of4.push_back(b);
        if (b->noteStartTime == 5.0f) of5.push_back(b);
    }
    ASSERT_EQ(of4.size(), 3u);
    EXPECT_EQ(of4[0]->relationshipBox.get(), of4[1]) << "lanes 0 and 1 go together";
    EXPECT_EQ(of4[1]->relationshipBox.get(), of4[0]);
    EXPECT_FALSE(of4[2]->relationshipBox);
    ASSERT_EQ(of5.size(), 2u);
    EXPECT_FALSE(of5[0]->relationshipBox) << "a group of two is never linked";
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(level->noteCount, 6);
}

TEST_F(SpawningTest, TaggedLongNotesAreHeldLikeTheOthers) {
    BuildLevel(ChartText({{3.0f, 1, true, 1.0f, "duet"}}), 6);
    auto* stage = engine::Object::Create("stage")->AddComponent<MapData>();
    engine::Object* templates = engine::Object::Create("duetNotes", stage->object());
    engine::Object* tap = engine::Object::Create("duetTap", templates);
    engine::Object::Create("icon", tap)->AddComponent<engine::SpriteRenderer>();
    engine::Object* hold = engine::Object::Create("duetHold", templates);
    for (const char* part : {"icon", "line", "lineEnd"})
        engine::Object::Create(part, hold)->AddComponent<engine::SpriteRenderer>();
    templates->SetActive(false);
    stage->noteMappingData = std::make_shared<NoteMappingData>();
    NoteMappingTemplate entry;
    entry.id = NoteMappingData::ID_FOR_ALL_NOTE;
    entry.tag = "duet";
    entry.template_ = tap;
    entry.templateLong = hold;
    stage->noteMappingData->listNoteTemplate.push_back(entry);
    level->mapData = stage;
    ASSERT_TRUE(StartPlay());
    Autoplay();
    ASSERT_TRUE(StepToMusic(3.8f));
    ASSERT_EQ(level->specialBoxPoolHash.count("duet-long"), 1u);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->noteTag, "duet");
    EXPECT_TRUE(boxes[0]->canTouchLong && !boxes[0]->touchEnded) << "still held half a second in";
    EXPECT_GT(boxes[0]->heldLength, 2.5f);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(level->scoreKeeper.perfectCount, 1);
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
}

}  // namespace

TEST_F(SpawningTest, ACustomSongsNotesMeetTheLineAtTheirOwnOnsets) {
    BuildLevel(ChartText({{20.0f, 0}}), 12);
    // Onsets much closer together than the look-ahead, so one frame places several of them.
    auto data = std::make_shared<RhythmData>();
    for (int i = 0; i < 24; ++i) {
        const float t = 3.0f + 0.18f * static_cast<float>(i);
        data->onsets.push_back({t, 0.18f, static_cast<float>(i * 37 % 11)});
        data->beats.push_back({t, 120});
    }
    session->customSongData = data;
    ASSERT_TRUE(StartPlay());
    RecordOffsets();
    Autoplay();
    ASSERT_TRUE(StepToMusic(9));
    ASSERT_FALSE(offsets.empty());
    for (const auto& [time, ms] : offsets) EXPECT_LE(std::fabs(ms), 1.0f) << "the note of " << time << " s";
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
    session->customSongData.reset();
}
