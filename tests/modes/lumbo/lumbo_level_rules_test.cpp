// The ball-hop level's own rules: landing grades, where the camera goes as
// records come due, the star HUD and the platforms' fail flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/quad_renderer3d.h"
#include "modes/lumbo/lumbo_game_controller.h"
#include "modes/lumbo/lumbo_game_manager.h"
#include "modes/lumbo/lumbo_game_ui.h"
#include "modes/lumbo/lumbo_platform.h"
#include "tests/support/engine_fixture.h"

using namespace Lumbo;

namespace {

// Each limit is tried from both sides: 0.6 still earns PERFECT with 4 points while 0.61 drops to
// GOOD with 3, and the same goes for 0.8 and 1.2. Beyond 1.2 there is no further grade, so even 50
// gives BAD and 1 point.
TEST(LumboLandingGrade, DistanceBoundariesBelongToTheBetterGrade) {
    const struct {
        float distance;
        TouchedState state;
        int points;
    } cases[] = {
        {0.0f, TouchedState::PERFECT, 4}, {0.6f, TouchedState::PERFECT, 4}, {0.61f, TouchedState::GOOD, 3},
        {0.8f, TouchedState::GOOD, 3},    {0.81f, TouchedState::COOL, 2},   {1.2f, TouchedState::COOL, 2},
        {1.21f, TouchedState::BAD, 1},    {50.0f, TouchedState::BAD, 1},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a Judge that left points untouched would
        // fail.
        int points = -1;
        EXPECT_EQ(LumboGameManager::Judge(c.distance, points), c.state) << c.distance;
        EXPECT_EQ(points, c.points) << c.distance;
    }
}

// Three records in a chain: a, b, c; sides given per case (true: the player's).
struct Chain {
    LumboNoteRecord a, b, c;
    Chain(bool sa, bool sb, bool sc) {
        a.isMustHit = sa;
        b.isMustHit = sb;
        c.isMustHit = sc;
        // The links are addresses of this chain's own members, so a copied chain would still point
        // into the one it was copied from.
        a.next = &b;
        b.previous = &a;
        b.next = &c;
        c.previous = &b;
    }
};

TEST(LumboFocus, TheCameraFollowsTheTurnNoFasterThanTheMinimumGap) {
    constexpr float kLong = 5, kShort = 0.2f;
    const struct {
        const char* what;
        bool sa, sb, sc;
        int which;  // 0 a, 1 b
        bool focusedOnPlayer;
        float since;
        std::optional<bool> expected;
    } cases[] = {
        {"the first record shows who sings next", true, false, false, 0, true, kShort, false},
        {"the next turn goes to the player", false, false, true, 1, false, kLong, true},
        {"a turn change too soon waits", false, false, true, 1, false, kShort, std::nullopt},
        {"the camera catches up with the side singing", true, true, true, 1, false, kLong, true},
        {"already there: nothing moves", true, true, true, 1, true, kLong, std::nullopt},
        {"catching up waits for the gap too", false, false, false, 1, true, kShort, std::nullopt},
    };
    for (const auto& c : cases) {
        Chain chain(c.sa, c.sb, c.sc);
        const LumboNoteRecord& r = c.which == 0 ? chain.a : chain.b;
        // An empty result means the camera stays put, which is different from false, a move to the
        // opponent. For the second case, record b is the opponent's and c the player's, so with a
        // gap of 5 the answer is true; at 0.2 the same chain gives an empty one.
        EXPECT_EQ(LumboGameController::FocusTarget(r, true, c.focusedOnPlayer, c.since), c.expected) << c.what;
    }
    // A lone record focuses its own side, and mirrored sides follow isMustHit.
    LumboNoteRecord lone;
    lone.isMustHit = false;
    EXPECT_EQ(LumboGameController::FocusTarget(lone, true, true, 0), false);
    // The second argument says which isMustHit value is the player's side. Here both are false, so
    // they agree and the target is the player. The gap of 0 holds back neither of these two calls.
    EXPECT_EQ(LumboGameController::FocusTarget(lone, false, false, 0), true);
}

class LumboViewTest : public testing_support::EngineTest {};

// A pop starts a star at scale 0 and grows it to 1. Counts 0 and 4 skip that: the first hides all
// three stars, the second shows them at full size at once. With 2, the star at index 1 is the
// newest, so it alone is checked for the pop.
TEST_F(LumboViewTest, StarsPopOnlyForOneToThree) {
    auto* hud = engine::Object::Create("Hud")->AddComponent<Lumbo::GameUI>();
    engine::Object* stars[3];
    for (int i = 0; i < 3; ++i) stars[i] = engine::Object::Create("Star" + std::to_string(i), hud->object());
    hud->star1 = stars[0];
    hud->star2 = stars[1];
    hud->star3 = stars[2];
    hud->UpdateStarUI(0);
    for (engine::Object* s : stars) EXPECT_FALSE(s->activeSelf());
    hud->UpdateStarUI(4);
    for (engine::Object* s : stars) {
        EXPECT_TRUE(s->activeSelf());
        EXPECT_FLOAT_EQ(s->transform().localScale().x, 1) << "no pop beyond three";
    }
    hud->UpdateStarUI(2);
    EXPECT_FALSE(stars[2]->activeSelf());
    EXPECT_FLOAT_EQ(stars[1]->transform().localScale().x, 0) << "the newest star pops from nothing";
    Step(60);
    EXPECT_FLOAT_EQ(stars[1]->transform().localScale().x, 1);
}

TEST_F(LumboViewTest, TheFailFlashBlinksThreeTimesAndAResetClearsIt) {
    engine::Object* o = engine::Object::Create("Back");
    auto* plate = o->AddComponent<Platform>();
    auto* mesh = engine::Object::Create("Mesh", o)->AddComponent<engine::QuadRenderer3D>();
    mesh->color.a = 0;
    plate->meshRenderer = mesh;
    plate->PlayFailEff();
    float highest = 0;
    int rises = 0;
    bool wasLow = true;
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = std::max(highest, mesh->color.a);
        // Tested before wasLow is updated, so it compares this step's alpha with the state left by
        // the earlier ones.
        if (wasLow && mesh->color.a > 0.9f) ++rises;
        // Between 0.1 and 0.9 the earlier state is kept, so one blink cannot count twice: alphas
        // of 0.05, 0.5, 0.95 and 0.92 make a single rise.
        wasLow = mesh->color.a < 0.1f ? true : (mesh->color.a > 0.9f ? false : wasLow);
    }
    EXPECT_EQ(rises, 3);
    EXPECT_FLOAT_EQ(mesh->color.a, 0);
    plate->PlayFailEff();
    // The flash must be visibly under way before the reset, or the zero checked after it would
    // prove nothing.
    Step(4);
    EXPECT_GT(mesh->color.a, 0);
    plate->Reset();
    EXPECT_FLOAT_EQ(mesh->color.a, 0);
    Step(10);
    EXPECT_FLOAT_EQ(mesh->color.a, 0) << "a reset stops the flash";
}

}  // namespace
