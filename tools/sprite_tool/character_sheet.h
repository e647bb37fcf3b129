#pragma once
// Turns a character into its frames and clips:
//   idle0000..       one beat of the bob (singers)
//   sing<Lane>0000.. a pose struck for a note, <Lane> one of Left Down Up Right
//   hold<Lane>0000.. a looping held pose for a long note
//   miss<Lane>0000.. a flinch, washed out
//   danceLeft0000.., danceRight0000.., cheer0000.. (bystanders)
//   icon0000, icon0001  health-bar faces: as usual, and losing
// No prefix is the start of another, so a sequence by prefix finds its own frames.
#include <string>
#include <vector>

#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/character_controller.h"
#include "tools/sprite_tool/sprite_sheet.h"

namespace sprite_tool {

struct CharacterFrames {
    SpriteSheet sheet;
    std::vector<CharacterClip> clips;
};

CharacterFrames BuildCharacter(const CharacterArt& art);
// Washes a miss frame out toward a cold grey.
void Desaturate(Canvas& canvas);
// Where content of a pack goes under the assets folder: the folder itself for the build ("" pack).
std::string ContentFolder(const std::string& assetsDir, const std::string& pack);
// Writes <assets>/chars/<id>.png, .xml and _anim.json (under packs/<pack>/ for a pack's character).
bool WriteCharacter(const CharacterArt& art, const std::string& assetsDir, std::string* error);

}  // namespace sprite_tool
