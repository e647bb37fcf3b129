/*
 * Packs rectangles by tracking the lower edge of what is already placed as a row of flat segments.
 * Pack fills a sheet of one width, and PackBest runs it over several widths and keeps the best
 * result. Nothing is kept between calls.
 */
#include "tools/sprite_tool/skyline_packer.h"

#include <algorithm>
#include <numeric>

namespace sprite_tool {

namespace {

struct Segment {
    int x, y, w;
};

}  // namespace

bool SkylinePacker::Pack(int sheetWidth, int padding, const std::vector<PackedRect>& sizes,
                         std::vector<PackedRect>* placed, int* height) {
    // Results are written by input index, whatever order is used for placing. placed must be a
    // different vector from sizes, which is still read after this.
    placed->assign(sizes.size(), PackedRect{});
    *height = 0;
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights go wider first, and the stable sort keeps full ties in input order, so the
    // same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    // The segments run from left to right and cover the whole sheet width without gaps or
    // overlaps; the rebuilding below has to keep that so.
    std::vector<Segment> sky{{0, 0, sheetWidth}};
    for (size_t index : order) {
        // The padding goes right of and below each rectangle; the sheet's own edge needs none.
        const int w = sizes[index].w + padding, h = sizes[index].h + padding;
        // The bare width is checked, as padding may hang over the right edge. On failure placed
        // may be partly filled.
        if (sizes[index].w > sheetWidth || sizes[index].w <= 0 || sizes[index].h <= 0) return false;
        int bestY = -1, bestX = 0;
        size_t bestSeg = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            const int x = sky[i].x;
            // Later segments start farther right, so none of them can fit either.
            if (x + sizes[index].w > sheetWidth) break;
            int y = 0, covered = 0;
            for (size_t j = i; j < sky.size() && covered < w; ++j) {
                // A rectangle rests on the deepest segment it spans, even if that leaves a hole
                // above the others.
                y = std::max(y, sky[j].y);
                covered += sky[j].w;
            }
            if (covered < std::min(w, sheetWidth - x)) continue;
            // The strict comparison keeps the leftmost place among equals.
            if (bestY < 0 || y < bestY) bestY = y, bestX = x, bestSeg = i;
        }
        if (bestY < 0) return false;
        (*placed)[index] = {bestX, bestY, sizes[index].w, sizes[index].h};
        *height = std::max(*height, bestY + sizes[index].h);
        // Raise the skyline under the new rectangle.
        const int right = std::min(bestX + w, sheetWidth);
        std::vector<Segment> next(sky.begin(), sky.begin() + static_cast<long>(bestSeg));
        next.push_back({bestX, bestY + h, right - bestX});
        for (size_t j = bestSeg; j < sky.size(); ++j) {
            const int end = sky[j].x + sky[j].w;
            // Segments wholly under the new rectangle vanish, and one that sticks out is trimmed.
            // A 30 by 20 rectangle with padding 2 on an empty sheet of 100 leaves widths 32 at y
            // 22 and 68 at y 0.
            if (end <= right) continue;
            const int start = std::max(sky[j].x, right);
            next.push_back({start, sky[j].y, end - start});
        }
        // Merge neighbours at one height.
        sky.clear();
        for (const Segment& s : next) {
            // Joining equal heights keeps the list short.
            if (!sky.empty() && sky.back().y == s.y) sky.back().w += s.w;
            else sky.push_back(s);
        }
    }
    return true;
}

bool SkylinePacker::PackBest(int maxSide, int padding, const std::vector<PackedRect>& sizes,
                             std::vector<PackedRect>* placed, int* width, int* height) {
    int widest = 0;
    for (const PackedRect& r : sizes) widest = std::max(widest, r.w);
    bool found = false;
    long bestArea = 0;
    int bestSkew = 0;
    // A maxSide below 256 tries no width at all, so the result is false and the outputs stay
    // untouched.
    for (int w = 256; w <= maxSide; w += 128) {
        if (w < widest) continue;
        std::vector<PackedRect> out;
        int h = 0;
        if (!Pack(w, padding, sizes, &out, &h) || h > maxSide) continue;
        // The sheet is as wide as its widest row really reaches.
        int used = 0;
        for (const PackedRect& r : out) used = std::max(used, r.x + r.w);
        // The trimmed width counts here, not the w that was tried.
        const long area = static_cast<long>(used) * h;
        const int skew = std::abs(used - h);
        // For equal areas 200 by 200 beats 400 by 100, with a skew of 0 against 300. On a full tie
        // the narrower try stays.
        if (!found || area < bestArea || (area == bestArea && skew < bestSkew)) {
            found = true, bestArea = area, bestSkew = skew;
            *placed = std::move(out);
            *width = used, *height = h;
        }
    }
    return found;
}

}  // namespace sprite_tool
