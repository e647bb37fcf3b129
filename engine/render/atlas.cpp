/*
 * Turns sprite-sheet XML into an Atlas and answers lookups by frame name or prefix. Load and
 * LoadFile each hand Resources::GetOrLoad a loader that reads the text, and both end in ParseWith,
 * which takes the function that fetches the picture as a parameter. ParseWith gives null and a
 * reason for a broken sheet, but an atlas plus notes in the same string when only some frames or
 * the density are bad. A null result becomes the shared empty atlas before it reaches the caller.
 * Prefetch reads the XML just far enough to learn the picture's path.
 */
#include "engine/render/atlas.h"

#include <cmath>

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Walks both names in step, taking a digit run as one unit where both have one and a single
// character otherwise. "run9" and "run10" agree up to the digits, then the runs are 1 and 2 long,
// so "run9" sorts first.
bool Atlas::NameLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            // Compare by value: skip leading zeros, then length, then digits.
            size_t is = i, js = j;
            while (is + 1 < ie && a[is] == '0') ++is;
            while (js + 1 < je && b[js] == '0') ++js;
            // With leading zeros skipped, the longer run is the larger number. Nothing is
            // converted to an integer, so a run of any length cannot overflow.
            if (ie - is != je - js) return ie - is < je - js;
            if (int c = a.substr(is, ie - is).compare(b.substr(js, je - js)); c != 0) return c < 0;
            // Equal values still need an order: "f7" comes before "f07" because its run is 1 long
            // against 2.
            if (ie - i != je - j) return ie - i < je - j;  // fewer leading zeros first
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // At least one name has run out here, and the one with less left sorts first. Equal names give
    // 0 < 0, false, as a sort comparison requires.
    return a.size() - i < b.size() - j;
}

// Built on the first call and shared by all later ones, so a failed load hands out no null.
std::shared_ptr<const Atlas> Atlas::Empty() {
    static const std::shared_ptr<const Atlas> empty = std::make_shared<Atlas>();
    return empty;
}

std::shared_ptr<Atlas> Atlas::Parse(std::string_view xml, std::string_view folder, std::string* error) {
    return ParseWith(xml, folder, [](const std::string& path) { return Texture::Load(path); }, error);
}

