#pragma once
// A real level in its scene as a headless run has it: story boxes move on by
// themselves and the house ads close after a second.
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "ui/kit/dialog.h"

namespace testing_support {

class LevelSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Nobody is at the keys: the week's story boxes move on by themselves, as in a headless run.
        Dialog::advanceByItself = true;
        engine::HouseAdNetwork::Settings ads;
        ads.adSeconds = 1;
        ads.closesItself = true;
        StartHouseAds(ads);
    }
    void TearDown() override {
        Dialog::advanceByItself = false;
        GameSceneTest::TearDown();
    }
};

}  // namespace testing_support
