/*
 * Walks a list of stages and logs an error for a missing instrumental clip, or for a clip whose
 * shortened name does not occur in the stage's name, changing nothing itself.
 */
#include "music/map_data_unit_test.h"

#include <algorithm>
#include <cctype>

#include "engine/log/log.h"
#include "music/map_data.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Case is ignored and the prefix may sit anywhere in the stage name: clip "Fresh_Inst" gives
// "fresh", which fits both "Fresh" and "Hard Fresh".
bool NameFits(const std::string& stageName, const engine::AudioClip& clip) {
    return Lower(stageName).find(MapDataUnitTest::ClipPrefix(clip.name())) != std::string::npos;
}

}  // namespace

void MapDataUnitTest::OnCloned(const engine::CloneMap& map) {
    for (auto& h : listMap) h = map.Map(h);
}

std::string MapDataUnitTest::ClipPrefix(const std::string& clipName) {
    std::string name = clipName;
    // Folders go first, so a dot or "_" in a folder name cannot cut the text: "a_b/Fresh_Inst.ogg"
    // becomes "Fresh_Inst.ogg", "Fresh_Inst", "Fresh", then "fresh".
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    if (const size_t underscore = name.find('_'); underscore != std::string::npos) name.erase(underscore);
    return Lower(name);
}

void MapDataUnitTest::TestAllMusicFileInMapData() const {
    engine::Log::Info("TestAllMusicFileInMapData");
    for (const engine::Handle<MapData>& h : listMap) {
        const MapData* map = h.get();
        if (!map) continue;
        const std::string& stage = map->name();
        // The instrumental is required and dereferenced below, so a stage without one stops here;
        // the voice clip is optional.
        if (!map->musicInst) {
            engine::Log::Error("Chua gan file nhac cho map " + stage);
            continue;
        }
        if (!NameFits(stage, *map->musicInst)) engine::Log::Error("File nhac inst gan vao map bi sai ten " + stage);
        if (map->musicVoice && !NameFits(stage, *map->musicVoice))
            engine::Log::Error("File nhac voice gan vao map bi sai ten " + stage);
    }
}
