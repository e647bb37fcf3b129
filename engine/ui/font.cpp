/*
 * Opens fonts on demand from file bytes kept in memory and caches one TTF_Font per size and
 * weight. Font::Get does the work; SetPath and Shutdown drop the cache, so pointers Get gave out
 * earlier must not be used after either.
 */
#include "engine/ui/font.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "engine/log/log.h"

#ifndef BEATDUEL_FONT_DIR
#define BEATDUEL_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

namespace {

struct FontState {
    std::string path;
    std::map<std::pair<int, bool>, TTF_Font*> open;
    // Whole font files, read once: glyphs are then drawn without touching the disk mid-frame.
    std::map<std::string, std::vector<char>> files;
    std::set<std::string> failed;  // logged once each
    bool ttfStarted = false;
};

FontState& F() {
    static FontState f;
    return f;
}

// Fonts close before their bytes go, because SDL reads the memory in files without copying it.
void CloseAll() {
    for (auto& [key, font] : F().open)
        if (font) TTF_CloseFont(font);
    F().open.clear();
    F().files.clear();
}

TTF_Font* OpenFromMemory(const std::string& file, int pixelSize) {
    auto& files = F().files;
    auto it = files.find(file);
    if (it == files.end()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            // Gives Get a reason to log, as a failed stream sets no SDL_ttf error.
            TTF_SetError("cannot read %s", file.c_str());
            return nullptr;
        }
        // Map nodes do not move, so open fonts keep valid pointers as more files are added.
        it = files.emplace(file, std::vector<char>(std::istreambuf_iterator<char>(in), {})).first;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    // The 1 hands rw to SDL_ttf, which closes it with the font.
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

// DejaVu ships a bold cut beside the regular one; other fonts get a drawn bold.
std::string BoldPath(const std::string& regular) {
    const std::string suffix = ".ttf";
    if (regular.size() > suffix.size() && regular.compare(regular.size() - suffix.size(), suffix.size(), suffix) == 0) {
        // Turns DejaVuSans.ttf into DejaVuSans-Bold.ttf; an empty result makes Get use the drawn
        // style.
        std::string bold = regular.substr(0, regular.size() - suffix.size()) + "-Bold.ttf";
        std::error_code ec;
        if (std::filesystem::exists(bold, ec)) return bold;
    }
    return {};
}

}  // namespace

std::string Font::DefaultPath() { return std::string(BEATDUEL_FONT_DIR) + "/DejaVuSans.ttf"; }

void Font::SetPath(std::string path) {
    // The failed set is kept, so a path that failed stays refused until Shutdown.
    CloseAll();
    F().path = std::move(path);
}

const std::string& Font::path() {
    if (F().path.empty()) F().path = DefaultPath();
    return F().path;
}

TTF_Font* Font::Get(int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    auto& f = F();
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = f.open.find(key); it != f.open.end()) return it->second;
    // SDL_ttf counts its users; the ad overlay holds its own fonts, so this takes its own count.
    if (!f.ttfStarted) {
        if (TTF_Init() != 0) {
            if (f.failed.insert("init").second) Log::Error(std::string("Fonts could not start: ") + TTF_GetError());
            return nullptr;
        }
        f.ttfStarted = true;
    }
    const std::string regular = path();
    // One failure stops every size not yet open for this path, while cached sizes have already
    // returned above.
    if (f.failed.count(regular)) return nullptr;
    const std::string boldFile = bold ? BoldPath(regular) : std::string();
    TTF_Font* font = OpenFromMemory(boldFile.empty() ? regular : boldFile, pixelSize);
    if (!font) {
        if (f.failed.insert(regular).second)
            Log::Error("Font could not be opened: " + regular + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    if (bold && boldFile.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    f.open[key] = font;
    return font;
}

void Font::Shutdown() {
    CloseAll();
    F().failed.clear();
    F().path.clear();
    // Comes after CloseAll, as fonts must be closed while SDL_ttf still runs, and only gives back
    // the count Get took.
    if (F().ttfStarted) TTF_Quit();
    F().ttfStarted = false;
}

}  // namespace engine
