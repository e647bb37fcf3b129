/*
 * Fetches one asset pack at a time and builds stage templates from its files on demand. LoadPack
 * drops the old pack and starts LoadPackTask, which polls the request frame by frame until it
 * succeeds, fails or times out. Only success sets loadedPack_, and LoadMap depends on it to find
 * the folder.
 */
#include "foundation/session/asset_delivery_download.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "foundation/content_source.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/song.h"

std::string AssetDeliveryDownload::StatusText(float progress) {
    // Rounding down keeps 100% for a finished download: 0.999 gives 9990 and shows 99%. The clamp
    // holds progress outside 0..1 to 0% or 100%.
    const int basisPoints = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 10000.0f));
    return "Downloading data..." + std::to_string(basisPoints / 100) + "%";
}

std::string AssetDeliveryDownload::LoadedPackFolder() const {
    if (loadedPack_.empty()) return {};
    return engine::AssetPackDelivery::Get().PackFolder(loadedPack_);
}

void AssetDeliveryDownload::LoadPack(const Song& song, std::function<void()> successCallback,
                                     std::function<void()> failCallback) {
    // Reset before the task starts, so a caller polling isDone does not take the previous load's
    // result for this one.
    isDone = false;
    weekId.clear();
    UnloadPack();
    // One load at a time: a new one replaces one still running.
    if (task_.IsRunning()) StopTask(task_);
    task_ = StartTask(LoadPackTask(song.weekId, std::move(successCallback), std::move(failCallback)));
}

engine::Task AssetDeliveryDownload::LoadPackTask(std::string packName, std::function<void()> success,
                                                 std::function<void()> fail) {
    engine::AssetPackRequestPtr request = engine::AssetPackDelivery::Get().Fetch(packName);
    float waited = 0;
    auto nextFrame = [&waited] {
        waited += engine::Time::unscaledDeltaTime();
        return engine::NextFrame();
    };
    for (;;) {
        if (request->isDone) {
            isDone = true;
            if (request->failed) {
                engine::Log::Error("Couldn't load pack " + packName + " : " + request->error);
                if (fail) fail();
                co_return;
            }
            // The pack is recorded before the callback runs, so success can call LoadMap straight
            // away.
            loadedPack_ = packName;
            weekId = packName;
            if (success) success();
            engine::Log::Info("All asset packs loaded");
            co_return;
        }
        statusText = StatusText(request->progress);
        // The store asks again for as long as the pack still waits for Wi-Fi.
        // Each asking takes a frame at least, and the time-out counts the time
        // the player spends on it: a player who keeps saying no is let go.
        while (request->waitingForWifi && !request->isDone && waited < kTimeoutSeconds) {
            engine::CellularConfirmationPtr asked = engine::AssetPackDelivery::Get().ShowCellularDataConfirmation();
            do {
                co_await nextFrame();
            } while (asked && !asked->isDone && waited < kTimeoutSeconds);
            // Reached with the question still open only when the time ran out, so the question is
            // withdrawn along with the load.
            if (asked && !asked->isDone) asked->withdrawn = true;
        }
        if (waited >= kTimeoutSeconds) {
            isDone = true;
            engine::Log::Error("Couldn't load pack " + packName + " : no answer after " +
                               std::to_string(static_cast<int>(kTimeoutSeconds)) + " seconds");
            if (fail) fail();
            co_return;
        }
        co_await nextFrame();
    }
}

void AssetDeliveryDownload::UnloadPack() {
    // LoadMap marks templates to survive scene changes, so they have to be destroyed here. A
    // handle is empty if its object is already gone.
    for (auto& [name, map] : maps_)
        if (engine::Object* o = map.get()) engine::World::Destroy(o);
    maps_.clear();
    loadedPack_.clear();
}

engine::Object* AssetDeliveryDownload::LoadMap(const std::string& name) {
    if (!HasLoadedMap() || !engine::Resources::IsValidId(name)) return nullptr;
    // An entry whose object has been destroyed does not count as a hit; the template is built
    // again and replaces it.
    if (auto it = maps_.find(name); it != maps_.end() && it->second) return it->second.get();
    const std::string folder = LoadedPackFolder();
    // Only the pack's own stages: the build's are not in it.
    std::error_code ec;
    // The error_code form reports a file system problem as false instead of throwing.
    if (folder.empty() || !std::filesystem::is_regular_file(folder + "/" + MapDataLoader::kFolder + name + ".json", ec))
        return nullptr;
    const ContentSource pack = ContentSource::Pack(folder);
    MapData* map = MapDataLoader::Build(name, pack);
    if (!map) return nullptr;
    map->object()->DontDestroyOnLoad();
    maps_[name] = map->object();
    return map->object();
}
