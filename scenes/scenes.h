#pragma once
// Every scene of the game, registered by name.
#include <string>

namespace scenes {
void RegisterAll();
// The scene the game opens with.
std::string FirstScene();
}  // namespace scenes
