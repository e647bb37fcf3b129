// The first story song teaching: each player note holds the song under a
// hand until it is touched (by a lane key, a finger or the mouse), opponent
// notes stay hidden until the first such touch, and three lessons open once
// each (the opponent's note, the first long note, the first wrong tap) until
// their box is closed. With autoplay the song plays through without a hold.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "play/tutorial_controller.h"
#include "tests/play/play_field_fixture.h"
#include "ui/kit/dialog.h"

namespace {

enum class Hold { Hand, OpponentLesson, LongNoteLesson, WrongTapLesson };
enum class Act { LaneKey, Finger, Mouse, ClickBox, SpaceOnBox, TapBox };

const char* Name(Hold h) {
    switch (h) {
        case Hold::Hand: return "hand";
        case Hold::OpponentLesson: return "opponent lesson";
        case Hold::LongNoteLesson: return "long-note lesson";
        case Hold::WrongTapLesson: return "wrong-tap lesson";
    }
    return "?";
}

constexpr SDL_Keycode kLaneKeys[] = {SDLK_d, SDLK_f, SDLK_j, SDLK_k};

// The lesson chart: player taps, an opponent note made while they are hidden and one made after,
// a long note, and room for wrong taps.
std::vector<Row> LessonRows() {
    return {
        {3.0f, 0},               // the first hand
        {3.6f, 2, false},        // made before the first touch: hidden
        {5.0f, 1, false},        // made after it: shown, its lesson
        {6.0f, 1},               // a second hand
        {7.0f, 3, true, 1.0f},   // the long note
        {10.0f, 2},              // a third hand
        {12.0f, 0, false},       // a second opponent note: no lesson again
        {13.0f, 3, true, 1.0f},  // a second long note: no lesson again
    };
}

class TutorialLessonsTest : public PlayFieldTest {
protected:
    void SetUp() override {
        PlayFieldTest::SetUp();
        Options options;
        options.songId = "tutorial";
        BuildLevel(ChartText(LessonRows()), 16, options);
        // The first song of the story.
        session->gameMode = GameMode::StoryMode;
        session->currentSongId = 0;
        Step();
        tutorial = level->object()->GetComponent<TutorialController>();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(StartPlay());
    }
    void TearDown() override {
        Dialog::advanceByItself = false;
        PlayFieldTest::TearDown();
    }

