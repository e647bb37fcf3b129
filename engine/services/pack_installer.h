#pragma once
// Asset packs copied into the data folder ("packs/<name>/") from a pack
// folder or a URL. A pack is a folder with a "pack.json" manifest listing its
// files. Files gather in "packs-incoming/<name>/" and the whole folder moves
// into place at the end, so a pack is either all there or not at all. From a
// folder only regular files are copied: a link (to a file or a folder) is refused.
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>

#include "engine/services/asset_pack_delivery.h"
#include "engine/web/web.h"

namespace engine {

class PackInstaller : public AssetPackDelivery {
public:
    struct Settings {
        // Packs as folders here (absolute, or relative to the assets folder); used when set.
        std::string packFolder;
        // Else "<baseUrl>/<name>/pack.json" and its files beside it.
        std::string baseUrl;
        // Copying is spread over frames.
        size_t bytesPerFrame = 4 * 1024 * 1024;
        double timeoutSeconds = 60;
        // The device is on mobile data: a pack that must come from its source
        // waits for Wi-Fi until the player allows mobile data for it.
        bool onMobileData = false;
        CellularDataDialog::Settings cellularDialog;
    };

    struct Manifest {
        std::vector<std::string> files;
    };

    PackInstaller();
    explicit PackInstaller(Settings settings);
    ~PackInstaller() override;

    AssetPackRequestPtr Fetch(const std::string& name) override;
    bool IsInstalled(std::string_view name) const override;
    std::vector<std::string> InstalledPacks() const override;
    std::string PackFolder(std::string_view name) const override;
    bool Remove(std::string_view name) override;
    void Update() override;
    CellularConfirmationPtr ShowCellularDataConfirmation() override { return dialog_.Show(); }
    void Draw() override { dialog_.Draw(); }
    void HandleEvent(const SDL_Event& e) override { dialog_.HandleEvent(e); }
    CellularDataDialog& cellularDialog() { return dialog_; }

    // A JSON object with a "files" list of relative paths (and a "name" that,
    // when present, matches the pack); nothing, with the reason, otherwise.
    static std::optional<Manifest> ParseManifest(const std::string& text, std::string_view name, std::string& error);

private:
    struct Job;
    // True when the job has finished, either way.
    bool Step(Job& job);
    bool StepManifest(Job& job);
    bool StepCopy(Job& job);
    bool StepDownload(Job& job);
    bool Install(Job& job);
    bool Fail(Job& job, const std::string& error);
    // The folder the packs are in, and one pack's folder there.
    std::string PackRoot() const;
    std::string SourceFolder(const std::string& name) const;
    std::string FileUrl(const std::string& name, const std::string& file) const;

    Settings settings_;
    std::set<std::string, std::less<>> installed_;
    std::vector<std::unique_ptr<Job>> jobs_;
    CellularDataDialog dialog_;
};

}  // namespace engine
