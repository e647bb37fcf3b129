#pragma once
// Our stages: a portrait picture behind everything, at 100 pixels a unit so
// the characters' sheets stand in it at their own size; a picture of what
// stands in front of the characters; and where each character's feet go,
// written beside them as layout.json. The pictures are drawn 1440 x 2160: the
// 1080 x 1920 middle is the stage as framed at rest, the rest a margin for
// the camera to pan and zoom into without showing an edge. A stage may keep
// its pictures smaller (layout.json then gives every measure at that size).
#include <memory>
#include <string>
#include <vector>

#include "tools/sprite_tool/canvas.h"

namespace sprite_tool {

struct StagePlace {
    std::string role;       // "player", "opponent", "girlfriend"
    std::string character;  // the character id drawn for it
    V2 feet;                // in the background picture, pixels, y down
};

class StageArt {
public:
    virtual ~StageArt() = default;
    virtual std::string id() const = 0;
    virtual Canvas Background() const = 0;
    // Clear where nothing stands in front.
    virtual Canvas Front() const = 0;
    virtual std::vector<StagePlace> Places() const = 0;
    // The songs played on it, each with its own stage map record.
    virtual std::vector<std::string> songs() const = 0;
    // The asset pack it ships in ("" for the build); its files go to assets/packs/<pack>/.
    virtual std::string pack() const { return {}; }
    // The share of the drawn size its pictures are kept at.
    virtual float pictureScale() const { return 1; }
    // How much more than the stage the front picture follows the camera's pans (0: not at all).
    virtual float frontParallax() const { return 0; }
    // Seconds the camera shakes on each of the player's hits in that song (0: none).
    virtual float shakeOnHit(const std::string& /*song*/) const { return 0; }
};

inline constexpr int kStageWidth = 1440, kStageHeight = 2160;
// The part framed at rest.
inline constexpr int kViewX = 180, kViewY = 120, kViewWidth = 1080, kViewHeight = 1920;

std::vector<std::unique_ptr<StageArt>> AllStages();
std::unique_ptr<StageArt> MakeRehearsalHall();
std::unique_ptr<StageArt> MakeRooftop();
std::unique_ptr<StageArt> MakeNightMarket();
std::unique_ptr<StageArt> MakeHarbour();
std::unique_ptr<StageArt> MakeWorkshop(bool afterHours);
std::unique_ptr<StageArt> MakeGreenhouse();
std::unique_ptr<StageArt> MakeSummit(bool aurora);
std::unique_ptr<StageArt> MakeTheatre(bool gala);
// Writes <assets>/maps/<id>/background.png, front.png and layout.json (under packs/<pack>/ for a pack's stage).
bool WriteStage(const StageArt& stage, const std::string& assetsDir, std::string* error);

}  // namespace sprite_tool