    bool Held() const { return level->gameState == GameState::PAUSE_TUTORIAL; }
    // Plays on until the tutorial holds the song, or the song clock reaches t.
    bool PlayUntilHeld(float t) {
        return StepUntil([&] { return Held() || player->time >= t; }, 60 * 30) && Held();
    }
    engine::Vec2 BoxCentre() const {
        auto* rt = tutorial->dialog->object()->GetComponent<engine::RectTransform>();
        const engine::Rect r = rt->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Closes a lesson box: each action moves one line on, and the typing is let finish first.
    void CloseBox(Act act) {
        for (int i = 0; i < 10 && tutorial->dialog; ++i) {
            Step(60);
            if (!tutorial->dialog) break;
            if (act == Act::ClickBox) engine::SimulatedInput::Click(BoxCentre());
            else if (act == Act::TapBox) engine::SimulatedInput::Tap(7, BoxCentre());
            else engine::SimulatedInput::KeyPress(SDLK_SPACE);
            Step(2);
        }
    }
    void Touch(Act act, int lane) {
        switch (act) {
            case Act::LaneKey: engine::SimulatedInput::KeyPress(kLaneKeys[lane], engine::SimulatedInput::kNow, 0.05); break;
            case Act::Finger: engine::SimulatedInput::Tap(3, LanePoint(lane), engine::SimulatedInput::kNow, 0.05); break;
            default: engine::SimulatedInput::Click(LanePoint(lane)); break;
        }
        Step(6);
    }
    float HintX() const { return tutorial->hintObject ? tutorial->hintObject->transform().position().x : -99; }
    std::string HintName() const { return tutorial->hintObject ? tutorial->hintObject->name() : ""; }

    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialLessonsTest, EachStepHoldsTheSongUntilThePlayerActs) {
    struct Case {
        const char* what;
        float before;  // the hold comes before the song clock reads this
        Hold hold;
        int lane;      // where the marker stands; -1: the middle
        Act act;
    } steps[] = {
        {"the first note waits for its lane key", 3.5f, Hold::Hand, 0, Act::LaneKey},
        {"the shown opponent note is explained", 5.2f, Hold::OpponentLesson, 1, Act::ClickBox},
        {"the second note waits for a finger", 6.5f, Hold::Hand, 1, Act::Finger},
        {"the long note is explained on the touch line", 7.2f, Hold::LongNoteLesson, 3, Act::SpaceOnBox},
        {"a tap on an empty lane is explained", 9.0f, Hold::WrongTapLesson, -1, Act::TapBox},
        {"the third note waits for the mouse", 10.5f, Hold::Hand, 2, Act::Mouse},
    };
    for (const Case& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.hold == Hold::WrongTapLesson) {
            ASSERT_TRUE(StepToMusic(8.5f));
            ASSERT_FALSE(Held());
            engine::SimulatedInput::KeyPress(kLaneKeys[0], engine::SimulatedInput::kNow, 0.05);
            Step(2);
        }
        ASSERT_TRUE(PlayUntilHeld(step.before)) << Name(step.hold) << " never held the song";
        const float heldAt = player->time;
        const bool lesson = step.hold != Hold::Hand;
        EXPECT_EQ(tutorial->dialog.get() != nullptr, lesson);
        if (lesson) {
            // The words keep clear of the tap line, where the marker stands.
            const engine::Rect panel = engine::RectTransform::Of(tutorial->dialog->object()->Find("Panel"))->screenRect();
            EXPECT_LT(panel.y + panel.h, LanePoint(0).y - 100);
        }
        EXPECT_EQ(HintName(), step.hold == Hold::Hand || step.hold == Hold::LongNoteLesson ? "tutorial-hand" : "tutorial-warning");
        EXPECT_NEAR(HintX(), step.lane < 0 ? 0 : kLaneX[static_cast<size_t>(step.lane)], 1e-3f);
        // Nothing moves on by itself: not the song, not the notes.
        const float container = level->boxsContainer->transform().position().y;
        Step(120);
        EXPECT_TRUE(Held());
        EXPECT_FLOAT_EQ(player->time, heldAt);
        EXPECT_FLOAT_EQ(level->boxsContainer->transform().position().y, container);
        if (lesson) CloseBox(step.act);
        else Touch(step.act, step.lane);
        EXPECT_FALSE(Held());
        EXPECT_EQ(level->gameState, GameState::PLAYING);
        EXPECT_FALSE(tutorial->hintObject) << "the marker goes with the hold";
        EXPECT_FALSE(tutorial->dialog);
        if (step.hold == Hold::Hand) {
            EXPECT_EQ(GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL, 1);
        }
        if (step.hold == Hold::LongNoteLesson) {
            // The long note comes on down to the line and waits there under the hand, to be
            // taken from the line and held through.
            BoxBase* tail = nullptr;
            for (BoxBase* b : Boxes())
                if (b->IsLongNote() && !b->isOpponent) tail = b;
            ASSERT_NE(tail, nullptr);
            ASSERT_TRUE(PlayUntilHeld(7.5f)) << "the long note passed the line untouched";
            EXPECT_EQ(HintName(), "tutorial-hand");
            EXPECT_NEAR(HintX(), kLaneX[3], 1e-3f);
            EXPECT_LE(tail->WorldY(), level->PerfectLineY(false));
            const int perfect = level->scoreKeeper.perfectCount;
            engine::SimulatedInput::KeyPress(kLaneKeys[3], engine::SimulatedInput::kNow, 1.1);
            Step(2);
            EXPECT_TRUE(tail->isTouched);
            EXPECT_EQ(level->scoreKeeper.perfectCount, perfect + 1) << "taken on the line";
            EXPECT_FALSE(Held());
            EXPECT_FALSE(tutorial->hintObject);
        }
    }
    EXPECT_TRUE(tutorial->isOpponentHintShown && tutorial->isLongNoteHintShown && tutorial->isWrongTapHintShown);

    // A second wrong tap only costs a miss; the second opponent and long notes pass without a lesson,
    // and the long note the player leaves alone is held under a hand like any other.
    const int misses = level->scoreKeeper.missCount;
    engine::SimulatedInput::KeyPress(kLaneKeys[1], engine::SimulatedInput::kNow, 0.05);
    Step(3);
    EXPECT_EQ(level->scoreKeeper.missCount, misses + 1);
    EXPECT_FALSE(Held());
    Autoplay();
    ASSERT_TRUE(PlayToEnd());
    EXPECT_FALSE(tutorial->dialog);
    const auto record = level->PlayRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PerfectCount + record->GoodCount + record->CoolCount, 5) << "every player note was hit";
}

TEST_F(TutorialLessonsTest, OpponentNotesMadeBeforeTheFirstTouchStayHiddenAndGetNoLesson) {
    ASSERT_TRUE(PlayUntilHeld(3.5f));
    EXPECT_EQ(GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL, 0);
    std::vector<BoxBase*> opponents;
    for (BoxBase* b : Boxes())
        if (b->isOpponent) opponents.push_back(b);
    ASSERT_EQ(opponents.size(), 1u);
    EXPECT_FALSE(opponents[0]->isShowNote);
    Touch(Act::LaneKey, 0);
    // The hidden note crosses the line after the switch is on: it holds nothing.
    ASSERT_TRUE(StepToMusic(4.2f));
    EXPECT_FALSE(Held());
    EXPECT_FALSE(tutorial->isOpponentHintShown);
}

