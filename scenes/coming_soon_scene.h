#pragma once
// A scene for a screen that is not in the game yet: it says so and leads
// back to the mode list.
#include <string>

namespace scenes {
void SetupComingSoonScene(const std::string& sceneName);
}
