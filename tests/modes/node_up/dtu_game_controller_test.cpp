// The upward-notes level against the falling one, case for case: a box the
// same way before or past its line gets the same answers from the line tests
// (touch ranges, passing the touch area, reaching the line, the exit), the
// same order under a finger and the same judgement, and the camera turns to
// the other side early alike. Then both levels in play:
// autoplay meets every note on the beat, lane keys hit, untouched notes are
// missed and leave, the splash and the progression events.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/lane_keys.h"
#include "engine/render/particle_emitter.h"
#include "engine/services/analytics_sink.h"
#include "modes/node_up/dtu_game_controller.h"
#include "tests/play/stage_fixture.h"
#include "ui/kit/touch_effect.h"

namespace {

// The falling level, or the rising one with the upward-notes controller.
PlayFieldTest::Options LevelOptions(bool rising) {
    PlayFieldTest::Options options;
    if (rising) {
        options.addController = [](engine::Object* root) -> GameController* {
            return root->AddComponent<DTUGameController>();
        };
        options.rising = true;
    }
    return options;
}

// Falling (false) and rising (true): the same cases, the second level in the upward-notes scene's layout.
class BothDirectionsTest : public PlayFieldTest, public testing::WithParamInterface<bool> {
protected:
    bool Rising() const { return GetParam(); }
    // Along the notes' way: down for falling ones, up for rising ones.
    float Along() const { return Rising() ? 1.0f : -1.0f; }

    void Build(const std::vector<Row>& rows, float songLength = 30) {
        BuildLevel(ChartText(rows), songLength, LevelOptions(Rising()));
    }

    float Line() const { return level->PerfectLineY(Rising()); }

