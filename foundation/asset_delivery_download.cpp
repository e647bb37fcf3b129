/*
 * Fetches one asset pack at a time in a coroutine and shows its state in plain fields. LoadPack
 * resets those and starts LoadPackTask, which watches the request until it ends or the time limit
 * passes. Just on success is loadedPack_ set, so LoadedPackFolder is empty before, during and
 * after a failed load.
 */
#include "foundation/asset_delivery_download.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "music/song.h"

std::string AssetDeliveryDownload::StatusText(float progress) {
    // Counts hundredths of a percent, then cuts instead of rounding: 0.999 shows as "99%", and
    // 100% appears only at full progress.
    const int basisPoints = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 10000.0f));
    return "Downloading data..." + std::to_string(basisPoints / 100) + "%";
}

std::string AssetDeliveryDownload::LoadedPackFolder() const {
    if (loadedPack_.empty()) return {};
    return engine::AssetPackDelivery::Get().PackFolder(loadedPack_);
}

void AssetDeliveryDownload::LoadPack(const Song& song, std::function<void()> successCallback,
                                     std::function<void()> failCallback) {
    isDone = false;
    weekId.clear();
    loadedPack_.clear();
    // One load at a time: a new one replaces one still running.
    if (task_.IsRunning()) StopTask(task_);
    task_ = StartTask(LoadPackTask(song.weekId, std::move(successCallback), std::move(failCallback)));
}

engine::Task AssetDeliveryDownload::LoadPackTask(std::string packName, std::function<void()> success,
                                                 std::function<void()> fail) {
    engine::AssetPackRequestPtr request = engine::AssetPackDelivery::Get().Fetch(packName);
    float waited = 0;
    for (;;) {
        // Tested before the time limit, so an answer that arrives in the last frame still counts.
        if (request->isDone) {
            isDone = true;
            if (request->failed) {
                engine::Log::Error("Couldn't load pack " + packName + " : " + request->error);
                if (fail) fail();
                co_return;
            }
            loadedPack_ = packName;
            weekId = packName;
            if (success) success();
            engine::Log::Info("All asset packs loaded");
            co_return;
        }
        statusText = StatusText(request->progress);
        if (waited >= kTimeoutSeconds) {
            isDone = true;
            engine::Log::Error("Couldn't load pack " + packName + " : no answer after " +
                               std::to_string(static_cast<int>(kTimeoutSeconds)) + " seconds");
            if (fail) fail();
            co_return;
        }
        co_await engine::NextFrame();
        // Unscaled time lets the limit run out even while game time is slowed or stopped.
        waited += engine::Time::unscaledDeltaTime();
    }
}
