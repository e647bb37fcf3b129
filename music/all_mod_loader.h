#pragma once
// Stages that take the song's stage over at song times: each entry's map is
// loaded ahead (up to mapPoolSize of them), and once the song passes the next
// entry's time its map comes on stage, brings its singers and look, and the one
// before it goes. A map that takes over brings no story of its own (its timed
// triggers and its own switcher stay behind); while a taking-over map is on, the
// song's own stage keeps its story but hides its pictures and singers.
//
// In a stage record: "allModLoader": {"listMapId": [{"time": 0, "mapId": ""},
//                                      {"time": 28, "mapId": "week6-snowline"}], "mapPoolSize": 5}
// An entry without a map (an empty or unknown id) changes nothing when its turn comes: a first
// entry at 0 without one keeps the song's own stage until the next.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct TimingMap {
    float time = 0;
    std::string mapId;                   // under "maps/"
    engine::Handle<engine::Object> map{};  // the loaded, hidden copy; absent until loaded
    void SetMap(engine::Object* object) { map = object; }
};

class AllModLoader : public engine::Cloneable<AllModLoader> {
public:
    std::vector<TimingMap> listMapId;
    int mapPoolSize = 5;
    bool isLoadMapDone = false;
    int currentIndex = 0;
    bool isSwitching = false;

    TimingMap* GetCurrentMap();
    // The entry after the current one; null at the end of the list.
    TimingMap* GetNextMap();

    void OnCloned(const engine::CloneMap&) override;
    void Start() override { LoadMaps(); }
    void Update() override;
    void OnDestroy() override;

    // Loads the entries from the current one on, up to mapPoolSize of them, skipping loaded ones.
    void LoadMaps();
    // Puts the current entry's map on the level's stage; nothing without a level or a map.
    void SetCurrentMap();
    void SwitchToNextMap();
};
