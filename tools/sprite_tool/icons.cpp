/*
 * Cuts one named frame out of every character sheet and saves it as a small PNG of its own. The
 * folder scan finds the atlas files, and for each one the cutter reads the frame's rectangle,
 * loads the sheet picture and copies that part out. The first failure ends the run, and icons
 * already written stay on disk.
 */
#include "tools/sprite_tool/icons.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <filesystem>
#include <vector>

namespace sprite_tool {

namespace {

constexpr const char* kIconFrame = "icon0000";

// Needs a non-null error, which it fills on each path that returns false.
bool CutIcon(const std::filesystem::path& xml, const std::filesystem::path& out, std::string* error) {
    pugi::xml_document doc;
    if (!doc.load_file(xml.c_str())) {
        *error = "cannot read " + xml.string();
        return false;
    }
    const pugi::xml_node atlas = doc.child("TextureAtlas");
    const pugi::xml_node frame = atlas.find_child_by_attribute("SubTexture", "name", kIconFrame);
    if (!frame) {
        *error = xml.string() + " has no " + kIconFrame;
        return false;
    }
    // The picture's name is resolved against the folder of the XML, not the working directory.
    const std::filesystem::path sheet = xml.parent_path() / atlas.attribute("imagePath").as_string();
    SDL_Surface* all = IMG_Load(sheet.c_str());
    if (!all) {
        *error = "cannot read " + sheet.string() + ": " + IMG_GetError();
        return false;
    }
    SDL_Rect r{frame.attribute("x").as_int(), frame.attribute("y").as_int(), frame.attribute("width").as_int(),
               frame.attribute("height").as_int()};
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    // With blending off the blit copies colour and alpha as they are; blending would mix the
    // pixels with the blank target.
    SDL_SetSurfaceBlendMode(all, SDL_BLENDMODE_NONE);
    // The chain stops at the first failing step. SDL_FreeSurface accepts null, so the clean-up
    // below also works when icon couldn't be created.
    const bool ok = icon && SDL_BlitSurface(all, &r, icon, nullptr) == 0 && IMG_SavePNG(icon, out.c_str()) == 0;
    if (!ok) *error = "cannot write " + out.string() + ": " + SDL_GetError();
    SDL_FreeSurface(icon);
    SDL_FreeSurface(all);
    return ok;
}

}  // namespace

bool WriteIcons(const std::string& assets, std::string* error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders{fs::path(assets) / "chars"};
    // Passing ec makes a missing packs folder an empty loop rather than an exception.
    std::error_code ec;
    for (const auto& pack : fs::directory_iterator(fs::path(assets) / "packs", ec))
        if (fs::is_directory(pack.path() / "chars")) folders.push_back(pack.path() / "chars");
    const fs::path out = fs::path(assets) / "chars" / "icons";
    fs::create_directories(out, ec);
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const fs::path& p = entry.path();
            // This also skips the icons folder itself, which lies inside the first folder scanned.
            if (p.extension() != ".xml") continue;
            if (!CutIcon(p, out / (p.stem().string() + ".png"), error)) return false;
        }
    return true;
}

}  // namespace sprite_tool
