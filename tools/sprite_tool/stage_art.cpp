#include "tools/sprite_tool/stage_art.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace sprite_tool {

std::vector<std::unique_ptr<StageArt>> AllStages() {
    std::vector<std::unique_ptr<StageArt>> all;
    all.push_back(MakeRehearsalHall());
    all.push_back(MakeRooftop());
    return all;
}

bool WriteStage(const StageArt& stage, const std::string& assetsDir, std::string* error) {
    const std::string dir = assetsDir + "/maps/" + stage.id();
    if (!stage.Background().SavePng(dir + "/background.png", error)) return false;
    if (!stage.Front().SavePng(dir + "/front.png", error)) return false;
    nlohmann::ordered_json places = nlohmann::ordered_json::array();
    for (const StagePlace& p : stage.Places())
        places.push_back({{"role", p.role}, {"character", p.character}, {"feet", {p.feet.x, p.feet.y}}});
    const nlohmann::ordered_json layout = {
        {"background", "maps/" + stage.id() + "/background.png"},
        {"front", "maps/" + stage.id() + "/front.png"},
        {"pixelsPerUnit", 100},
        {"size", {kStageWidth, kStageHeight}},
        {"view", {kViewX, kViewY, kViewWidth, kViewHeight}},
        {"places", places},
    };
    std::ofstream out(dir + "/layout.json", std::ios::binary);
    out << layout.dump(2) << "\n";
    if (!out) {
        if (error) *error = "could not write " + dir + "/layout.json";
        return false;
    }
    return true;
}

}  // namespace sprite_tool
