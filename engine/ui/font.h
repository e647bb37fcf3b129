#pragma once
// The game's font (DejaVu Sans, which covers Vietnamese) opened once per
// pixel size. A font that cannot open logs one line and gives null; text
// then draws nothing.
#include <SDL_ttf.h>

#include <string>

namespace engine {

class Font {
public:
    static std::string DefaultPath();
    // Another font file (tests); empty goes back to the default. Closes open sizes.
    static void SetPath(std::string path);
    static const std::string& path();
    static TTF_Font* Get(int pixelSize, bool bold = false);
    static void Shutdown();
};

}  // namespace engine
