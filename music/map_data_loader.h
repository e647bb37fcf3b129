#pragma once
// Stage maps by id ("maps/" + id + ".json", the format in map_data.h), from
// the build or from an installed asset pack (<data>/packs/<pack>/maps/...,
// whose pictures and clips are looked up in the pack first). Each load gives
// a template: an inactive stage object with its MapData, kept across scene
// loads, that the level copies.
//
// A missing map answers "no map" quietly (the callers try other names); a
// record that is not JSON answers "no map" with one error line; members of
// the wrong type keep their defaults with one warning line naming them all.
// A tool or a test may give a source of its own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/content_source.h"

class MapData;

struct MapLoadOperation {
    bool isDone = false;
    // The stage template (its root carries a MapData), kept across scene loads;
    // absent when there is no such map. Whoever takes it destroys it when done.
    engine::Handle<engine::Object> map;
};

class MapDataLoader {
public:
    static constexpr const char* kFolder = "maps/";
    // A stage's story box draws one under the level's HUD and clear of the skip
    // button at the bottom, so the skip stays in sight and in reach while the singers talk.
    static constexpr int kStoryBoxSortingOrder = 9;
    static constexpr float kStoryBoxLift = 56;

    // Makes the template for a resource path ("maps/" + id), or nullptr when there is none.
    using Source = std::function<engine::Object*(const std::string& path)>;

    // From the build. A refused id ends with no map (and a log line).
    static std::shared_ptr<MapLoadOperation> LoadAsync(std::string_view mapId);
    // From an installed pack; a pack that is not installed ends with no map.
    static std::shared_ptr<MapLoadOperation> LoadAsync(std::string_view mapId, std::string_view packName);
    // Null goes back to reading map records.
    static void SetSource(Source source);

    // Builds the stage of a record read from source (named name), inactive; null after a log line.
    static MapData* Build(std::string_view mapId, const ContentSource& source);
    // Starts decoding the pictures of a stage in the build, its characters and its note skin
    // on worker threads (Build takes them); false when there is no such stage record.
    static bool PrefetchPictures(std::string_view mapId);
};
