/*
 * Drives the loading scene against real files in a temporary folder and watches the outcome
 * through the header text, the asset registry, the log and the active scene name. The fixture
 * writes the pictures, and Make wires a registry, a header and the transition together. The tests
 * then step the world until the next scene opens or the error state is reached. The registry lists
 * are the input and its SpriteAssets the result, so a test can swap the lists and retry on the
 * same objects.
 */
#include "ui/kit/loading_scene_transition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kPicture = std::string(BEATDUEL_TEST_SOURCES) + "/../tools/dev_backend/data/pictures/home-banner-icon.png";

// The raw pointers registry_ and header_ are filled by Make, so they are null until a test calls
// it.
class LoadingSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An empty builder is enough, since the tests look only at the active scene's name.
        engine::SceneManager::Register("Next", [] {});
        // Two bundles of pictures (three in all) and two loose pictures.
        const std::string picture = testing_support::ReadFile(kPicture);
        // The five files hold the same bytes, so only their names and folders tell them apart in
        // the results.
        for (const char* f : {"packA/a1.png", "packA/a2.png", "packB/b1.png", "loose1.png", "loose2.png"})
            testing_support::WriteFile(content_.File(f), picture);
        // Sits inside packA, so a loader that took every file in a bundle would end with six
        // sprites instead of five.
        testing_support::WriteFile(content_.File("packA/notes.txt"), "not a picture");
    }

    LoadingSceneTransition* Make(std::vector<std::string> packs, std::vector<std::string> loose) {
        // The batch stays open until return, by which time the lists, the content root and the
        // references are all set.
        engine::AwakeBatch batch;
        registry_ = engine::Object::Create("Registry")->AddComponent<GameAssetManager>();
        registry_->installtimeAssetPackNameList = std::move(packs);
        registry_->discreteAssetNameList = std::move(loose);
        engine::Object* root = engine::Object::Create("Loading");
        header_ = root->AddComponent<engine::Text>();
        auto* loading = root->AddComponent<LoadingSceneTransition>();
        loading->contentRoot = content_.path();
        loading->sceneToLoad = "Next";
        loading->headerText = header_;
        loading->gameAssetManager = registry_;
        return loading;
    }

    testing_support::TempDir content_;
    GameAssetManager* registry_ = nullptr;
    engine::Text* header_ = nullptr;
};

TEST_F(LoadingSceneTest, LoadsBundlesThenPicturesLooseFirstShowingProgressThenOpensTheNextScene) {
    engine::LogCapture log;
    Make({"packA", "packB"}, {"loose1.png", "loose2.png"});
    EXPECT_EQ(header_->text, "Loading AssetBundles");
    std::vector<std::string> headers{header_->text};
    engine::Handle<engine::Text> header = header_;  // goes with the scene
    ASSERT_TRUE(StepUntil([&] {
        // Runs on each check and records a header only when it differs from the last one. The
        // handle gives null once the text is gone, which the test on t allows for.
        if (const engine::Text* t = header.get(); t && headers.back() != t->text) headers.push_back(t->text);
        return engine::SceneManager::ActiveSceneName() == "Next";
    }, 30));
    // "Loading complete" is up only in the frame the next scene is opened.
    EXPECT_EQ(headers, (std::vector<std::string>{"Loading AssetBundles", "Loading assets"}));
    EXPECT_EQ(registry_->AssetBundles.size(), 2u);
    EXPECT_EQ(registry_->SpriteAssets.size(), 5u);
    std::vector<std::string> order, progress;
    for (const auto& e : log.Entries()) {
        if (e.text.rfind("Finished ", 0) == 0) order.push_back(e.text);
        if (e.text.find("Progress: ") != std::string::npos) progress.push_back(e.text);
    }
    // The loose pictures come before those of the bundles, although the header announces the
    // bundles first: opening a bundle and loading its pictures are separate stages.
    EXPECT_EQ(order, (std::vector<std::string>{"Finished discrete load of loose1.png", "Finished discrete load of loose2.png",
                                               "Finished load of a1.png", "Finished load of a2.png",
                                               "Finished load of b1.png"}));
    // One bundle of two is open, 1 / 2 = 0.5. The last line counts pictures instead: 2 loose + 2
    // from packA + 1 from packB = 5 of 5.
    EXPECT_EQ(progress.front(), "AssetBundleLoad Progress: 1 2 0.5");
    EXPECT_EQ(progress.back(), "Asset Load Progress: 5 5 1");
}

// With both lists empty there is no first item to finish, so the move to the next scene can't
// depend on one.
TEST_F(LoadingSceneTest, NothingToLoadStillMovesOn) {
    Make({}, {});
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Next"; }, 10));
}

TEST_F(LoadingSceneTest, AMissingBundleOrPictureEndsOnTheErrorAndRetryStartsOver) {
    // One good bundle is mixed with three bad entries: a folder and a file that were not written,
    // and a path that climbs out of the content root.
    LoadingSceneTransition* loading = Make({"packA", "nowhere"}, {"missing.png", "../loose1.png"});
    ASSERT_TRUE(StepUntil([&] { return loading->state == LoadingState::LOADING_ERROR; }, 30));
    EXPECT_EQ(header_->text, "Error loading assets");
    EXPECT_EQ(registry_->SpriteAssets.size(), 2u);  // packA's pictures still came
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Next");
    // The lists are replaced before Retry, so reaching "Next" shows that the second run reads them
    // afresh and leaves the error state.
    registry_->installtimeAssetPackNameList = {"packB"};
    registry_->discreteAssetNameList = {"loose1.png"};
    loading->Retry();
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Next"; }, 30));
}

// With the store's packs nothing is loaded here.
TEST_F(LoadingSceneTest, WithAssetPacksItStaysOnTheFirstHeader) {
    {
        // This outer batch outlasts the one inside Make, so usingAssetPacks is set before the
        // batching ends.
        engine::AwakeBatch batch;
        Make({"packA"}, {"loose1.png"})->usingAssetPacks = true;
    }
    Step(20);
    EXPECT_EQ(header_->text, "Loading AssetBundles");
    EXPECT_TRUE(registry_->SpriteAssets.empty());
}

}  // namespace
