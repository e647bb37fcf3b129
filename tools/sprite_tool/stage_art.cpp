#include "tools/sprite_tool/stage_art.h"
namespace sprite_tool {
std::vector<std::unique_ptr<StageArt>> AllStages() { return {}; }
bool WriteStage(const StageArt&, const std::string&, std::string*) { return true; }
}
