#pragma once
// Small face pictures for the menus (chars/icons/<id>.png), cut from each
// character's sheet: a menu shows many singers and must not load whole sheets.
// Pack characters' faces stay in the build, since menus show them before the
// pack is installed.
#include <string>

namespace sprite_tool {

// Cuts the "icon0000" frame of every sheet under <assets>/chars and
// <assets>/packs/*/chars; false with the reason on the first failure.
bool WriteIcons(const std::string& assets, std::string* error);

}  // namespace sprite_tool
