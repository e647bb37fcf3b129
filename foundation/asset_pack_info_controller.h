#pragma once
// A pack's status row: its name, where it stands (pending, needs download,
// needs permission for mobile data, downloading, ready), a download button
// with the size and a progress bar. Refreshed every frame.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "foundation/pack_status.h"

namespace engine {
class Text;
}
struct AssetBundle;
class GameAssetManager;
class GameAssetPack;
class ProgressBar;

class AssetPackInfoController : public engine::Component {
public:
    static constexpr double kBytesPerMiB = 1048576.0;

    engine::Handle<engine::Text> assetPackNameLabel;
    engine::Handle<engine::Text> assetPackStatusLabel;
    engine::Handle<engine::Text> assetPackDownloadLabel;
    engine::Handle<engine::Object> assetPackDownloadButton;
    engine::Handle<ProgressBar> assetPackProgressBar;
    engine::Handle<GameAssetManager> gameAssetManager;
    engine::Handle<GameAssetPack> gameAssetPack;
    PackStatus status = PackStatus::PACKSTATUS_PENDING;
    bool cellularRequestPending = false;

    void SetAssetPack(const std::string& name, bool isSingleAssetBundlePack);
    void StartDownload();
    void PermissionResult(bool approved);
    void SetReady();
    void RefreshStatus();
    // Every picture of the bundle becomes a sprite in the registry under its
    // path in the pack, one a frame; then the row is ready.
    engine::Task LoadPackSprites(std::shared_ptr<const AssetBundle> bundle);

    // "Download 12.4 MB": the size in MiB with at most one decimal.
    static std::string DownloadText(int64_t bytes);

    void Awake() override;
    void Update() override { RefreshStatus(); }

private:
    void ShowNeedsDownload();
    void ShowDownloading();
    void SetStatusText(const std::string& text);
};
