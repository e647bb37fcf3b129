#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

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

void StartEngine() {
    static const bool started = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string tmpl = (fs::temp_directory_path() / "beatduel-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        Folder() = tmpl;
        std::atexit(RemoveFolder);
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = tmpl;
        const char* assets = std::getenv("BEATDUEL_ASSETS");
        config.assetsDir = assets ? assets : BEATDUEL_FUZZ_ASSETS;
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
    engine::Resources::ClearCache();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
