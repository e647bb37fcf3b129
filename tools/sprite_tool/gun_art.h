#pragma once
// The shooting mode's sheet, at 128 pixels a unit (y down in the pictures):
//   gun-1, gun-2, gun-3     the guns, seen from behind, muzzle at the top (1 x 2 units, centred)
//   sight-1 .. sight-3      their sights (1 x 1 unit)
//   flash                   one spark of the muzzle flash (half a unit)
//   tapLine                 the shooting line across the lanes
#include <string>

#include "tools/sprite_tool/sprite_sheet.h"

namespace sprite_tool {

inline constexpr const char* kGunSheetId = "guns";
inline constexpr float kGunPixelsPerUnit = 128;

SpriteSheet BuildGunSheet();
// Writes <assets>/guns/guns.png and .xml.
bool WriteGunSheet(const std::string& assetsDir, std::string* error);

}  // namespace sprite_tool
