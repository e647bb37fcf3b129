/*
 * Drives one pack's row from the state kept in status. SetAssetPack creates the pack component,
 * RefreshStatus polls it each frame and moves the row on, and StartDownload and PermissionResult
 * handle the download and the mobile data answer. LoadPackSprites is a separate coroutine that
 * decodes a bundle's pictures, registers them and ends in the same SetReady. Labels, button, bar
 * and pack are reached through handles tested at each use, so a row with parts left unset still
 * runs.
 */
#include "foundation/asset_pack_info_controller.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/services/pack_installer.h"
#include "engine/ui/text.h"
#include "foundation/game_asset_manager.h"
#include "foundation/game_asset_pack.h"
#include "foundation/progress_bar.h"

namespace {

GameAssetManager* FindGameAssetManager() {
    engine::Object* holder = engine::World::FindObject("GameAssetManager");
    GameAssetManager* manager = holder ? holder->GetComponent<GameAssetManager>() : nullptr;
    if (!manager) engine::Log::Error("Failed to find GameAssetManager");
    return manager;
}

void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}

// The files a bundle's manifest lists; none, said in the log, when it cannot be read.
std::vector<std::string> BundleFiles(const AssetBundle& bundle) {
    std::string text, why;
    // A file that does not open leaves the text empty, and the parser gets it all the same: its
    // verdict decides.
    if (std::ifstream in(bundle.folder + "/pack.json", std::ios::binary); in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto manifest = engine::PackInstaller::ParseManifest(text, bundle.name, why);
    if (!manifest) {
        engine::Log::Warning("Bundle " + bundle.name + " lists no assets: " + why);
        return {};
    }
    return manifest->files;
}

bool IsPicture(const std::string& path) {
    for (const char* ending : {".png", ".jpg", ".jpeg"}) {
        const std::string e = ending;
        // The strict comparison rules out a path that is just ".png". Case counts, so "a.PNG" is
        // not taken.
        if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string AssetPackInfoController::DownloadText(int64_t bytes) {
    const double mib = static_cast<double>(bytes) / kBytesPerMiB;
    // Rounding first decides the format: 13002342 bytes come to 12.4 and keep the decimal, while
    // 12.96 rounds to 13 and prints as "13 MB".
    const double tenths = std::round(mib * 10) / 10;
    char text[48];
    if (tenths == std::floor(tenths))
        std::snprintf(text, sizeof text, "Download %.0f MB", tenths);
    else
        std::snprintf(text, sizeof text, "Download %.1f MB", tenths);
    return text;
}

void AssetPackInfoController::Awake() { gameAssetManager = FindGameAssetManager(); }

void AssetPackInfoController::SetStatusText(const std::string& text) {
    if (engine::Text* label = assetPackStatusLabel.get()) label->text = text;
}

void AssetPackInfoController::SetAssetPack(const std::string& name, bool isSingleAssetBundlePack) {
    GameAssetPack* pack = object()->AddComponent<GameAssetPack>();
    pack->InitializeAssetPack(name, isSingleAssetBundlePack);
    // Must be set before RefreshStatus below, which returns at once without a pack.
    gameAssetPack = pack;
    if (engine::Text* label = assetPackNameLabel.get()) label->text = name;
    SetStatusText("Pending");
    RefreshStatus();
}

void AssetPackInfoController::StartDownload() {
    GameAssetPack* pack = gameAssetPack.get();
    if (!pack) return;
    if (status == PackStatus::PACKSTATUS_NEEDS_DOWNLOAD) {
        status = PackStatus::PACKSTATUS_DOWNLOADING;
        pack->StartDownload();
        ShowDownloading();
    } else if (status == PackStatus::PACKSTATUS_NEEDS_PERMISSION && !cellularRequestPending) {
        engine::Log::Info("Cellular data request retry");
        // Holds back further requests until RefreshStatus sees the confirmation closed and clears
        // it.
        cellularRequestPending = true;
        pack->RequestCellularDataDownload();
    }
}

void AssetPackInfoController::PermissionResult(bool approved) {
    if (approved) {
        status = PackStatus::PACKSTATUS_DOWNLOADING;
        ShowDownloading();
        return;
    }
    // ShowNeedsDownload brings the button back but may set NEEDS_DOWNLOAD, so the status is set
    // after it. The other way round, the next press would start a download instead of asking
    // again.
    ShowNeedsDownload();
    status = PackStatus::PACKSTATUS_NEEDS_PERMISSION;
}

void AssetPackInfoController::SetReady() {
    status = PackStatus::PACKSTATUS_READY;
    SetStatusText("Ready");
    Show(assetPackDownloadButton, false);
    if (ProgressBar* bar = assetPackProgressBar.get()) bar->object()->SetActive(false);
}

void AssetPackInfoController::ShowNeedsDownload() {
    GameAssetPack* pack = gameAssetPack.get();
    // Without a valid size nothing changes: a pending row stays pending, and RefreshStatus tries
    // again next frame.
    if (!pack || !pack->IsAssetPackSizeValid) return;
    SetStatusText("Needs Download");
    status = PackStatus::PACKSTATUS_NEEDS_DOWNLOAD;
    const double mib = static_cast<double>(pack->AssetPackSize) / kBytesPerMiB;
    if (ProgressBar* bar = assetPackProgressBar.get()) {
        // The bar takes whole MiB, cut down: 12.4 becomes 12, while the label keeps 12.4.
        bar->SetTotalDownloadSizeInMB(static_cast<int>(mib));
        bar->object()->SetActive(false);
    }
    if (engine::Text* label = assetPackDownloadLabel.get()) label->text = DownloadText(pack->AssetPackSize);
    Show(assetPackDownloadButton, true);
}

void AssetPackInfoController::ShowDownloading() {
    SetStatusText("Downloading");
    if (ProgressBar* bar = assetPackProgressBar.get()) {
        bar->SetPercentComplete(0);
        bar->object()->SetActive(true);
    }
    Show(assetPackDownloadButton, false);
}

void AssetPackInfoController::RefreshStatus() {
    GameAssetPack* pack = gameAssetPack.get();
    if (!pack) return;
    // While permission is open the download checks below are skipped. The answer is read once,
    // when the confirmation is no longer active.
    if (status == PackStatus::PACKSTATUS_NEEDS_PERMISSION) {
        if (cellularRequestPending && !pack->IsCellularConfirmationActive) {
            cellularRequestPending = false;
            PermissionResult(pack->DidApproveCellularData);
        }
        return;
    }
    if (pack->IsDownloadActive()) return;
    // A pack that is already downloaded goes from pending straight to ready, and the test against
    // READY keeps SetReady from running every frame.
    if (pack->IsDownloaded() && status != PackStatus::PACKSTATUS_READY) {
        SetReady();
    } else if (!pack->IsDownloaded() && status == PackStatus::PACKSTATUS_PENDING) {
        ShowNeedsDownload();
    }
}

// The bundle is held by value so that it outlives each wait. A null bundle loads nothing and the
// row goes straight to ready.
engine::Task AssetPackInfoController::LoadPackSprites(std::shared_ptr<const AssetBundle> bundle) {
    // Sounds, levels and records of a pack are no sprites: only its pictures load.
    for (const std::string& name : bundle ? BundleFiles(*bundle) : std::vector<std::string>{}) {
        if (!IsPicture(name)) continue;
        engine::SpritePtr sprite = GameAssetManager::GenerateSpriteFromRawImage(ReadBytes(bundle->folder + "/" + name));
        engine::Log::Info("Finished load of " + name);
        if (!sprite) {
            // A sprite that is not there would break whoever draws it.
            engine::Log::Warning("Bundle " + bundle->name + ": " + name + " is not a picture that decodes");
        } else if (GameAssetManager* manager = gameAssetManager.get()) {
            // The handle is resolved anew for each picture, since the manager may go away while
            // the coroutine waits.
            manager->AddSpriteAsset(name, std::move(sprite));
        }
        co_await engine::NextFrame();
    }
    SetReady();
}
