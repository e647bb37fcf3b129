#include "engine/services/asset_pack_delivery.h"

#include "engine/services/pack_installer.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<AssetPackDelivery>& Slot() {
    // The stand-in installs the packs that ship in the assets' "packs" folder.
    static ServiceSlot<AssetPackDelivery> slot([] {
        PackInstaller::Settings settings;
        settings.packFolder = AssetPackDelivery::kDefaultPackFolder;
        return std::make_unique<PackInstaller>(settings);
    });
    return slot;
}
}  // namespace

AssetPackDelivery& AssetPackDelivery::Get() { return Slot().Get(); }
void AssetPackDelivery::Set(std::unique_ptr<AssetPackDelivery> delivery) { Slot().Set(std::move(delivery)); }
AssetPackDelivery* AssetPackDelivery::Current() { return Slot().Peek(); }

}  // namespace engine
