// The ball-hop video player where no video can play: it tries a few times,
// then tells its listeners once, and never starts playing.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "modes/lumbo/lumbo_video_site.h"
#include "tests/support/engine_fixture.h"

namespace {

class LumboVideoSiteTest : public testing_support::EngineTest {};

TEST_F(LumboVideoSiteTest, AVideoThatCannotPlayIsRetriedThenReportedOnce) {
    engine::Object* o = engine::Object::Create("Video");
    auto* clock = o->AddComponent<Lumbo::VideoSiteController>();
    auto* player = o->AddComponent<Lumbo::MyVideoSitePlayer>();
    clock->player = player;
    player->autoPlayAfterLoaded = true;
    int errors = 0;
    player->OnVideoSiteLoadedError.AddListener([&errors] { ++errors; });
    player->LoadVideoSiteVideo(clock, "watch?v=hop");
    ASSERT_FALSE(player->videoAvailable()) << "this machine has no video-site player";
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(player->retryCount, Lumbo::MyVideoSitePlayer::kMaxRetries);
    EXPECT_EQ(player->owner.get(), clock);
    EXPECT_EQ(clock->videoAddress, "watch?v=hop");
    EXPECT_FALSE(player->isShowingVideo());
    // A new address starts its retries afresh.
    player->LoadVideoSiteVideo(clock, "watch?v=two");
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(player->retryCount, Lumbo::MyVideoSitePlayer::kMaxRetries);
}

}  // namespace