    // A player box whose anchor lies `ahead` before the line on its way (past it when negative).
    BoxBase* Ahead(float ahead, float size = 1.6f, bool opponent = false, int lane = 0) {
        return AtY(Line() - Along() * ahead, size, opponent, lane);
    }
    BoxBase* AtY(float y, float size = 1.6f, bool opponent = false, int lane = 0) {
        BoxBase* box = BoxAt(y - level->PerfectLineY(false), lane, size, opponent);
        box->isNoteDownToUp = Rising();
        return box;
    }
};

class LineTestsTest : public BothDirectionsTest {
protected:
    void SetUp() override {
        BothDirectionsTest::SetUp();
        Build({});
        ASSERT_TRUE(StartPlay());
        // The field stands still: boxes are placed by hand.
        level->gameState = GameState::PAUSE;
        ASSERT_FLOAT_EQ(level->GetJudgeWindow(), 1);
    }
};

// W = 1; a tap note reaches 0.8 from its anchor, a long note of 4 reaches 3.2 behind it; the
// wide tests reach 1.5 further.
TEST_P(LineTestsTest, ABoxBeforeOrPastTheLineGetsTheSameAnswersInBothDirections) {
    constexpr float kMargin = 0.3f;  // for the over-the-line test
    struct Case {
        const char* what;
        float ahead;
        float size;
        bool opponent;
        bool strict, wide, passed, reached, over;
        TouchedState judged;
    } cases[] = {
        {"just before the line", 0.01f, 1.6f, false, true, true, false, false, false, TouchedState::PERFECT},
        {"just past the line", -0.01f, 1.6f, false, true, true, false, true, false, TouchedState::PERFECT},
        {"half a window before", 0.5f, 1.6f, false, true, true, false, false, false, TouchedState::PERFECT},
        {"half a window past", -0.5f, 1.6f, false, true, true, false, true, true, TouchedState::PERFECT},
        {"a hair more than half a window before", 0.51f, 1.6f, false, true, true, false, false, false,
         TouchedState::GOOD},
        {"short of the margin past", -0.29f, 1.6f, false, true, true, false, true, false, TouchedState::PERFECT},
        {"three quarters of a window past", -0.75f, 1.6f, false, true, true, false, true, true, TouchedState::GOOD},
        {"half a note before", 0.79f, 1.6f, false, true, true, false, false, false, TouchedState::COOL},
        {"more than half a note before", 0.81f, 1.6f, false, false, true, false, false, false, TouchedState::COOL},
        {"the wide reach before", 1.49f, 1.6f, false, false, true, false, false, false, TouchedState::BAD},
        {"beyond the wide reach before", 1.51f, 1.6f, false, false, false, false, false, false, TouchedState::BAD},
        {"half a note past", -0.79f, 1.6f, false, true, true, false, true, true, TouchedState::COOL},
        {"more than half a note past", -0.81f, 1.6f, false, false, true, false, true, true, TouchedState::COOL},
        {"the wide reach past", -2.29f, 1.6f, false, false, true, false, true, true, TouchedState::BAD},
        {"beyond the wide reach past: missed", -2.31f, 1.6f, false, false, false, true, true, true, TouchedState::BAD},
        {"a long note before", 0.79f, 4, false, true, true, false, false, false, TouchedState::COOL},
        {"a long note in the wide reach before", 1.49f, 4, false, false, true, false, false, false, TouchedState::BAD},
        {"a long note's tail over the line", -3.19f, 4, false, true, true, false, true, true, TouchedState::BAD},
        {"a long note past its tail", -3.21f, 4, false, false, false, false, true, true, TouchedState::BAD},
        {"a long note short of missed", -4.69f, 4, false, false, false, false, true, true, TouchedState::BAD},
        {"a long note missed", -4.71f, 4, false, false, false, true, true, true, TouchedState::BAD},
        {"the opponent's box on the line", 0.01f, 1.6f, true, false, false, false, false, false,
         TouchedState::PERFECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << (Rising() ? ", rising" : ", falling"));
        BoxBase* box = Ahead(c.ahead, c.size, c.opponent);
        const engine::Vec2 point{box->WorldX(), Line()};
        const bool isLong = c.size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
        EXPECT_EQ(level->IsBoxInTouchRange(point, box, isLong, false), c.strict);
        EXPECT_EQ(level->IsBoxNearTouchRange(point, box, isLong, false), c.wide);
        EXPECT_EQ(level->IsBoxPassTouchArea(box), c.passed);
        EXPECT_EQ(level->isTriggerPerfect(box), c.reached);
        EXPECT_EQ(level->IsBoxOverLine(box, kMargin), c.over);
        EXPECT_STREQ(Name(level->GetTouchedState(box)), Name(c.judged));
        EXPECT_FALSE(level->isTriggerExitBottom1(box)) << "on the screen";
        box->object()->SetActive(false);
    }
}

// The exit line lies beyond the screen on the notes' way: below it for falling notes, above for rising ones.
TEST_P(LineTestsTest, ABoxLeavesOnlyWhenAllOfItIsBeyondTheExitLine) {
    const float exit = level->bottom1Transform->transform().position().y;
    EXPECT_EQ(exit > Line(), Rising()) << "the exit line lies on the notes' way";
    struct Case {
        float beyond;  // how far the whole box is past the exit line (its trailing end included)
        float size;
        bool gone;
    } cases[] = {{0.01f, 1.6f, true}, {-0.01f, 1.6f, false}, {0.01f, 4, true}, {-0.01f, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beyond << " beyond, size " << c.size);
        // The anchor leads; the body trails behind it.
        BoxBase* box = AtY(exit + Along() * (c.size + c.beyond), c.size);
        EXPECT_EQ(level->isTriggerExitBottom1(box), c.gone);
        box->object()->SetActive(false);
    }
}

TEST_P(LineTestsTest, UnderOneFingerTheBoxFurthestOnItsWayComesFirst) {
    ExpectBoxesUnderOneFingerInStrictOrder([this](float ahead) { return Ahead(ahead); });
}

INSTANTIATE_TEST_SUITE_P(Directions, LineTestsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Rising" : "Falling"; });

// A note at the line whose next note is the other side's and far behind it turns the camera to that side at once.
class EarlyFocusTest : public StageTest, public testing::WithParamInterface<bool> {};

TEST_P(EarlyFocusTest, TheCameraTurnsToTheSideOfANoteFarBehindOnItsWay) {
    const bool rising = GetParam();
    BuildStageLevel({}, {}, 12, 120, LevelOptions(rising));
    ASSERT_TRUE(StartStagePlay());
    level->gameState = GameState::PAUSE;
    ASSERT_GT(engine::Time::time(), GameConstants::MIN_TIME_CHANGE_FOCUS) << "long enough since the last turn";
    const float along = rising ? 1.0f : -1.0f;
    auto ahead = [&](float distance, bool opponent) {
        BoxBase* box = BoxAt(level->PerfectLineY(rising) - along * distance - level->PerfectLineY(false), 0, 1.6f, opponent);
        box->isNoteDownToUp = rising;
        return box;
    };
    BoxBase* before = ahead(-3, false);
    BoxBase* atLine = ahead(-0.01f, false);
    BoxBase* next = ahead(GameConstants::MIN_DISTANCE_CHANGE_FOCUS + 0.5f, true);
    atLine->previousBox = before;
    atLine->nextBox = next;
    ASSERT_TRUE(level->isTriggerPerfect(atLine));
    EXPECT_EQ(level->focusedCharacter.get(), rival) << "the next note's singer";
}

INSTANTIATE_TEST_SUITE_P(Directions, EarlyFocusTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Rising" : "Falling"; });

// A chart of taps and holds in all lanes, one a second or so.
std::vector<Row> TapsAndHolds() {
    return {{2.0f, 0}, {2.5f, 1, false}, {3.0f, 2}, {3.5f, 3, true, 0.6f}, {5.0f, 1, true, 1.0f},
            {6.5f, 0}, {7.0f, 3}, {7.5f, 2, true, 0.4f}};
}

class InPlayTest : public BothDirectionsTest {};

TEST_P(InPlayTest, NotesTravelTheirWayAndAutoplayMeetsEachOnTheBeat) {
    const std::vector<Row> rows = TapsAndHolds();
    Build(rows, 10);
    Autoplay();
    std::map<int, float> offsets;  // by box number: the hit's distance from the beat, ms
    level->onTouchBox.AddListener([&](BoxBase* box) {
        if (!box->isOpponent) offsets[box->boxID] = level->lastHitOffsetMs;
    });
    ASSERT_TRUE(StartPlay());
    ASSERT_TRUE(StepUntil([&] { return !Boxes().empty(); }, 600));
    BoxBase* first = Boxes().front();
    const float y0 = first->WorldY();
    EXPECT_EQ(y0 < Line(), Rising()) << "made on the far side of the line";
    Step(3);
    EXPECT_NEAR((first->WorldY() - y0) * Along(), level->boxSpeed * Seconds(3), 1e-3f) << "moving toward it";

    ASSERT_TRUE(PlayToEnd());
    int players = 0;
    for (const Row& r : rows) players += r.player ? 1 : 0;
    EXPECT_EQ(level->scoreKeeper.perfectCount, players);
    EXPECT_EQ(level->scoreKeeper.missCount, 0);
    ASSERT_EQ(static_cast<int>(offsets.size()), players);
    // Holds included: a long note's head meets the line on its beat like a tap's.
    for (const auto& [id, ms] : offsets) EXPECT_LT(std::fabs(ms), 17.0f) << "box " << id << " hit " << ms << " ms off";
}

TEST_P(InPlayTest, UntouchedNotesAreMissedAndLeaveTheField) {
    const std::vector<Row> rows = TapsAndHolds();
    Build(rows, 10);
    ASSERT_TRUE(StartPlay());
    const float full = health->currentHealth;
    ASSERT_TRUE(PlayToEnd());
    int players = 0;
    for (const Row& r : rows) players += r.player ? 1 : 0;
    EXPECT_EQ(level->scoreKeeper.missCount, players);
    EXPECT_LT(health->currentHealth, full);
    EXPECT_EQ(level->boxPassCount, static_cast<int>(rows.size())) << "every box left through the exit line";
}

TEST_P(InPlayTest, ALaneKeyHitsTheNoteAtTheLine) {
    Build({{3.0f, 2}}, 6);
    ASSERT_TRUE(StartPlay());
    BoxBase* box = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        box = Boxes().empty() ? nullptr : Boxes().front();
        return box != nullptr;
    }));
    const double meets = engine::Time::frameRealtime() + Along() * (Line() - box->WorldY()) / level->boxSpeed;
    engine::SimulatedInput::KeyPress(engine::LaneKeys::Bindings(2).front(), meets, 0.01);
    ASSERT_TRUE(StepUntil([&] { return box->isTouched || level->scoreKeeper.missCount > 0; }, 600));
    EXPECT_TRUE(box->isTouched);
    EXPECT_STREQ(Name(box->touchedState), "PERFECT");
}

