#pragma once
// Lays every frame of an atlas out in a grid, each at its place in its
// untrimmed frame, over a checkered ground, so a sheet can be looked over
// as the game will see it.
#include <string>

namespace sprite_tool {

// Reads <xmlPath> and the picture beside it; false with the reason when either is
// unreadable. Only frames whose names start with prefix are shown.
bool ContactSheet(const std::string& xmlPath, const std::string& outPng, int columns, float scale,
                  const std::string& prefix, std::string* error);

}  // namespace sprite_tool
