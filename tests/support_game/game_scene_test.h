#pragma once
// A test of the real scenes: the game's constants at their defaults, the
// replay notice not yet shown, and every scene registered.
#include "foundation/game_constants.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"
#include "ui/player_counters.h"

namespace testing_support {

class GameSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        PlayerCounters::replayScreenShown = false;
        scenes::RegisterAll();
    }
};

}  // namespace testing_support
