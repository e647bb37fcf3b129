#pragma once
// A test of the real scenes: the game's constants at their defaults, the
// replay notice not yet shown, and every scene registered.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class GameSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        PlayerCounters::replayScreenShown = false;
        const std::vector<std::string> before = engine::SceneManager::Names();
        scenes::RegisterAll();
        for (const std::string& name : engine::SceneManager::Names())
            if (std::find(before.begin(), before.end(), name) == before.end()) registered_.push_back(name);
    }
    // The game's scenes go with the test, so a later test in the same process starts without them.
    void TearDown() override {
        for (const std::string& name : registered_) engine::SceneManager::Unregister(name);
        registered_.clear();
        EngineTest::TearDown();
    }

private:
    std::vector<std::string> registered_;
};

}  // namespace testing_support
