/*
 * Runs one engine per process for the fuzz targets and gives them a temporary folder to write in.
 * The first StartEngine call makes the folder, records its path and starts the engine over it;
 * DataDir returns that same path, which is empty before then. ClearWorld empties the world between
 * inputs while the engine keeps running.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/texture.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    if (!Folder().empty()) fs::remove_all(Folder(), ec);
}

}  // namespace

void StartEngine(Assets assets) {
    // The static initialiser runs once, so the first call's assets choice holds for the whole
    // process, whatever later calls pass.
    static const bool started = [assets] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string tmpl = (fs::temp_directory_path() / "beatduel-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's in place, so tmpl holds the real path from here on.
        if (!mkdtemp(tmpl.data())) std::abort();
        Folder() = tmpl;
        // Registered after Folder() has built its string, so at exit the folder is removed before
        // that string is destroyed.
        std::atexit(RemoveFolder);
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = tmpl;
        const char* given = std::getenv("BEATDUEL_ASSETS");
        config.assetsDir = given ? given : BEATDUEL_FUZZ_ASSETS;
        if (assets == Assets::WithoutTracks) {
            // Links to everything else, in a folder of its own.
            const fs::path overlay = fs::path(tmpl) / "assets";
            fs::create_directories(overlay);
            for (const auto& entry : fs::directory_iterator(config.assetsDir))
                if (entry.path().filename() != "MusicData") fs::create_symlink(entry.path(), overlay / entry.path().filename());
            config.assetsDir = overlay.string();
        }
        if (!engine::Application::Init(config)) std::abort();
        // Thousands of inputs a second: the log file would only fill the disk.
        engine::Log::SetFile("");
        return true;
    }();
    (void)started;
}

const std::string& DataDir() { return Folder(); }

void ClearWorld() {
    engine::World::Clear();
    // The cache stays: pictures and tracks of our assets decode once, not once an input.
    engine::Texture::DropPrefetched();
    engine::AudioClip::DropPrefetched();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