// Autoplay never lets a note reach the hand, so the opponent's notes stay hidden and only the
// long-note lesson holds the song, closing by itself.
TEST_F(TutorialLessonsTest, AutoplayPlaysThroughAndTheLessonCloseByItself) {
    Autoplay();
    int holds = 0;
    bool wasHeld = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Held() && !wasHeld) ++holds;
            wasHeld = Held();
            return level->isLevelFinished();
        },
        60 * 90));
    EXPECT_FALSE(tutorial->isWrongTapHintShown);
    EXPECT_FALSE(tutorial->isOpponentHintShown);
    EXPECT_TRUE(tutorial->isLongNoteHintShown);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL, 0);
    const auto record = level->PlayRecord();
    EXPECT_EQ(record->PerfectCount, 5);
    EXPECT_EQ(record->MissCount, 0);
}

// The hand holds each note where it meets the line, so the press it asks for is Perfect, by the
// lane key, a finger or the mouse; even a press the frame saw late is judged where the note stands.
// The long note of its lesson is held the same way once the lesson box has closed.
TEST_F(TutorialLessonsTest, ANoteTouchedInTheHoldIsJudgedPerfect) {
    int longNotes = 0;
    for (Act act : {Act::LaneKey, Act::Finger, Act::LaneKey, Act::Mouse}) {
        SCOPED_TRACE(static_cast<int>(act));
        // Through the lessons on the way, to the next hand.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(PlayUntilHeld(12.0f));
            if (!tutorial->dialog) break;
            CloseBox(Act::SpaceOnBox);
        }
        ASSERT_EQ(HintName(), "tutorial-hand");
        BoxBase* held = nullptr;
        for (BoxBase* b : Boxes())
            if (!b->isOpponent && !b->isTouched && std::fabs(b->WorldX() - HintX()) < 1e-3f &&
                (!held || b->WorldY() < held->WorldY()))
                held = b;
        ASSERT_NE(held, nullptr);
        longNotes += held->IsLongNote() ? 1 : 0;
        // On the line or within one frame's travel past it, never a judging window away.
        const float distance = level->PerfectLineY(false) - held->WorldY();
        EXPECT_GE(distance, 0);
        EXPECT_LE(distance, level->boxSpeed / 60 + 1e-3f);
        const int perfect = level->scoreKeeper.perfectCount;
        if (act == Act::LaneKey) {
            // A press that came in a tenth of a second before the frame saw it: the note had not moved.
            engine::SimulatedInput::KeyPress(kLaneKeys[static_cast<size_t>(held->lane)], engine::Time::frameRealtime() - 0.1, 0.05);
            Step(2);
        } else {
            Touch(act, held->lane);
        }
        ASSERT_TRUE(held->isTouched);
        EXPECT_EQ(level->scoreKeeper.perfectCount, perfect + 1) << "a press in the hold, " << distance << " past the line";
        EXPECT_FALSE(Held());
    }
    EXPECT_EQ(longNotes, 1) << "the long note of the lesson was one of them";
}

TEST_F(TutorialLessonsTest, LeavingTheLevelGivesBackTheOpponentNotes) {
    ASSERT_TRUE(PlayUntilHeld(3.5f));
    EXPECT_EQ(GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL, 0);
    engine::World::Destroy(level->object());
    Step();
    EXPECT_EQ(GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL, 1);
}

TEST_F(PlayFieldTest, TheTutorialTeachesOnlyTheFirstStorySongInTheDownwardLayout) {
    struct Case {
        GameMode mode;
        int songIndex;
        bool upward;
        bool twoPlayer;
        bool teaches;
    } cases[] = {
        {GameMode::StoryMode, 0, false, false, true},
        {GameMode::FreePlay, 0, false, false, false},
        {GameMode::StoryMode, 1, false, false, false},
        {GameMode::StoryMode, 0, true, false, false},
        {GameMode::StoryMode, 0, false, true, false},
    };
    for (const Case& c : cases) {
        BuildLevel(ChartText({{3.0f, 0}}));
        session->gameMode = c.mode;
        session->currentSongId = c.songIndex;
        level->isNoteDownToUp = c.upward;
        level->isTwoDravikMode = c.twoPlayer;
        Step();
        EXPECT_EQ(level->object()->GetComponent<TutorialController>() != nullptr, c.teaches)
            << static_cast<int>(c.mode) << " " << c.songIndex << " " << c.upward << c.twoPlayer;
        engine::World::Clear();
    }
}

}  // namespace
