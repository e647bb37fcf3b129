#pragma once
// Sprite sheets described by XML: a "TextureAtlas" element naming its picture
// (imagePath, beside the XML) with one "SubTexture" per frame (name, x, y,
// width, height; frameX, frameY, frameWidth, frameHeight for trimmed frames,
// whose pivot is put at the centre of the untrimmed frame so animations hold still).
// An optional "pixelsPerUnit" on the TextureAtlas sets every frame's density
// (100 when absent), so a sheet drawn finer still covers the same world size.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Atlas {
public:
    // Cached through Resources. A missing or broken atlas logs one line and gives
    // an empty atlas; a missing picture gives the fallback texture (one line from Texture).
    static std::shared_ptr<const Atlas> Load(std::string_view relPath);
    // The same from a file outside the assets folder (an installed pack's), its
    // picture beside it; cached by the path with the scene like Load.
    static std::shared_ptr<const Atlas> LoadFile(const std::string& absPath);
    // Reads atlas XML; pictures are looked up relative to folder ("" or ending in '/').
    // On failure returns null with the reason in error.
    static std::shared_ptr<Atlas> Parse(std::string_view xml, std::string_view folder, std::string* error);
    static std::shared_ptr<const Atlas> Empty();
    // Starts decoding the atlas's picture ahead (see Texture::Prefetch); quiet on any trouble,
    // which Load reports when it comes.
    static void Prefetch(std::string_view relPath);

    // The frame with this name, or null (callers fall back).
    SpritePtr Get(std::string_view name) const;
    // Frames whose names start with prefix, in name order with numbers compared
    // by value ("run9" before "run10").
    std::vector<SpritePtr> Sequence(std::string_view prefix) const;

    // Every frame in file order.
    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    size_t size() const { return sprites_.size(); }
    bool empty() const { return sprites_.empty(); }
    const TexturePtr& texture() const { return texture_; }
    const std::string& imagePath() const { return imagePath_; }

    // Natural order: digit runs compare as numbers.
    static bool NameLess(std::string_view a, std::string_view b);

private:
    using PictureLoader = std::function<TexturePtr(const std::string& path)>;
    static std::shared_ptr<Atlas> ParseWith(std::string_view xml, std::string_view folder, const PictureLoader& picture,
                                            std::string* error);

    TexturePtr texture_;
    std::string imagePath_;
    std::vector<SpritePtr> sprites_;
    std::map<std::string, SpritePtr, std::less<>> byName_;  // the first frame of each name
};

}  // namespace engine
