/*
 * Lists the stages and exports a single stage as two PNGs and a layout.json. The export asks the
 * stage for its pictures, marks and scale, and applies that one scale to every measure, so
 * pictures and layout agree.
 */
#include "tools/sprite_tool/stage_art.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include "tools/sprite_tool/character_sheet.h"

namespace sprite_tool {

std::vector<std::unique_ptr<StageArt>> AllStages() {
    std::vector<std::unique_ptr<StageArt>> all;
    all.push_back(MakeRehearsalHall());
    all.push_back(MakeRooftop());
    all.push_back(MakeNightMarket());
    all.push_back(MakeHarbour());
    all.push_back(MakeWorkshop(false));
    all.push_back(MakeGreenhouse());
    all.push_back(MakeSummit(false));
    all.push_back(MakeTheatre(false));
    all.push_back(MakeWorkshop(true));
    all.push_back(MakeTheatre(true));
    all.push_back(MakeSummit(true));
    return all;
}

bool WriteStage(const StageArt& stage, const std::string& assetsDir, std::string* error) {
    const std::string dir = ContentFolder(assetsDir, stage.pack()) + "/maps/" + stage.id();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const float k = stage.pictureScale();
    // Rounds to whole pixels: at a scale of 0.5 the 1440 x 2160 picture becomes 720 x 1080. With
    // 50 pixels a unit it still covers 14.4 x 21.6 units.
    auto kept = [k](float v) { return std::lround(v * k); };
    for (const auto& [canvas, name] : {std::pair{stage.Background(), "background"}, std::pair{stage.Front(), "front"}}) {
        const Canvas picture = k == 1 ? canvas : canvas.Resized(kept(kStageWidth), kept(kStageHeight));
        if (!picture.SavePng(dir + "/" + name + ".png", error)) return false;
    }
    // Made an array explicitly, so a stage with no places writes [] and not null.
    nlohmann::ordered_json places = nlohmann::ordered_json::array();
    // Feet are scaled but not rounded, so a mark at x 985 is written as 492.5 at half size.
    for (const StagePlace& p : stage.Places())
        places.push_back({{"role", p.role}, {"character", p.character}, {"feet", {p.feet.x * k, p.feet.y * k}}});
    // The picture paths start at maps/ and leave out the folder that ContentFolder adds for a
    // pack.
    const nlohmann::ordered_json layout = {
        {"background", "maps/" + stage.id() + "/background.png"},
        {"front", "maps/" + stage.id() + "/front.png"},
        {"pixelsPerUnit", std::lround(100 * k)},
        {"size", {kept(kStageWidth), kept(kStageHeight)}},
        {"view", {kept(kViewX), kept(kViewY), kept(kViewWidth), kept(kViewHeight)}},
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
