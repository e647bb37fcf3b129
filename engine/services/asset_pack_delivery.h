#pragma once
// Content delivered after install, in named packs, behind a small interface
// so an app store's asset packs can replace our stand-in.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/cellular_data_dialog.h"

namespace engine {

// An install in the making; `co_await Await(request)` waits for it.
struct AssetPackRequest {
    std::string name;
    float progress = 0;  // 0..1
    std::string status;  // a line for the player
    bool isDone = false;
    // The store holds the download until there is Wi-Fi, unless the player
    // allows mobile data (ShowCellularDataConfirmation).
    bool waitingForWifi = false;
    bool failed = false;
    std::string error;
    // Called once when done, on the main thread.
    std::function<void(const AssetPackRequest&)> completed;
};
using AssetPackRequestPtr = std::shared_ptr<AssetPackRequest>;

class AssetPackDelivery {
public:
    virtual ~AssetPackDelivery() = default;

    // Installs the pack unless it is there already; asking again while it
    // installs gives the same request. The answer comes in a later update.
    virtual AssetPackRequestPtr Fetch(const std::string& name) = 0;
    virtual bool IsInstalled(std::string_view name) const = 0;
    // Sorted by name.
    virtual std::vector<std::string> InstalledPacks() const = 0;
    // The folder holding an installed pack's files; empty when it is not installed.
    virtual std::string PackFolder(std::string_view name) const = 0;
    virtual bool Remove(std::string_view name) = 0;
    // Per frame on the main thread.
    virtual void Update() {}

    // Asks the player whether the downloads waiting for Wi-Fi may use mobile
    // data; a yes lets them go. A delivery without the question says no at once.
    virtual CellularConfirmationPtr ShowCellularDataConfirmation();
    // What the delivery puts over the game (overlay pass) and the input it takes.
    virtual void Draw() {}
    virtual void HandleEvent(const SDL_Event&) {}

    // Where the stand-in finds packs, under the assets folder.
    static constexpr const char* kDefaultPackFolder = "packs";

    // The delivery in use: our stand-in (installing from kDefaultPackFolder)
    // unless a real one was set. With BEATDUEL_MOBILE_DATA=1 in the
    // environment the stand-in plays a device on mobile data: its downloads
    // wait for Wi-Fi until the player allows mobile data.
    static AssetPackDelivery& Get();
    // Null goes back to the stand-in on next use.
    static void Set(std::unique_ptr<AssetPackDelivery> delivery);
    static AssetPackDelivery* Current();
};

}  // namespace engine