TEST_P(InPlayTest, TheSplashOfAHitPlaysTheFallingWay) {
    Build({{2.0f, 1}}, 5);
    engine::Object* splash = engine::Object::Create("splash");
    splash->SetActive(false);
    auto* particles = splash->AddComponent<engine::ParticleEmitter>();
    auto* effect = splash->AddComponent<TouchEffect>();
    effect->particle = particles;
    level->touchEffectTemplate = splash;
    Autoplay();
    ASSERT_TRUE(StartPlay());
    ASSERT_TRUE(StepUntil([&] { return level->scoreKeeper.perfectCount == 1; }, 60 * 10));
    const std::vector<engine::ParticleEmitter*> shown = engine::World::FindObjectsOfType<engine::ParticleEmitter>(false);
    ASSERT_EQ(shown.size(), 1u) << "the hit's splash";
    EXPECT_EQ(shown.front()->object()->transform().localScale().y, 1.0f) << "not mirrored";
}

// The analytics sink the level reports its progression to.
class ProgressionLog : public engine::AnalyticsSink {
public:
    explicit ProgressionLog(std::vector<std::string>* out) : lines(out) {}
    void Design(std::string_view, std::optional<double>) override {}
    void Progression(engine::ProgressionStatus status, std::string_view id, std::string_view, std::string_view,
                     std::optional<double>) override {
        lines->push_back(std::string(engine::ProgressionStatusName(status)) + " " + std::string(id));
    }
    void Ad(engine::AdAction, engine::AdFormat, std::string_view) override {}
    std::vector<std::string>* lines;
};

TEST_P(InPlayTest, ProgressionEventsCarryTheModesName) {
    std::vector<std::string> lines;
    engine::AnalyticsSink::Set(std::make_unique<ProgressionLog>(&lines));
    Build({{2.0f, 1}}, 4);
    ASSERT_TRUE(StartPlay());
    ASSERT_TRUE(PlayToEnd());
    level->NextLevel();  // the song won: on from its result
    engine::AnalyticsSink::Set(nullptr);
    const std::string id = Rising() ? "noteup_song_index_0" : "song_index_0";
    auto line = [&](engine::ProgressionStatus status) { return engine::ProgressionStatusName(status) + (" " + id); };
    EXPECT_EQ(lines, (std::vector<std::string>{line(engine::ProgressionStatus::Start),
                                               line(engine::ProgressionStatus::Complete)}));
}

INSTANTIATE_TEST_SUITE_P(Directions, InPlayTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Rising" : "Falling"; });

}  // namespace
