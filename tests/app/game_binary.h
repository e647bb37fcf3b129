#pragma once
// The game binary as the tests run it, and the pixels of the pictures it writes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace app_testing {

// Runs beatduel with these arguments; its exit code (or -1).
inline int RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> all{BEATDUEL_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    return testing_support::RunProcess(all);
}

struct GameRun {
    int code = -1;
    std::vector<std::string> lines;
    std::string log;  // the run's log file
};

// Runs beatduel on our assets with what it prints kept, in a data folder of its own unless one is given.
inline GameRun RunGameCaptured(const std::vector<std::string>& args, const std::string& dataDir = {}) {
    testing_support::TempDir dir;
    std::vector<std::string> all{BEATDUEL_BINARY, "--data-dir", dataDir.empty() ? dir.File("data") : dataDir,
                                 "--assets", testing_support::AssetsDir()};
    all.insert(all.end(), args.begin(), args.end());
    GameRun run;
    run.code = testing_support::RunProcessToFile(all, dir.File("out.txt"));
    std::ifstream in(dir.File("out.txt"));
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    if (std::ifstream log(dir.File("data/log.txt")); log) {
        std::ostringstream text;
        text << log.rdbuf();
        run.log = text.str();
    }
    return run;
}

// The play records a run printed, one a line; any other line but what the run collected fails the test.
inline std::vector<engine::Json> PlayRecords(const GameRun& run) {
    std::vector<engine::Json> records;
    for (const std::string& line : run.lines) {
        if (line.rfind("{\"achievement\":", 0) == 0) continue;
        if (line.rfind("{\"play_record\":", 0) == 0) records.push_back(engine::Json::parse(line)["play_record"]);
        else ADD_FAILURE() << "not a play record: " << line;
    }
    return records;
}

// A one-song run headless on our assets: its one play record, and everything else it said
// (stderr included) as text.
struct RecordRun {
    int code = -1;
    engine::Json record;
    std::string err;
};

inline RecordRun RunForRecord(const std::vector<std::string>& args) {
    testing_support::TempDir dir;
    // Through the shell, so what the binary says on stderr comes out with the record.
    std::vector<std::string> all{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", BEATDUEL_BINARY, "--headless",
                                 "--data-dir", dir.File("data"), "--assets", testing_support::AssetsDir()};
    all.insert(all.end(), args.begin(), args.end());
    RecordRun run;
    run.code = testing_support::RunProcessToFile(all, dir.File("out.txt"));
    std::ifstream in(dir.File("out.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("{\"play_record\":", 0) == 0) run.record = engine::Json::parse(line)["play_record"];
        else run.err += line + "\n";
    }
    return run;
}

// The repository's assets with some files replaced and some left out: links to everything else.
inline void OverlayAssets(const std::filesystem::path& to, const std::vector<std::pair<std::string, std::string>>& replaced,
                          const std::vector<std::string>& removed = {}) {
    namespace fs = std::filesystem;
    const fs::path from = testing_support::AssetsDir();
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path rel = fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(to / rel);
        } else {
            fs::create_symlink(it->path(), to / rel);
        }
    }
    for (const auto& [rel, text] : replaced) {
        fs::remove(to / rel);
        testing_support::WriteFile((to / rel).string(), text);
    }
    for (const std::string& rel : removed) fs::remove(to / rel);
}

inline SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

}  // namespace app_testing