std::shared_ptr<Atlas> Atlas::ParseWith(std::string_view xml, std::string_view folder, const PictureLoader& picture,
                                        std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Atlas> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return fail(std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    const pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return fail("no TextureAtlas element");
    const std::string image = root.attribute("imagePath").as_string();
    if (image.empty()) return fail("no imagePath");

    std::string notes;
    // The default comes from Sprite itself while the note below spells out 100, so the two have to
    // change together.
    float pixelsPerUnit = Sprite{}.pixelsPerUnit;
    // An absent attribute tests false and leaves no note. Text that is not a number reads as 0 and
    // ends up in the note.
    if (const pugi::xml_attribute ppu = root.attribute("pixelsPerUnit")) {
        if (ppu.as_float() > 0 && std::isfinite(ppu.as_float())) pixelsPerUnit = ppu.as_float();
        else notes = "pixelsPerUnit '" + std::string(ppu.value()) + "' is not above 0, so 100 is used";
    }

    auto atlas = std::make_shared<Atlas>();
    atlas->imagePath_ = std::string(folder) + image;
    // Fetched before the loop because each sprite takes a share of this texture.
    atlas->texture_ = picture(atlas->imagePath_);
    int skipped = 0, outOfRange = 0;
    for (pugi::xml_node n : root.children("SubTexture")) {
        const std::string name = n.attribute("name").as_string();
        const float w = n.attribute("width").as_float(), h = n.attribute("height").as_float();
        // Written as !(w > 0) so that NaN is caught too, which w <= 0 would let through. A missing
        // attribute reads as 0 and is skipped here.
        if (name.empty() || !(w > 0) || !(h > 0)) {
            ++skipped;
            continue;
        }
        // "inf", "nan" or 1e39 would reach the drawing as a rectangle no pixel grid can hold.
        bool finite = true;
        // Missing attributes read as 0, which is finite, so untrimmed frames pass.
        for (const char* key : {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"})
            finite = finite && std::isfinite(n.attribute(key).as_float());
        if (!finite) {
            ++outOfRange;
            continue;
        }
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = atlas->texture_;
        s->rect = {n.attribute("x").as_float(), n.attribute("y").as_float(), w, h};
        s->pixelsPerUnit = pixelsPerUnit;
        const float fw = n.attribute("frameWidth").as_float(), fh = n.attribute("frameHeight").as_float();
        if (fw > 0 && fh > 0) {
            // frameX/frameY place the untrimmed frame relative to the rect (usually zero or negative).
            const float fx = n.attribute("frameX").as_float(), fy = n.attribute("frameY").as_float();
            s->frameSize = {fw, fh};
            s->frameOffset = {-fx, -fy};
            // The pivot is a fraction of the trimmed rect, with y counted from the bottom. For a
            // 100x100 frame trimmed to 60x80 with frameX -10 and frameY -20, the frame's centre
            // lies 40 right and 30 down from the rect's corner, giving 40/60 = 0.667 and 1 - 30/80
            // = 0.625.
            s->pivot = {(fw * 0.5f + fx) / w, 1.0f - (fh * 0.5f + fy) / h};
        }
        // emplace leaves an existing entry alone, so a repeated name stays reachable through
        // sprites_ but Get finds the first. This has to come before the push_back, which moves s
        // away.
        atlas->byName_.emplace(s->name, s);
        atlas->sprites_.push_back(std::move(s));
    }
    if (skipped > 0) {
        if (!notes.empty()) notes += "; ";
        notes += std::to_string(skipped) + " frame(s) without a name or size were left out";
    }
    if (outOfRange > 0) {
        if (!notes.empty()) notes += "; ";
        notes += std::to_string(outOfRange) + " frame(s) with a number out of range were left out";
    }
    // A non-null result with text in error means a usable atlas with warnings; without notes the
    // string is left untouched, so callers pass in an empty one.
    if (!notes.empty() && error) *error = notes;
    return atlas;
}

void Atlas::Prefetch(std::string_view relPath) {
    const std::string key(relPath);
    if (!Resources::IsValidPath(relPath)) return;
    if (auto cached = Resources::Cached<Atlas>(key)) {
        // Loaded now, maybe dropped by the next scene change: its picture is held for the next Load.
        if (!cached->imagePath().empty()) Texture::Prefetch(cached->imagePath());
        return;
    }
    // A missing atlas ends here without a log line.
    if (!Resources::AssetExists(relPath)) return;
    auto text = Resources::LoadText(relPath);
    if (!text) return;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) return;
    // pugixml passes a null node or attribute through as an empty string, so a missing root is
    // caught by the next check.
    const std::string image = doc.child("TextureAtlas").attribute("imagePath").as_string();
    if (image.empty()) return;
    const size_t slash = key.rfind('/');
    // Must join the path just as Load and ParseWith do, or the picture decoded ahead is not the
    // one asked for later. "ui/icons.xml" naming "icons.png" gives "ui/icons.png".
    Texture::Prefetch((slash == std::string::npos ? std::string() : key.substr(0, slash + 1)) + image);
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view relPath) {
    const std::string key(relPath);
    auto atlas = Resources::GetOrLoad<Atlas>(key, [&]() -> std::shared_ptr<Atlas> {
        std::string why;
        if (!Resources::IsValidPath(relPath, &why)) {
            Log::Error("Refused atlas path '" + key + "': " + why);
            return nullptr;
        }
        if (!Resources::AssetExists(relPath)) {
            Log::Error("Atlas not found: " + key);
            return nullptr;
        }
        auto text = Resources::LoadText(relPath);
        if (!text) return nullptr;  // LoadText said why
        const size_t slash = key.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : key.substr(0, slash + 1);
        std::string note;
        auto parsed = Parse(*text, folder, &note);
        if (!parsed) {
            Log::Error("Atlas '" + key + "' is broken: " + note);
            return nullptr;
        }
        // Parse succeeded, so the note lists what was left out or replaced, not a failure.
        if (!note.empty()) Log::Warning("Atlas '" + key + "': " + note);
        return parsed;
    });
    return atlas ? std::shared_ptr<const Atlas>(atlas) : Empty();
}

std::shared_ptr<const Atlas> Atlas::LoadFile(const std::string& absPath) {
    auto atlas = Resources::GetOrLoad<Atlas>(absPath, [&]() -> std::shared_ptr<Atlas> {
        std::ifstream in(absPath, std::ios::binary);
        if (!in) {
            Log::Error("Atlas not found: " + absPath);
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const size_t slash = absPath.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : absPath.substr(0, slash + 1);
        std::string note;
        // The picture's name comes from the file: it may only name a file beside it or below.
        auto parsed = ParseWith(text.str(), folder, [&](const std::string& path) {
            std::string why;
            // Only the part after folder is checked, since folder comes from absPath and not from
            // the XML. ParseWith builds path as folder + image, so the substr stays in range.
            if (!Resources::IsValidPath(std::string_view(path).substr(folder.size()), &why)) {
                Log::Error("Refused picture path '" + path + "' of atlas '" + absPath + "': " + why);
                // A refused picture does not fail the atlas: its frames keep their names and rects
                // and use the fallback texture.
                return Texture::Fallback();
            }
            return Texture::LoadFile(path);
        }, &note);
        if (!parsed) {
            Log::Error("Atlas '" + absPath + "' is broken: " + note);
            return nullptr;
        }
        if (!note.empty()) Log::Warning("Atlas '" + absPath + "': " + note);
        return parsed;
    });
    return atlas ? std::shared_ptr<const Atlas>(atlas) : Empty();
}

// The map's std::less<> lets a string_view be looked up without building a string.
SpritePtr Atlas::Get(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Scans sprites_ rather than byName_, so frames with repeated names are all included. An empty
// prefix matches every frame.
std::vector<SpritePtr> Atlas::Sequence(std::string_view prefix) const {
    std::vector<SpritePtr> out;
    for (const auto& s : sprites_)
        if (std::string_view(s->name).substr(0, prefix.size()) == prefix) out.push_back(s);
    // Stable, so frames with the same name stay in file order.
    std::stable_sort(out.begin(), out.end(), [](const SpritePtr& a, const SpritePtr& b) { return NameLess(a->name, b->name); });
    return out;
}

}  // namespace engine
