#pragma once
// Stage maps by song id ("maps/" + id), loaded in the background. Stand-in:
// until stages are content every load ends at once with no map; a tool or a
// test may give a source of its own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"

struct MapLoadOperation {
    bool isDone = false;
    // The stage template (its root carries a MapData), kept across scene loads;
    // absent when there is no such map. Whoever takes it destroys it when done.
    engine::Handle<engine::Object> map;
};

class MapDataLoader {
public:
    // Makes the template for a resource path, or nullptr when there is none.
    using Source = std::function<engine::Object*(const std::string& path)>;

    // A refused id ends with no map (and a log line).
    static std::shared_ptr<MapLoadOperation> LoadAsync(std::string_view songId);
    // Null goes back to "no map".
    static void SetSource(Source source);
};
