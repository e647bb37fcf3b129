/*
 * Gathers named pictures, packs the parts worth keeping into one sheet, and writes the sheet as a
 * PNG with an XML atlas beside it. Each picture's kept rectangle is settled once, when it is
 * added; packing then works from those rectangles without drawing anything. Writing packs first,
 * then crops and draws every picture at the place it was given. Pictures, packed rectangles and
 * frames are matched by index, so all three lists must stay in the order the pictures were added.
 */
#include "tools/sprite_tool/sprite_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/sprite_tool/skyline_packer.h"

namespace sprite_tool {

namespace {

constexpr int kPadding = 2;

// Works one character at a time, so the ampersand of an entity it has just written is not escaped
// again. Apostrophes pass through, which suits attributes quoted with double quotes, as they are
// here.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Whole values go through an integer because %g would write 1000000 as 1e+06. Others keep up to
// six significant digits, so 62.5 stays 62.5.
std::string Number(float v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

void SpriteSheet::Add(std::string name, Canvas picture, Trim trim) {
    const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    Box keep{0, 0, w, h};
    if (trim != Trim::None) {
        const Box content = picture.ContentBounds();
        if (content.empty()) {
            keep = {0, 0, 1, 1};  // a clear frame still needs a pixel
        } else if (trim == Trim::Tight) {
            keep = content;
        } else {
            // Cutting the smaller clear margin from both sides leaves the middle where it was. In
            // a picture 100 wide with content from 20 to 70 the margins are 20 and 30, so 20 to 80
            // is kept, still centred on 50.
            const float side = std::min(content.x0, w - content.x1);
            keep = {side, content.y0, w - side, h};
        }
    }
    pictures_.push_back({std::move(name), std::move(picture), keep});
}

// Names are checked here because Add has no way to report a bad one. The frames list is cleared
// only after packing succeeds, so a failure leaves it as it was. The error pointer may be null,
// but frames may not.
bool SpriteSheet::Pack(int maxSide, std::vector<SheetFrame>* frames, int* width, int* height, std::string* error) const {
    std::set<std::string> names;
    std::vector<PackedRect> sizes;
    for (const Entry& e : pictures_) {
        if (e.name.empty() || !names.insert(e.name).second) {
            if (error) *error = "frame name '" + e.name + "' is empty or used twice";
            return false;
        }
        const V2 size = e.keep.size();
        sizes.push_back({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    }
    std::vector<PackedRect> placed;
    if (!SkylinePacker::PackBest(maxSide, kPadding, sizes, &placed, width, height)) {
        if (error) *error = "the frames do not fit a sheet of " + std::to_string(maxSide) + " pixels a side";
        return false;
    }
    frames->clear();
    // Reads placed[i] as the place of sizes[i], so the packer has to hand its rectangles back in
    // input order.
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const Entry& e = pictures_[i];
        SheetFrame f;
        f.name = e.name;
        f.x = placed[i].x, f.y = placed[i].y, f.width = placed[i].w, f.height = placed[i].h;
        f.frameWidth = e.picture.width(), f.frameHeight = e.picture.height();
        f.offsetX = static_cast<int>(e.keep.x0), f.offsetY = static_cast<int>(e.keep.y0);
        frames->push_back(f);
    }
    return true;
}

std::string SpriteSheet::AtlasXml(const std::string& imagePath, const std::vector<SheetFrame>& frames,
                                  float pixelsPerUnit, const std::string& note) {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    if (!note.empty()) {
        // A comment may not hold "--".
        std::string text = Escape(note);
        // Searches from the start after each change, because a run of dashes holds overlapping
        // pairs: "---" becomes "- --" and then "- - -". The space written before the closing mark
        // keeps a final dash in the note from touching it.
        for (size_t at; (at = text.find("--")) != std::string::npos;) text.replace(at, 2, "- -");
        x << "<!-- " << text << " -->\n";
    }
    x << "<TextureAtlas imagePath=\"" << Escape(imagePath) << "\"";
    if (pixelsPerUnit != 100) x << " pixelsPerUnit=\"" << Number(pixelsPerUnit) << "\"";
    x << ">\n";
    for (const SheetFrame& f : frames) {
        x << "  <SubTexture name=\"" << Escape(f.name) << "\" x=\"" << f.x << "\" y=\"" << f.y << "\" width=\"" << f.width
          << "\" height=\"" << f.height << "\"";
        // The offsets are negated because they give the full frame's corner as seen from the
        // trimmed rectangle: 20 pixels cut from the left and 10 from the top give frameX -20 and
        // frameY -10.
        if (f.trimmed())
            x << " frameX=\"" << -f.offsetX << "\" frameY=\"" << -f.offsetY << "\" frameWidth=\"" << f.frameWidth
              << "\" frameHeight=\"" << f.frameHeight << "\"";
        x << "/>\n";
    }
    x << "</TextureAtlas>\n";
    return x.str();
}

// The PNG is saved before the XML, so a failure on the second leaves a new picture on disk without
// its matching atlas.
bool SpriteSheet::Write(const std::string& dir, const std::string& id, float pixelsPerUnit, const std::string& note,
                        std::string* error) const {
    std::vector<SheetFrame> frames;
    int w = 0, h = 0;
    if (!Pack(4096, &frames, &w, &h, error)) return false;
    Canvas sheet(w, h);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Entry& e = pictures_[i];
        const SheetFrame& f = frames[i];
        sheet.Draw(e.picture.Cropped(f.offsetX, f.offsetY, f.width, f.height), f.x, f.y);
    }
    if (!sheet.SavePng(dir + "/" + id + ".png", error)) return false;
    std::ofstream out(dir + "/" + id + ".xml", std::ios::binary);
    out << AtlasXml(id + ".png", frames, pixelsPerUnit, note);
    // A stream that failed to open ignores the write and stays failed, so this test covers the
    // open as well.
    if (!out) {
        if (error) *error = "could not write " + dir + "/" + id + ".xml";
        return false;
    }
    return true;
}

}  // namespace sprite_tool
