#pragma once
// The developer console: named text commands run from a line of text. In
// debug builds the backquote key opens a one-line overlay that takes typed
// text and runs it on Enter. "help" lists the commands.
#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ConsoleResult {
    bool ok = false;
    std::string reply;
};

class Console {
public:
    // Gets the words after the command's name; gives its reply (may be empty).
    // A handler that throws fails the line, not the game.
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;

    // A name is one word; registering it again replaces the command.
    static bool Register(const std::string& name, const std::string& help, Handler handler);
    static bool Unregister(std::string_view name);
    static bool Has(std::string_view name);
    // Sorted.
    static std::vector<std::string> Names();

    // The first word names the command, the rest are its arguments; double
    // quotes keep spaces together. The line and its reply go to the log.
    static ConsoleResult Run(std::string_view line);
    static std::vector<std::string> Split(std::string_view line);

    static void Open();
    static void Close();
    static void Toggle();
    static bool isOpen();
    // What has been typed on the overlay so far.
    static const std::string& input();
    static const std::string& lastReply();

    static void HandleEvent(const SDL_Event& e);
    // Draws the overlay when open.
    static void Draw();
    // Back to "help" alone, closed and empty.
    static void Reset();
};

}  // namespace engine
