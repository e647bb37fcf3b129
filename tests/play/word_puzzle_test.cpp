// The in-level word puzzle: the word is a weighted pick among the rows that fit the
// time asked for (the fallback when none does), blanks go and a long word is cut to
// the slots; letters pressed in order uncover their slots and the last one solves
// it, a wrong one ends it, and so does the countdown; each outcome runs the stage's
// own list of animation tool calls on the level. Typed letter keys answer too, but
// the lane keys stay the lanes'.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/input/simulated_input.h"
#include "engine/log/log.h"
#include "play/text_game_controller.h"
#include "tests/play/stage_fixture.h"

namespace {

// Each outcome sets the score to its own number, so the log tells which ran and in what order.
constexpr const char* kOutcomes = R"("onCompleteText": [{"op": "AddGameScore", "arg": 1}],
    "onOutOfTime": [{"op": "AddGameScore", "arg": 2}], "onWrongText": [{"op": "AddGameScore", "arg": 3}],
    "onTrueText": [{"op": "AddGameScore", "arg": 4}], "onClose": [{"op": "AddGameScore", "arg": 5}])";

class WordPuzzleTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        BuildStageLevel({{11.5f, 0}}, {}, 30);
        ASSERT_TRUE(StartStagePlay());
    }
    TextGameController* Puzzle(const std::string& rows) {
        TextGameController* p = TextGameController::CreateFromText(
            nullptr, "{\"dataConfig\": [" + rows + "], " + kOutcomes + "}");
        p->random = &random;
        Step();
        return p;
    }
    // The outcomes run since the capture began, by number.
    std::string Outcomes() const {
        std::string out;
        for (const engine::LogEntry& e : log.Entries())
            if (e.text.rfind("Animation tool: AddGameScore(", 0) == 0) out += e.text.substr(29, 1);
        return out;
    }
    std::string Slots(const TextGameController& p) const {
        std::string out;
        for (int k = 0; k < TextGameController::kSlots; ++k) out += p.SlotText(k).empty() ? " " : p.SlotText(k);
        return out;
    }
    OnTapSprite* Button(TextGameController& p, char letter) {
        for (OnTapSprite* b : p.object()->GetComponentsInChildren<OnTapSprite>())
            if (b->letter == std::string(1, letter)) return b;
        return nullptr;
    }
    std::mt19937 random{11};
    engine::LogCapture log;
};

TEST_F(WordPuzzleTest, TheWordIsAWeightedPickAmongTheRowsThatFitTheTime) {
    TextGameController* p = Puzzle(R"({"time": 5, "percent": 30, "listText": ["FIVE"]},
                                      {"time": 10, "percent": 70, "listText": ["TEN", "TENS"]},
                                      {"time": 20, "percent": 100, "listText": ["TWENTY"]})");
    std::map<std::string, int> picks;
    for (int i = 0; i < 400; ++i) {
        const std::string word = p->RandomText(10);
        ++picks[word];
        EXPECT_EQ(p->timeLimit, word == "FIVE" ? 5 : 10) << word;
    }
    EXPECT_EQ(picks.count("TWENTY"), 0u) << "a row longer than asked for is never picked";
    EXPECT_GT(picks["TEN"], 0);
    EXPECT_GT(picks["TENS"], 0);
    // 30 against 70: within a wide band of 120 in 400.
    EXPECT_NEAR(picks["FIVE"], 120, 45);

    struct Fallback {
        const char* rows;
        float maxTime;
    };
    for (const Fallback& f : {Fallback{R"({"time": 20, "percent": 100, "listText": ["TWENTY"]})", 10},
                              Fallback{R"({"time": 5, "percent": 0, "listText": ["ZERO"]})", 10}, Fallback{"", 10}}) {
        SCOPED_TRACE(f.rows);
        TextGameController* none = Puzzle(f.rows);
        EXPECT_EQ(none->RandomText(f.maxTime), "HAHA");
        EXPECT_EQ(none->timeLimit, 12);
    }
}

