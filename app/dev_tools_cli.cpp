/*
 * Turns the developers' flags into a Flags value, then applies it: Configure adjusts the engine's
 * settings, and Run gives an exit code or lets the game go on.
 */
#include "dev_tools_cli.h"

#include "scenes/content_check.h"
#include "scenes/test_map.h"

namespace dev_tools_cli {

bool TakeFlag(int argc, char** argv, int& i, Flags& flags, std::string& error) {
    const std::string a = argv[i];
    if (a == "--check-content") {
        flags.checkContent = true;
        return true;
    }
    if (a != "--test-map") return false;
    // A flag without its value still returns true, so the caller must look at error too; i moves
    // only when a value is taken.
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
        error = "--test-map needs a stage id";
        return true;
    }
    flags.testMap = argv[++i];
    return true;
}

void Configure(const Flags& flags, engine::AppConfig& config) {
    if (flags.checkContent) config.headless = true;
}

std::optional<int> Run(const Flags& flags, DifficultMode difficulty, std::string& error) {
    if (flags.checkContent) return scenes::CheckContent();
    if (flags.testMap.empty()) return std::nullopt;
    if (!TestMap::Play(flags.testMap, difficulty, error)) return 1;
    return std::nullopt;
}

}  // namespace dev_tools_cli
