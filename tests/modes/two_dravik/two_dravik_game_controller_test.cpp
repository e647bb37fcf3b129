// The duel's halves with boxes placed by hand: which half a touch picks, the
// hit tests of each half, who is credited for hits and wrong taps (and the
// wrong tap that is not counted because a note of that half just passed),
// long notes' units, and the players' keys on the two lines.
#include "modes/two_dravik/two_dravik_game_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/lane_keys.h"
#include "engine/render/camera.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "modes/two_dravik/tap_area_controller.h"
#include "modes/two_dravik/two_dravik_keys.h"
#include "play/tap_area_group_button.h"
#include "play/box_base.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr float kLaneX[4] = {-2.1f, -0.7f, 0.7f, 2.1f};
constexpr float kLine = 4.2f;

// The steps a test drives by hand.
class Duel : public TwoDravikGameController {
public:
    using GameController::boxSquareLongPool;
    using GameController::boxSquarePool;
    using TwoDravikGameController::GetBoxsContainer;
    using TwoDravikGameController::HandleEmptyTap;
    using GameController::CheckAndUpdateTapAreaButtonGroup;
    void Lines() {
        LoadLineSettings();
        SetPerfectArea();
    }
};

class TwoDravikControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        engine::Object* sessionObject = engine::Object::Create("Session");
        session = sessionObject->AddComponent<LevelController>();
        LevelController::ins = session;
        engine::Object* cam = engine::Object::Create("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        engine::Object* root = engine::Object::Create("GameController");
        level = root->AddComponent<Duel>();
        level->mainCamera = camera;
        level->boxsContainer = engine::Object::Create("Boxes");
        level->boxsContainer2 = engine::Object::Create("Boxes2");
        for (size_t i = 0; i < 4; ++i) {
            level->defaulBoxPos[i] = Node("Spawn", {kLaneX[i], 0.5f, 0});
            level->defaulBoxPos2[i] = Node("Spawn2", {kLaneX[i], -0.5f, 0});
        }
        level->tTapArea = Node("TapLower", {0, -kLine, 0});
        level->tTapArea2 = Node("TapUpper", {0, kLine, 0});
        level->Lines();
        level->boxSpeed = GameConstants::TWO_DRAVIK_DEFAULT_BOX_SPEED;  // a judging window of 1
        level->SetUpMatch();
    }
    void TearDown() override {
        engine::LaneKeys::ResetDefaults();
        EngineTest::TearDown();
    }
    static engine::Object* Node(const char* name, engine::Vec3 at) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetLocalPosition(at);
        return o;
    }
    // A box of a half, its head at world y, in a lane; the chart side follows from the session's choice.
    BoxBase* Box(bool upper, int lane, float y, float size = GameConstants::DEFAULT_BOX_SIZE) {
        const bool isLong = size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
        ObjectPool& pool = isLong ? level->boxSquareLongPool : level->boxSquarePool;
        engine::Object* o = engine::Object::Create("Box", level->GetBoxsContainer(upper));
        auto* box = o->AddComponent<BoxBase>();
        box->setInfo(level, &pool);
        pool.Track(o);
        box->isNoteDownToUp = upper;
        box->isOpponent = upper == session->isSelectPlayer1;  // the upper half is the opponent's when P1 took the main side
        box->lane = lane;
        box->sizeY = size;
        o->transform().SetLocalPosition({kLaneX[lane], y, 0});
        return box;
    }
    const PlayerNoteStats& First() { return level->matchStats()->FirstPlayer(); }
    const PlayerNoteStats& Second() { return level->matchStats()->SecondPlayer(); }
    // A finger down in a half at a lane: the first box it finds is touched, else it is an empty tap.
    void Tap(float x, float y) {
        std::vector<BoxBase*> found = level->getBoxTouched({x, y}, false, false);
        std::vector<BoxBase*> hit;
        if (!found.empty()) {
            level->TouchBox(found.front(), 0, {}, {x, y});
            hit.push_back(found.front());
        }
        level->HandleEmptyTap({x, y}, hit);
    }

    LevelController* session = nullptr;
    engine::Camera* camera = nullptr;
    Duel* level = nullptr;
};

}  // namespace

