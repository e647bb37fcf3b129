/*
 * Keeps one process-wide delivery in a function-local slot that Get, Set and Current all go
 * through. The slot's factory builds a PackInstaller over the default pack folder.
 */
#include "engine/services/asset_pack_delivery.h"

#include <cstdlib>
#include <cstring>

#include "engine/services/pack_installer.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<AssetPackDelivery>& Slot() {
    // The stand-in installs the packs that ship in the assets' "packs" folder.
    static ServiceSlot<AssetPackDelivery> slot([] {
        PackInstaller::Settings settings;
        settings.packFolder = AssetPackDelivery::kDefaultPackFolder;
        const char* mobile = std::getenv("BEATDUEL_MOBILE_DATA");
        // An unset variable gives null, so that is tested before strcmp reads it; only the exact
        // text "1" turns this on.
        settings.onMobileData = mobile && std::strcmp(mobile, "1") == 0;
        return std::make_unique<PackInstaller>(settings);
    });
    return slot;
}
}  // namespace

CellularConfirmationPtr AssetPackDelivery::ShowCellularDataConfirmation() {
    auto answer = std::make_shared<CellularConfirmation>();
    // Done at once with approved still false, so a polling caller reads a no without waiting for
    // an update.
    answer->isDone = true;
    return answer;
}

AssetPackDelivery& AssetPackDelivery::Get() { return Slot().Get(); }
void AssetPackDelivery::Set(std::unique_ptr<AssetPackDelivery> delivery) { Slot().Set(std::move(delivery)); }
AssetPackDelivery* AssetPackDelivery::Current() { return Slot().Peek(); }

}  // namespace engine
