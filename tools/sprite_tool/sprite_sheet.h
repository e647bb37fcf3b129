#pragma once
// Named frames packed into one PNG with its XML atlas: a "TextureAtlas"
// whose "imagePath" is the PNG beside it, one "SubTexture" per frame (name,
// x, y, width, height, and frameX, frameY, frameWidth, frameHeight where the
// clear border of a frame was trimmed away). Every frame gets its own place
// in the sheet, so no two frames start at the same pixel.
#include <string>
#include <vector>

#include "tools/sprite_tool/canvas.h"

namespace sprite_tool {

struct SheetFrame {
    std::string name;
    // Where the frame sits in the sheet.
    int x = 0, y = 0, width = 0, height = 0;
    // The untrimmed frame, and the trimmed rectangle's offset in it (pixels, y down).
    int frameWidth = 0, frameHeight = 0, offsetX = 0, offsetY = 0;
    bool trimmed() const { return width != frameWidth || height != frameHeight; }
};

// How much of a frame's clear border is cut away.
enum class Trim {
    None,   // the whole picture
    Tight,  // everything clear
    // The top and equal amounts from both sides: the bottom edge and the middle stay, so a
    // reader that ignores frameX.. and stands frames on their bottom centre still sees the
    // feet hold still.
    Standing,
};

class SpriteSheet {
public:
    // Frame names must be unique.
    void Add(std::string name, Canvas picture, Trim trim = Trim::Tight);
    size_t size() const { return pictures_.size(); }

    // Packs the frames (sides at most maxSide). False with the reason when they do not fit.
    bool Pack(int maxSide, std::vector<SheetFrame>* frames, int* width, int* height, std::string* error) const;
    // Packs and writes <dir>/<id>.png and <dir>/<id>.xml.
    bool Write(const std::string& dir, const std::string& id, float pixelsPerUnit, const std::string& note,
               std::string* error) const;

    // The XML text for packed frames; pixelsPerUnit is written when it is not 100, note as a comment.
    static std::string AtlasXml(const std::string& imagePath, const std::vector<SheetFrame>& frames, float pixelsPerUnit,
                                const std::string& note);

private:
    struct Entry {
        std::string name;
        Canvas picture;
        Box keep;  // the part of the picture that goes in the sheet
    };
    std::vector<Entry> pictures_;
};

}  // namespace sprite_tool
