#pragma once
// Our sound effects, played by hand on the song generator's instruments and
// singers: the menu and button sounds, the countdown, the dialogue blip, the
// game-over and corrupted stings, a crowd cheer, the gun's shot and the lucky star's catch. Each is mono 44100 Hz,
// made the same on every run, and named as the game plays it ("Audio/" + name).
#include <string>
#include <string_view>
#include <vector>

namespace sfxgen {

struct SoundRecipe {
    std::string name;
    std::string what;      // one line for people
    double maxSeconds = 0;  // the sound never runs longer (the countdown ticks every 0.5 s, say)
};

// Every sound the game plays by name, in a stable order.
const std::vector<SoundRecipe>& Sounds();
const SoundRecipe* FindSound(std::string_view name);

// The samples of a named sound; empty for a name we do not make.
std::vector<float> Render(std::string_view name);

}  // namespace sfxgen
