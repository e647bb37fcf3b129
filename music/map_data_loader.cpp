#include "music/map_data_loader.h"

#include <utility>

#include "engine/resources/resources.h"

namespace {
MapDataLoader::Source& TheSource() {
    static MapDataLoader::Source source;
    return source;
}
}  // namespace

std::shared_ptr<MapLoadOperation> MapDataLoader::LoadAsync(std::string_view songId) {
    auto op = std::make_shared<MapLoadOperation>();
    if (auto path = engine::Resources::Join("maps/", songId); path && TheSource()) {
        if (engine::Object* map = TheSource()(*path)) {
            map->DontDestroyOnLoad();
            op->map = map;
        }
    }
    op->isDone = true;
    return op;
}

void MapDataLoader::SetSource(Source source) { TheSource() = std::move(source); }
