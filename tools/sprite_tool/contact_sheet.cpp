/*
 * Reads an atlas description and its picture, then draws the chosen frames into a grid of equal
 * cells and saves that as a PNG. The first pass collects the frames and finds the largest
 * untrimmed size, which sets the cell; the second places each frame in its cell.
 */
#include "tools/sprite_tool/contact_sheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sprite_tool/canvas.h"

namespace sprite_tool {

bool ContactSheet(const std::string& xmlPath, const std::string& outPng, int columns, float scale,
                  const std::string& prefix, std::string* error) {
    pugi::xml_document doc;
    if (!doc.load_file(xmlPath.c_str())) {
        if (error) *error = "could not read " + xmlPath;
        return false;
    }
    const pugi::xml_node root = doc.child("TextureAtlas");
    const size_t slash = xmlPath.rfind('/');
    // The picture is looked for beside the XML; a path without a slash means the current folder.
    const std::string folder = slash == std::string::npos ? "" : xmlPath.substr(0, slash + 1);
    const Canvas sheet = Canvas::Load(folder + root.attribute("imagePath").as_string(), error);
    if (sheet.width() == 0) return false;

    struct Frame {
        int x, y, w, h, fx, fy, fw, fh;
    };
    std::vector<Frame> frames;
    int cellW = 1, cellH = 1;
    for (pugi::xml_node n : root.children("SubTexture")) {
        // A match at position 0 means the name starts with prefix; an empty prefix takes every
        // frame.
        if (std::string(n.attribute("name").as_string()).rfind(prefix, 0) != 0) continue;
        Frame f{n.attribute("x").as_int(), n.attribute("y").as_int(), n.attribute("width").as_int(),
                n.attribute("height").as_int(), n.attribute("frameX").as_int(), n.attribute("frameY").as_int(),
                n.attribute("frameWidth").as_int(), n.attribute("frameHeight").as_int()};
        // Missing attributes read as 0, so an untrimmed entry takes its own size as the full
        // frame.
        if (f.fw <= 0) f.fw = f.w, f.fh = f.h, f.fx = f.fy = 0;
        cellW = std::max(cellW, f.fw), cellH = std::max(cellH, f.fh);
        frames.push_back(f);
    }
    if (frames.empty()) {
        if (error) *error = "no frames named " + prefix + "...";
        return false;
    }
    columns = std::max(1, std::min(columns, static_cast<int>(frames.size())));
    // Rounds up: 7 frames in 3 columns need 3 rows.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    Canvas out(cellW * columns, cellH * rows);
    out.Flood([](V2 p) {
        const bool odd = (static_cast<int>(p.x) / 16 + static_cast<int>(p.y) / 16) % 2 != 0;
        return odd ? Hex(0x8a8fa3) : Hex(0x9ca1b5);
    });
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        const int cx = static_cast<int>(i % columns) * cellW, cy = static_cast<int>(i / columns) * cellH;
        out.Fill(Shape::RoundRect(V2{cx + cellW / 2.0f, cy + cellH / 2.0f}, V2{cellW / 2.0f - 1, cellH / 2.0f - 1}, 4)
                     .Minus(Shape::RoundRect(V2{cx + cellW / 2.0f, cy + cellH / 2.0f}, V2{cellW / 2.0f - 2, cellH / 2.0f - 2}, 3)),
                 Hex(0x50546a));
        // Trimmed frames carry negative offsets: frameX -12 moves the picture 12 pixels right,
        // back to its untrimmed place.
        out.Draw(sheet.Cropped(f.x, f.y, f.w, f.h), cx - f.fx, cy - f.fy);
    }
    if (scale != 1) {
        // Shrinks by whole factors: 0.5 gives 2, 0.3 gives 3, and a scale above 1 leaves the size
        // alone.
        const int k = std::max(1, static_cast<int>(std::lround(1 / scale)));
        return out.Shrunk(k).SavePng(outPng, error);
    }
    return out.SavePng(outPng, error);
}

}  // namespace sprite_tool