TEST_F(TwoDravikControllerTest, LinesAndHalves) {
    EXPECT_FLOAT_EQ(level->PerfectLineY(false), -kLine);
    EXPECT_FLOAT_EQ(level->PerfectLineY(true), kLine);
    BoxBase* lower = Box(false, 1, -kLine);
    BoxBase* upper = Box(true, 1, kLine);
    // A touch's height only picks the half; y 0 itself is the upper one.
    struct Case {
        float y;
        BoxBase* found;
    } cases[] = {{0.0f, upper}, {3.0f, upper}, {-0.001f, lower}, {-4.5f, lower}};
    for (const Case& c : cases) {
        const auto found = level->getBoxTouched({kLaneX[1], c.y}, false, false);
        ASSERT_EQ(found.size(), 1u) << c.y;
        EXPECT_EQ(found.front(), c.found) << c.y;
    }
    EXPECT_TRUE(level->getBoxTouched({kLaneX[2] + 0.2f, 1}, false, false).empty()) << "another lane";
}

TEST_F(TwoDravikControllerTest, EachHalfsHitTestsFaceItsOwnLine) {
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    const float m = GameConstants::BOX_TOUCH_OFFSET * level->GetJudgeWindow();
    ASSERT_FLOAT_EQ(m, 1.5f);
    struct Case {
        const char* name;
        bool upper;
        float boxY;   // relative to the half's line, toward the player positive
        float size;
        bool strict, near;
    } cases[] = {
        {"lower tap at the line", false, 0, 1.6f, true, true},
        {"lower tap half a box early", false, half, 1.6f, true, true},
        {"lower tap past the strict range", false, half + 0.01f, 1.6f, false, true},
        {"lower tap at the end of the near range", false, m - 0.01f, 1.6f, false, true},
        {"lower tap beyond it", false, m + 0.01f, 1.6f, false, false},
        {"upper tap beyond the near range", true, m + 0.01f, 1.6f, false, false},
        {"lower tap late by a box", false, -1.6f, 1.6f, false, true},
        {"upper tap at the line", true, 0, 1.6f, true, true},
        {"upper tap half a box early", true, half, 1.6f, true, true},
        {"upper tap past the strict range", true, half + 0.01f, 1.6f, false, true},
        {"upper long, its body over the line", true, -3.0f, 4.0f, true, true},
        {"lower long, its body over the line", false, -3.0f, 4.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "Early" is on the far side of the line from the player.
        const float line = level->PerfectLineY(c.upper);
        const float y = c.upper ? line - c.boxY : line + c.boxY;
        BoxBase* box = Box(c.upper, 0, y, c.size);
        const engine::Vec2 q{kLaneX[0], line};
        EXPECT_EQ(level->IsBoxInTouchRange(q, box, box->IsLongNote(), false), c.strict);
        EXPECT_EQ(level->IsBoxNearTouchRange(q, box, box->IsLongNote(), false), c.near);
        engine::World::DestroyImmediate(box->object());
    }
}

TEST_F(TwoDravikControllerTest, HitsAndWrongTapsGoToThePlayerOfTheirHalf) {
    struct Case {
        bool selectPlayer1;
        bool upper;
        bool firstCredited;  // the main character's side
    } cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("isSelectPlayer1 ") + (c.selectPlayer1 ? "on" : "off") + ", " +
                     (c.upper ? "upper" : "lower") + " half");
        session->isSelectPlayer1 = c.selectPlayer1;
        level->SetUpMatch();
        EXPECT_EQ(First().Name(), c.selectPlayer1 ? "Player 1" : "Player 2");
        const float line = level->PerfectLineY(c.upper);
        BoxBase* box = Box(c.upper, 2, line);
        box->isOpponent = c.upper == c.selectPlayer1;
        // An opponent-side note is a person's too.
        Tap(kLaneX[2], line);
        EXPECT_TRUE(box->isTouched);
        const PlayerNoteStats& credited = c.firstCredited ? First() : Second();
        const PlayerNoteStats& other = c.firstCredited ? Second() : First();
        EXPECT_EQ(credited.perfect, 1);
        EXPECT_EQ(credited.hit, 1);
        EXPECT_EQ(other.hit + other.perfect + other.miss, 0);
        // A tap in the same half that finds nothing is that player's wrong tap.
        Tap(kLaneX[3], line);
        EXPECT_EQ(credited.miss, 1);
        EXPECT_EQ(credited.hit, 0);
        EXPECT_EQ(other.miss, 0);
        // Beside the lanes nothing counts.
        Tap(kLaneX[3] + 2.0f, line);
        EXPECT_EQ(credited.miss, 1);
        engine::World::DestroyImmediate(box->object());
    }
}

