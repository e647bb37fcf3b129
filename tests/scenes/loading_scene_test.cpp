// The loading scene in the game: the registry's loose pictures from the content folder, the bar
// filling as they come, then the home screen.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "foundation/game_asset_manager.h"
#include "foundation/progress_bar.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

class LoadingSceneFlowTest : public SceneFlowTest {};

TEST_F(LoadingSceneFlowTest, ThePicturesComeIntoTheRegistryThenHomeOpens) {
    auto* registry = engine::Object::Create("GameAssetManager")->AddComponent<GameAssetManager>();
    registry->discreteAssetNameList = {"chars/marina.png", "chars/otto.png"};
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Loading"));
    auto* bar = engine::World::FindObjectOfType<ProgressBar>();
    ASSERT_NE(bar, nullptr);
    float seen = 0;
    engine::Handle<ProgressBar> barHandle = bar;
    ASSERT_TRUE(StepUntil([&] {
        if (ProgressBar* b = barHandle.get()) seen = std::max(seen, b->PercentComplete());
        return engine::SceneManager::ActiveSceneName() == SceneController::SCENE_HOME;
    }, 120));
    EXPECT_GT(seen, 0.4f);
    EXPECT_EQ(registry->SpriteAssets.size(), 2u);
}

}  // namespace
