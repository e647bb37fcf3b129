#pragma once
// Songs outside the build keep their stages in downloadable packs, one per
// story week, named like the song's weekId. This service fetches a song's pack
// through the app store's delivery (our stand-in installs packs from a folder
// or a URL), reports progress as a line for the loading screen and remembers
// the pack it holds and hands out the stage templates inside it. Callers
// poll isDone.
#include <functional>
#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/asset_pack_delivery.h"
#include "engine/task/task.h"
#include "foundation/singleton.h"

struct Song;

class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
public:
    // A delivery that never answers still ends: the load fails after this long,
    // time spent on the store's mobile-data question included.
    static constexpr float kTimeoutSeconds = 120;

    // The last LoadPack has finished, well or not.
    bool isDone = false;
    // The pack held; empty while loading and after a failure.
    std::string weekId;
    // "Downloading data...45%".
    std::string statusText;

    // Drops the pack held, then fetches the song's pack; the actions may be absent.
    void LoadPack(const Song& song, std::function<void()> successCallback, std::function<void()> failCallback);
    // A pack is held.
    bool HasLoadedMap() const { return !loadedPack_.empty(); }
    // Where the held pack's files are; empty when none is held.
    std::string LoadedPackFolder() const;
    // The stage template called name ("maps/" + name + ".json") in the held
    // pack, built once and kept with the pack; none when the pack lacks it or
    // no pack is held. Callers copy it.
    engine::Object* LoadMap(const std::string& name);

    // "Downloading data...{0}%" with {0} the whole percent of progress 0..1.
    static std::string StatusText(float progress);

private:
    // The held pack goes with every template made from it.
    void UnloadPack();
    engine::Task LoadPackTask(std::string packName, std::function<void()> success, std::function<void()> fail);

    std::string loadedPack_;
    std::map<std::string, engine::Handle<engine::Object>> maps_;
    engine::TaskHandle task_;
};
