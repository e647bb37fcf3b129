#pragma once
// Level files on disk: the fixture's data folder and an assets folder of the test's own.
#include <cstdlib>
#include <string>

#include "foundation/game_constants.h"
#include "tests/support/engine_fixture.h"

class LevelFileFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        setenv("BEATDUEL_ASSETS", assets_.path().c_str(), 1);
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
    }
    void TearDown() override {
        EngineTest::TearDown();
        unsetenv("BEATDUEL_ASSETS");
    }

    void WriteAsset(const std::string& rel, const std::string& text) {
        testing_support::WriteFile(assets_.File(rel), text);
    }
    void WriteData(const std::string& rel, const std::string& text) {
        testing_support::WriteFile(data_.File(rel), text);
    }

    testing_support::TempDir assets_;
};
