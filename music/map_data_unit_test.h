#pragma once
// A developer check of stages: each needs its instrumental clip, and the
// clips' names must start with the stage's own name (what comes before the
// first "_"), so a clip from another stage is caught. It only reports.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class MapData;

class MapDataUnitTest : public engine::Cloneable<MapDataUnitTest> {
public:
    std::vector<engine::Handle<MapData>> listMap;

    void Start() override { TestAllMusicFileInMapData(); }
    void OnCloned(const engine::CloneMap& map) override;
    void TestAllMusicFileInMapData() const;

    // The clip's file name without folders or extension, up to its first "_", lower-cased.
    static std::string ClipPrefix(const std::string& clipName);
};
