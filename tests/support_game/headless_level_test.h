#pragma once
// A test that plays real levels as a headless run does: nobody at the keys, so
// story boxes move on by themselves, and house ads that close on their own
// after a second.
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/game_scene_test.h"
#include "ui/kit/dialog.h"

namespace testing_support {

class HeadlessLevelTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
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
