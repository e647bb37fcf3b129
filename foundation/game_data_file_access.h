#pragma once
// The preferences layer's way to the game data file's string lists. The
// data file installs its reader and writer here when it comes up; until then
// every list reads as none and nothing is written.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameDataFileAccess {
public:
    using Loader = std::function<std::optional<std::vector<std::string>>(const std::string& name)>;
    using Saver = std::function<bool(const std::string& name, const std::vector<std::string>& list)>;

    static void Install(Loader loader, Saver saver);
    // The list stored under name; none when the file is missing, unreadable or not wired.
    static std::optional<std::vector<std::string>> LoadStrings(const std::string& name);
    // False when it could not be written.
    static bool SaveStrings(const std::string& name, const std::vector<std::string>& list);
};
