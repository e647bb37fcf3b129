#include "tools/sprite_tool/note_skin.h"
namespace sprite_tool {
Rgba LaneColour(int) { return Hex(0xffffff); }
SpriteSheet BuildNoteSkin() { return {}; }
bool WriteNoteSkin(const std::string&, std::string*) { return true; }
}