TEST_F(WordPuzzleTest, BlanksGoLongWordsAreCutAndTheButtonsHoldTheWordsLettersShuffled) {
    struct Case {
        const char* word;
        const char* answer;
    };
    for (const Case& c : {Case{"AB C", "ABC"}, Case{"TWELVELETTER", "TWELVELE"}, Case{"NOTE", "NOTE"}}) {
        SCOPED_TRACE(c.word);
        TextGameController* p = Puzzle(std::string(R"({"time": 8, "percent": 1, "listText": [")") + c.word + "\"]}");
        p->Play(8);
        EXPECT_TRUE(p->IsShowing());
        EXPECT_EQ(p->answer, c.answer);
        const std::string covered = std::string(p->answer.size(), '_');
        EXPECT_EQ(Slots(*p), covered + std::string(TextGameController::kSlots - p->answer.size(), ' '));
        std::string letters = p->ButtonLetters();
        std::string sorted = p->answer;
        std::sort(letters.begin(), letters.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(letters, sorted);
        p->Close();
    }
}

TEST_F(WordPuzzleTest, LettersInOrderSolveItAndAWrongOneEndsIt) {
    TextGameController* p = Puzzle(R"({"time": 8, "percent": 1, "listText": ["ABBA"]})");
    p->Play(8);
    // Either B may be pressed for either B of the word.
    for (const char letter : std::string("ABBA")) {
        OnTapSprite* b = Button(*p, letter);
        ASSERT_NE(b, nullptr) << letter;
        engine::PointerEvent e;
        b->OnPointerDown(e);
        b->OnPointerUp(e);
        EXPECT_FALSE(b->object()->activeSelf()) << "a found letter's button goes";
    }
    EXPECT_EQ(p->filledCount, 4);
    EXPECT_FALSE(p->IsShowing());
    EXPECT_EQ(Outcomes(), "444451") << "each letter, then the close, then solved";

    log.Clear();
    p->Play(8);
    engine::PointerEvent e;
    Button(*p, 'A')->OnPointerDown(e);
    Button(*p, 'A')->OnPointerDown(e);  // the second A of the buttons: the word wants a B
    EXPECT_FALSE(p->IsShowing());
    EXPECT_EQ(Outcomes(), "435");
    EXPECT_EQ(Slots(*p).substr(0, 4), "    ") << "closed";
    Step(60 * 10);
    EXPECT_EQ(Outcomes(), "435") << "a puzzle ended by a wrong letter does not run out of time later";
}

TEST_F(WordPuzzleTest, TheCountdownEndsItAfterRunningOutOfTime) {
    TextGameController* p = Puzzle(R"({"time": 3, "percent": 1, "listText": ["ROOT"]})");
    p->Play(3);
    EXPECT_EQ(p->timeLimit, 3);
    Step(60 * 2);
    EXPECT_TRUE(p->IsShowing());
    ASSERT_TRUE(StepUntil([&] { return !p->IsShowing(); }, 60 * 4));
    EXPECT_EQ(Outcomes(), "25");
    // Played again, the count starts over.
    p->Play(3);
    Step(60 * 2);
    EXPECT_TRUE(p->IsShowing());
}

TEST_F(WordPuzzleTest, TypedLettersAnswerButTheLaneKeysStayTheLanes) {
    TextGameController* p = Puzzle(R"({"time": 8, "percent": 1, "listText": ["MOON"]})");
    p->Play(8);
    // D is a lane key: it plays its lane, the puzzle does not take it as a wrong letter.
    engine::SimulatedInput::KeyPress(SDLK_d, engine::SimulatedInput::kNow, 0.02);
    Step(3);
    EXPECT_TRUE(p->IsShowing());
    EXPECT_EQ(p->filledCount, 0);
    for (const SDL_Keycode key : {SDLK_m, SDLK_o, SDLK_o, SDLK_n}) {
        engine::SimulatedInput::KeyPress(key, engine::SimulatedInput::kNow, 0.02);
        Step(3);
    }
    EXPECT_EQ(p->filledCount, 4);
    EXPECT_FALSE(p->IsShowing());
    EXPECT_EQ(Outcomes().back(), '1');
    // A letter the word lacks is a wrong answer.
    log.Clear();
    p->Play(8);
    engine::SimulatedInput::KeyPress(SDLK_z, engine::SimulatedInput::kNow, 0.02);
    Step(3);
    EXPECT_EQ(Outcomes(), "35");
}

}  // namespace
