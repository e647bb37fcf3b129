/*
 * Runs the loading scene as a state machine in which entering a state starts its work and the end
 * of that work enters the next. LoadBundles registers folders, QueueDiscreteAssets and
 * StartLoadingAssets fill assetQueue, and LoadAssets drains it into the registry. Both tasks yield
 * a frame before each item, so the header and bar can update. Failures are only noted in failed_,
 * which decides at the very end between the error state and the next scene.
 */
#include "ui/kit/loading_scene_transition.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/progress_bar.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    // A file that cannot be opened gives nullopt, while an empty file gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// A name from the registry becomes a path under the content root only when it is a plain relative one.
std::string LoadingSceneTransition::ContentPath(const std::string& name) const {
    // Refusal is an empty string, which both loading tasks count as a failed item. The ".." test
    // matches anywhere, so a name like "a..b" is refused too.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
    return (contentRoot.empty() ? engine::Application::assetsPath() : contentRoot) + "/" + name;
}

void LoadingSceneTransition::OnEnable() {
    // The component loads once; enabling it again does not restart the sequence.
    if (started_) return;
    started_ = true;
    assetQueue.clear();
    SetState(LoadingState::LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::SetHeader(const char* text) {
    if (engine::Text* t = headerText.get()) t->text = text;
}

void LoadingSceneTransition::SetState(LoadingState newState) {
    if (newState == state) return;
    // Assigned before the switch because some cases call SetState again from inside:
    // LOADING_DISCRETE moves on to LOADING_ASSETS before this call returns.
    state = newState;
    GameAssetManager* registry = gameAssetManager.get();
    switch (state) {
        case LoadingState::LOADING_STARTUP:
            break;
        case LoadingState::LOADING_ASSETBUNDLES: {
            SetHeader("Loading AssetBundles");
            // With asset packs no task starts, so the state stays here until a caller changes it.
            if (usingAssetPacks) break;
            const std::vector<std::string> names = registry ? registry->GetAssetBundleNameList() : std::vector<std::string>{};
            loadedCount = 0;
            totalCount = static_cast<int>(names.size());
            StartTask(LoadBundles({names.begin(), names.end()}));
            break;
        }
        case LoadingState::LOADING_DISCRETE:
            QueueDiscreteAssets();
            break;
        case LoadingState::LOADING_ASSETS:
            SetHeader("Loading assets");
            StartLoadingAssets();
            break;
        case LoadingState::LOADING_COMPLETE:
            SetHeader("Loading complete");
            LoadNextScene();
            break;
        case LoadingState::LOADING_ERROR:
            SetHeader("Error loading assets");
            if (ProgressBar* bar = progressBar.get()) bar->SetPercentComplete(0);
            break;
    }
}

void LoadingSceneTransition::Progress(const char* what) {
    // 3 of 4 gives 0.75; a total of zero counts as full and avoids the division.
    const float fraction = totalCount > 0 ? static_cast<float>(loadedCount) / static_cast<float>(totalCount) : 1.0f;
    if (ProgressBar* bar = progressBar.get()) bar->SetPercentComplete(fraction);
    char line[96];
    std::snprintf(line, sizeof line, "%s Progress: %d %d %g", what, loadedCount, totalCount, fraction);
    engine::Log::Info(line);
}

// The names come by value because the task outlives the call that starts it and empties the list
// as it goes.
engine::Task LoadingSceneTransition::LoadBundles(std::deque<std::string> names) {
    GameAssetManager* registry = gameAssetManager.get();
    while (!names.empty()) {
        const std::string name = names.front();
        names.pop_front();
        co_await engine::NextFrame();
        const std::string folder = ContentPath(name);
        std::error_code ec;
        if (folder.empty() || !fs::is_directory(folder, ec)) {
            engine::Log::Error("Could not load asset bundle: " + name);
            failed_ = true;
        } else if (registry) {
            engine::Log::Info("Loaded asset bundle: " + name);
            // The registry key is the last path component, so "packs/forest" is registered as
            // "forest", while the record keeps the full name and the absolute folder.
            registry->AddAssetBundle(fs::path(name).filename().string(),
                                     std::make_shared<AssetBundle>(AssetBundle{name, fs::absolute(folder).string()}));
        }
        ++loadedCount;  // a failure counts too, so the scene moves on
        Progress("AssetBundleLoad");
    }
    engine::Log::Info("All asset bundles loaded");
    // Reached with an empty name list as well, and after failures, so the pictures are still
    // attempted.
    SetState(LoadingState::LOADING_DISCRETE);
}

void LoadingSceneTransition::QueueDiscreteAssets() {
    if (GameAssetManager* registry = gameAssetManager.get())
        for (const std::string& name : registry->GetDiscreteAssetNameList()) assetQueue.push_back({name, {}, nullptr, 0, 0});
    SetState(LoadingState::LOADING_ASSETS);
}

void LoadingSceneTransition::StartLoadingAssets() {
    // The counters start again for the pictures, since the bundle phase used them for bundles. The
    // total is taken once the queue holds both kinds: 3 loose pictures and two bundles of 4 make
    // 11.
    loadedCount = totalCount = 0;
    if (GameAssetManager* registry = gameAssetManager.get()) {
        for (const auto& [bundleName, bundle] : registry->AssetBundles) {
            std::error_code ec;
            std::vector<std::string> names;
            // With the error code, a folder that cannot be opened yields no entries instead of
            // throwing. The extension test is case-sensitive, so ".PNG" files are passed over.
            for (const auto& entry : fs::directory_iterator(bundle->folder, ec))
                if (entry.is_regular_file() && entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
            // Directory iteration has no specified order; sorting makes the load order repeatable.
            std::sort(names.begin(), names.end());
            for (const std::string& asset : names) {
                engine::Log::Info("Loading " + asset + " from bundle " + bundleName);
                assetQueue.push_back({asset, {}, bundle, 0, 0});
            }
        }
    }
    totalCount = static_cast<int>(assetQueue.size());
    StartTask(LoadAssets());
}

engine::Task LoadingSceneTransition::LoadAssets() {
    GameAssetManager* registry = gameAssetManager.get();
    while (!assetQueue.empty()) {
        // The record is moved out before the yield, and its shared pointer keeps the bundle alive
        // until the picture is done.
        AssetBundleLoadRecord record = std::move(assetQueue.front());
        assetQueue.pop_front();
        co_await engine::NextFrame();
        const std::string path = record.assetBundle ? record.assetBundle->folder + "/" + record.assetName
                                                    : ContentPath(record.assetName);
        // A refused path, an unreadable file and a null sprite all end in the same error branch
        // below.
        const auto bytes = path.empty() ? std::nullopt : ReadBytes(path);
        engine::SpritePtr sprite = bytes ? GameAssetManager::GenerateSpriteFromRawImage(*bytes) : nullptr;
        if (sprite && registry) {
            engine::Log::Info((record.assetBundle ? "Finished load of " : "Finished discrete load of ") + record.assetName);
            registry->AddSpriteAsset(record.assetName, sprite);
        } else {
            engine::Log::Error("Could not load asset: " + record.assetName);
            failed_ = true;
        }
        ++loadedCount;
        Progress("Asset Load");
    }
    engine::Log::Info("All assets loaded");
    SetState(failed_ ? LoadingState::LOADING_ERROR : LoadingState::LOADING_COMPLETE);
}

void LoadingSceneTransition::LoadNextScene() {
    // An empty sceneToLoad leaves this scene up in its complete state.
    if (!sceneToLoad.empty()) engine::SceneManager::LoadScene(sceneToLoad);
}

void LoadingSceneTransition::Retry() {
    // Accepted in the error state alone, when both tasks have finished their queues, so a retry
    // cannot start a second run beside a live one.
    if (state != LoadingState::LOADING_ERROR) return;
    // Left set, the flag would send even a faultless second run to the error state.
    failed_ = false;
    assetQueue.clear();
    state = LoadingState::LOADING_STARTUP;
    SetState(LoadingState::LOADING_ASSETBUNDLES);
}