TEST_F(TwoDravikControllerTest, AWrongTapRightAfterAMissInTheSameHalfIsNotCounted) {
    const float m = GameConstants::BOX_TOUCH_OFFSET * level->GetJudgeWindow();
    // An untouched lower note already past its line and touch range.
    BoxBase* passed = Box(false, 0, level->PerfectLineY(false) - GameConstants::DEFAULT_BOX_SIZE / 2 - m - 0.1f);
    ASSERT_TRUE(level->IsBoxPassTouchArea(passed));
    EXPECT_TRUE(level->HasMissedBoxInHalf(false));
    EXPECT_FALSE(level->HasMissedBoxInHalf(true));
    Tap(kLaneX[3], level->PerfectLineY(false));
    EXPECT_EQ(First().miss, 0) << "the lower half just missed a note";
    // The other half is not spared by it.
    Tap(kLaneX[3], level->PerfectLineY(true));
    EXPECT_EQ(Second().miss, 1);
    // The passing itself is no miss.
    level->HandleMissNote(passed);
    EXPECT_EQ(First().miss, 0);
    EXPECT_EQ(First().hit, 0);
}

TEST_F(TwoDravikControllerTest, ALongNoteJudgesOnceAndCountsItsUnitsWhenHeldThrough) {
    const float line = level->PerfectLineY(false);
    BoxBase* held = Box(false, 1, line, 4 * GameConstants::DEFAULT_BOX_SIZE);
    Tap(kLaneX[1], line);
    ASSERT_TRUE(held->isTouched);
    EXPECT_EQ(First().perfect, 1);
    EXPECT_EQ(First().hit, 0) << "no units at the first touch";
    held->heldLength = held->sizeY - 0.5f;  // let go within reach of its tail
    held->touchEnd();
    EXPECT_EQ(First().hit, 4);
    EXPECT_EQ(First().perfect, 1);

    BoxBase* early = Box(false, 2, line, 4 * GameConstants::DEFAULT_BOX_SIZE);
    Tap(kLaneX[2], line);
    early->heldLength = 2 * GameConstants::DEFAULT_BOX_SIZE;  // let go half way
    early->touchEnd();
    EXPECT_EQ(First().hit, 4 + 2);
}

