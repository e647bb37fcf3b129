/*
 * Swaps a chosen stage in for the content's own while a free-play level runs. Play builds the
 * stage, stores it on the singleton and calls Start, which makes CopyFor the map loader's source
 * and then starts the level. CopyFor answers with a copy for the stage's own song and builds from
 * the content for any other path.
 */
#include "scenes/test_map.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "scenes/level_start.h"

namespace {

engine::Object* FromContent(const std::string& path) {
    const std::string folder = MapDataLoader::kFolder;
    // Build takes a bare id: kFolder + "abc" becomes "abc", while "abc" stays as it is.
    const std::string id = path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
    MapData* map = MapDataLoader::Build(id, ContentSource{});
    return map ? map->object() : nullptr;
}

}  // namespace

engine::Object* TestMap::CopyFor(const std::string& path) {
    const TestMap* self = engine::World::FindObjectOfType<TestMap>(true);
    const MapData* map = self ? self->mapData.get() : nullptr;
    if (!map) return FromContent(path);
    const std::string own = MapDataLoader::kFolder + map->object()->name();
    // Every difficulty of its song plays on the one stage.
    if (path != own && path != own + "-easy" && path != own + "-hard") return FromContent(path);
    // The level gets a copy, so the template stays whole for the next request.
    engine::Object* copy = engine::World::Instantiate(map->object());
    copy->SetName(map->object()->name());
    return copy;
}

void TestMap::Start() {
    const MapData* map = mapData.get();
    // Once playing, a further call does nothing.
    if (playing_ || !map) return;
    // Set before the start, so a stage asked for during it already comes from CopyFor.
    MapDataLoader::SetSource(&TestMap::CopyFor);
    playing_ = scenes::StartFreePlay(map->object()->name(), difficulty, startError_);
    if (playing_) return;
    MapDataLoader::SetSource(nullptr);
    engine::Log::Error("Test map " + map->object()->name() + " cannot start: " + startError_);
}

void TestMap::OnDestroy() {
    // Back to the content's own stages.
    if (playing_) MapDataLoader::SetSource(nullptr);
}

bool TestMap::Play(const std::string& mapId, DifficultMode difficulty, std::string& error) {
    MapData* map = MapDataLoader::Build(mapId, ContentSource{});
    if (!map) {
        error = "no stage '" + mapId + "' (maps/" + mapId + ".json)";
        return false;
    }
    map->object()->DontDestroyOnLoad();
    TestMap* test = Instance();
    // The old stage goes only after the new one is built, so a wrong id leaves it in place.
    if (MapData* old = test->mapData.get()) engine::World::Destroy(old->object());
    test->difficulty = difficulty;
    test->mapData = map;
    // Checked now, so a wrong id is told before anything runs; Start then finds it started.
    test->Start();
    if (!test->isPlaying()) {
        error = test->startError();
        return false;
    }
    return true;
}
