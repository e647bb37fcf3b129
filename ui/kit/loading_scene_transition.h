#pragma once
// The stand-alone loading scene: registers every content bundle the asset
// registry names (a folder of the content root), then loads every picture,
// the loose ones first and the bundles' after, into the registry as sprites,
// one a frame, with a header and a progress bar; then opens the next scene.
// A bundle or picture that fails counts as done, so the scene never hangs;
// it ends on "Error loading assets" with the bar at 0, and Retry starts over.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"
#include "foundation/game_asset_manager.h"

namespace engine {
class Text;
}
class ProgressBar;

enum class LoadingState { LOADING_STARTUP, LOADING_ASSETBUNDLES, LOADING_DISCRETE, LOADING_ASSETS, LOADING_COMPLETE,
                          LOADING_ERROR };

struct AssetBundleLoadRecord {
    std::string assetName;
    std::string filePath;
    std::shared_ptr<const AssetBundle> assetBundle;
    int64_t size = 0;
    int64_t offset = 0;
};

class LoadingSceneTransition : public engine::Component {
public:
    // Packs come from the store instead: nothing to load here.
    bool usingAssetPacks = false;
    std::string sceneToLoad;
    // Where bundles and loose pictures are; the content folder when empty.
    std::string contentRoot;
    engine::Handle<engine::Text> headerText;
    engine::Handle<ProgressBar> progressBar;
    engine::Handle<GameAssetManager> gameAssetManager;

    LoadingState state = LoadingState::LOADING_STARTUP;
    int totalCount = 0, loadedCount = 0;
    std::deque<AssetBundleLoadRecord> assetQueue;

    void SetState(LoadingState newState);
    void LoadNextScene();
    // From the error state: start over.
    void Retry();

    void OnEnable() override;

private:
    engine::Task LoadBundles(std::deque<std::string> names);
    engine::Task LoadAssets();
    void QueueDiscreteAssets();
    void StartLoadingAssets();
    void Progress(const char* what);
    void SetHeader(const char* text);
    std::string ContentPath(const std::string& name) const;
    bool failed_ = false;
    bool started_ = false;
};