TEST_F(TwoDravikControllerTest, ThePlayersKeysPressOnTheirOwnLines) {
    Step(2);  // the level starts: the duel's keys are on
    ASSERT_TRUE(TwoDravikKeys::applied());
    ASSERT_EQ(engine::LaneKeys::count(), 8);
    const SDL_Keycode lower[] = {SDLK_a, SDLK_s, SDLK_d, SDLK_f};
    const SDL_Keycode upper[] = {SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT};
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(engine::LaneKeys::LaneOf(lower[lane]), lane);
        EXPECT_EQ(engine::LaneKeys::LaneOf(upper[lane]), 4 + lane);
        const engine::Vec2 p = engine::LaneKeys::Point(4 + lane);
        const engine::Vec3 w = camera->ScreenToWorldPoint({p.x, p.y, 0});
        EXPECT_NEAR(w.y, kLine, 0.05f) << "lane " << lane;
        EXPECT_NEAR(w.x, kLaneX[lane], 0.05f) << "lane " << lane;
    }
    EXPECT_EQ(TwoDravikKeys::Describe(0), "A S D F");
    // Rebinding moves a key from one player's lane to the other's, while the duel is on.
    TwoDravikKeys::Bind(1, 0, {SDLK_a});
    EXPECT_EQ(engine::LaneKeys::LaneOf(SDLK_a), 4);
    EXPECT_EQ(TwoDravikKeys::Describe(0), "- S D F");
    TwoDravikKeys::ResetDefaults();
    // Leaving the level gives the lane keys back as they were.
    engine::World::DestroyImmediate(level->object());
    level = nullptr;
    EXPECT_FALSE(TwoDravikKeys::applied());
    EXPECT_EQ(engine::LaneKeys::count(), 4);
    EXPECT_EQ(engine::LaneKeys::LaneOf(SDLK_d), 0);
    EXPECT_EQ(engine::LaneKeys::LaneOf(SDLK_LEFT), 0);
    EXPECT_EQ(engine::LaneKeys::LaneOf(SDLK_a), -1);
}

TEST_F(TwoDravikControllerTest, BothLinesPicturesAreSetOverTheNotes) {
    auto* lower = level->tTapArea->AddComponent<TapAreaController>();
    auto* upper = level->tTapArea2->AddComponent<TapAreaController>();
    auto renderer = [](const char* name) { return engine::Object::Create(name)->AddComponent<engine::SpriteRenderer>(); };
    engine::SpriteRenderer* a = renderer("a");
    engine::SpriteRenderer* b = renderer("b");
    engine::SpriteRenderer* c = renderer("c");
    lower->sNotesLayer1 = {a};
    lower->sNotesLayer2 = {b};
    upper->sNotesLayer1 = {c};
    level->SetUpTapAreaLayers();
    EXPECT_EQ(a->sortingOrder, 99);
    EXPECT_EQ(b->sortingOrder, 98);
    EXPECT_EQ(c->sortingOrder, 99);
}

TEST_F(TwoDravikControllerTest, TheButtonGroupsShowWhileALinkedPairNearsTheLineOnTheirSide) {
    engine::Object* holder = engine::Object::Create("Groups");
    TapAreaGroupButton* groups = nullptr;
    {
        engine::AwakeBatch wiredFirst;
        groups = holder->AddComponent<TapAreaGroupButton>();
        groups->groupButtonLeft = engine::Object::Create("Left");
        groups->groupButtonRight = engine::Object::Create("Right");
    }
    ASSERT_EQ(TapAreaGroupButton::ins.get(), groups);
    EXPECT_FALSE(groups->groupButtonLeft->activeSelf()) << "hidden from the start";
    EXPECT_FALSE(groups->groupButtonRight->activeSelf());
    BoxBase* a = Box(false, 0, -1.0f);
    BoxBase* b = Box(false, 3, -1.0f);
    BoxBase* far = Box(false, 3, 2.0f);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool left, right;
    } cases[] = {
        {"no pair", [] {}, false, false},
        {"a pair in lanes 0 and 3 near the line", [&] { a->relationshipBox = b; b->relationshipBox = a; }, true, true},
        {"only the far one linked", [&] {
             a->relationshipBox.reset();
             b->relationshipBox.reset();
             far->relationshipBox = a;
         }, false, false},
        {"lane 0 alone", [&] { a->relationshipBox = far; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        level->CheckAndUpdateTapAreaButtonGroup();  // as the level does each frame in play
        EXPECT_EQ(groups->groupButtonLeft->activeSelf(), c.left);
        EXPECT_EQ(groups->groupButtonRight->activeSelf(), c.right);
    }
}
