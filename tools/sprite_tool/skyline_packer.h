#pragma once
// Places rectangles in a sheet of fixed width, each as low as it fits (then
// as far left), along the skyline of what is already placed. Taller ones go
// first, which keeps rows of similar frames together.
#include <vector>

namespace sprite_tool {

struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class SkylinePacker {
public:
    // Sizes in, places out in the same order. padding: clear pixels between
    // neighbours. False when a rectangle is wider than the sheet.
    static bool Pack(int sheetWidth, int padding, const std::vector<PackedRect>& sizes, std::vector<PackedRect>* placed,
                     int* height);
    // Tries a few sheet widths up to maxSide and keeps the smallest sheet
    // (the squarer one on a tie) whose sides both stay within maxSide.
    static bool PackBest(int maxSide, int padding, const std::vector<PackedRect>& sizes, std::vector<PackedRect>* placed,
                         int* width, int* height);
};

}  // namespace sprite_tool
