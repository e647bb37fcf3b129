#pragma once
// The game binary as the tests run it, and the pixels of the pictures it writes.
#include <SDL.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace app_testing {

// Runs beatduel with these arguments; its exit code (or -1).
inline int RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> all{BEATDUEL_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    return testing_support::RunProcess(all);
}

inline SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

}  // namespace app_testing
