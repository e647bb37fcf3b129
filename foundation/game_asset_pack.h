#pragma once
// One pack as its status row sees it. Packs here are delivered whole before
// a row looks at them, so a row's pack is always downloaded, never busy and
// never in error, and asking it to download does nothing.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

class GameAssetPack : public engine::Component {
public:
    std::string AssetPackName;
    int64_t AssetPackSize = 0;  // bytes
    bool IsSingleAssetBundlePack = false;
    bool IsAssetPackSizeValid = false;
    bool IsCellularConfirmationActive = false;
    bool DidApproveCellularData = false;

    void InitializeAssetPack(const std::string& name, bool isSingleAssetBundlePack) {
        AssetPackName = name;
        IsSingleAssetBundlePack = isSingleAssetBundlePack;
    }
    bool IsDownloaded() const { return true; }
    bool IsDownloadActive() const { return false; }
    int GetError() const { return 0; }
    void StartDownload() {}
    void RequestCellularDataDownload() {}
};
