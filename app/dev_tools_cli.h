#pragma once
// The developers' flags: --check-content runs the content checks headless and
// exits with their code; --test-map ID plays free play on the stage ID as the
// test map (the song of the same name), headless or in a window.
#include <optional>
#include <string>

#include "engine/app/application.h"
#include "foundation/session_modes.h"

namespace dev_tools_cli {

struct Flags {
    bool checkContent = false;
    std::string testMap;
};

// Takes argv[i] (and its value) when it is one of these flags; error set for a flag without its value.
bool TakeFlag(int argc, char** argv, int& i, Flags& flags, std::string& error);
// The content checks run without a window.
void Configure(const Flags& flags, engine::AppConfig& config);
// After start-up: the exit code when the run is over at once (the content checks, a test map that
// cannot start); nothing when the game runs on (the test map's level, watched like --song's).
std::optional<int> Run(const Flags& flags, DifficultMode difficulty, std::string& error);

}  // namespace dev_tools_cli
