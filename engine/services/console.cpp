/*
 * Keeps a process-wide table of named commands and a one-line overlay that feeds it. HandleEvent
 * gathers typed text, Enter hands the line to Run, and Run splits it, calls the handler and stores
 * the reply, which Draw shows as a hint until something is typed. The state is a single static
 * object; it is mostly reached through C(), which adds "help" on first use and again after Reset.
 */
#include "engine/services/console.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/services/overlay_text.h"

namespace engine {

namespace {

#ifdef NDEBUG
// Only the key depends on the build: Open and Toggle still work when called from code.
constexpr bool kToggleKey = false;
#else
constexpr bool kToggleKey = true;
#endif

struct Command {
    std::string help;
    Console::Handler handler;
};

struct ConsoleState {
    // The transparent comparison lets find take a string_view without building a string. The map's
    // order is also what sorts Names and the help list.
    std::map<std::string, Command, std::less<>> commands;
    bool ready = false;  // "help" is in
    bool open = false;
    bool startedTextInput = false;
    std::string input, lastReply;
};

std::string Help(const std::vector<std::string>& args);

// The bare state, without "help" added. Reset clears through it, so ready stays false until C() is
// next called.
ConsoleState& MakeState() {
    static ConsoleState s;
    return s;
}

// Since "help" goes in before the caller touches the table, a later Register of "help" replaces
// the built-in one and is not overwritten.
ConsoleState& C() {
    ConsoleState& s = MakeState();
    if (!s.ready) {
        s.commands["help"] = {"lists the commands, or tells about one: help [name]", Help};
        s.ready = true;
    }
    return s;
}

std::string Help(const std::vector<std::string>& args) {
    auto& cmds = MakeState().commands;
    if (!args.empty()) {
        auto it = cmds.find(args[0]);
        if (it == cmds.end()) return "No command '" + args[0] + "'";
        return it->first + " - " + it->second.help;
    }
    // The names first, on the line the overlay shows; then one line each.
    std::string names, lines;
    for (auto& [name, cmd] : cmds) {
        names += (names.empty() ? "" : ", ") + name;
        lines += "\n  " + name + " - " + cmd.help;
    }
    return "Commands: " + names + lines;
}

// Removes one whole UTF-8 character. Continuation bytes have the form 10xxxxxx, so for the bytes
// C3 A9 it pops A9, goes on, pops C3 and stops. An empty string stays empty.
void PopUtf8(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // stop after the lead byte
    }
}

}  // namespace

bool Console::Register(const std::string& name, const std::string& help, Handler handler) {
    // Split cuts at spaces and drops quotes, so a name holding them could not be typed plainly.
    // Bytes from 0x80 up pass, which lets UTF-8 names in.
    const bool oneWord = !name.empty() && std::none_of(name.begin(), name.end(), [](unsigned char c) {
        return c <= 0x20 || c == '"' || c == 0x7f;
    });
    if (!oneWord || !handler) {
        Log::Warning("Console command '" + name + "' not registered: it needs a one-word name and a handler");
        return false;
    }
    C().commands[name] = {help, std::move(handler)};
    return true;
}

bool Console::Unregister(std::string_view name) {
    auto& cmds = C().commands;
    auto it = cmds.find(name);
    if (it == cmds.end()) return false;
    cmds.erase(it);
    return true;
}

bool Console::Has(std::string_view name) { return C().commands.count(name) > 0; }

std::vector<std::string> Console::Names() {
    std::vector<std::string> out;
    for (auto& [name, cmd] : C().commands) out.push_back(name);
    return out;
}

// Quotes may open and close inside a word: say "two words" a"b c"d gives say, two words and ab cd.
// An empty pair of quotes gives an empty word, and a quote left open runs to the end of the line.
std::vector<std::string> Console::Split(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && space(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        bool quoted = false;
        // A word runs to the next space outside quotes; quotes themselves go.
        while (i < line.size() && (quoted || !space(line[i]))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                word += line[i];
            }
            ++i;
        }
        words.push_back(std::move(word));
    }
    return words;
}

ConsoleResult Console::Run(std::string_view line) {
    auto& s = C();
    std::vector<std::string> words = Split(line);
    // A blank line is not logged and leaves lastReply as it was; the result has ok false and no
    // reply.
    if (words.empty()) return {};
    Log::Info("> " + std::string(line));
    ConsoleResult result;
    auto it = s.commands.find(words[0]);
    if (it == s.commands.end()) {
        result.reply = "Unknown command '" + words[0] + "'; type help for the list";
        Log::Warning(result.reply);
    } else {
        // A copy, so a command that unregisters itself keeps running.
        Handler handler = it->second.handler;
        std::vector<std::string> args(words.begin() + 1, words.end());
        // ok is set only after the handler has returned, so a throw leaves it false and the
        // failure text becomes the reply.
        try {
            result.reply = handler(args);
            result.ok = true;
            if (!result.reply.empty()) Log::Info(result.reply);
        } catch (const std::exception& e) {
            result.reply = "Command '" + words[0] + "' failed: " + e.what();
            Log::Warning(result.reply);
        } catch (...) {
            result.reply = "Command '" + words[0] + "' failed";
            Log::Warning(result.reply);
        }
    }
    // Failures are kept too, so the overlay shows them as it shows any other reply.
    C().lastReply = result.reply;
    return result;
}

void Console::Open() {
    auto& s = C();
    if (s.open) return;
    s.open = true;
    s.input.clear();
    // Without a window there is nothing to type into. startedTextInput records that the console
    // itself switched text input on, which decides whether Close may switch it off.
    if (Graphics::window() && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        s.startedTextInput = true;
    }
}

void Console::Close() {
    auto& s = C();
    if (!s.open) return;
    s.open = false;
    s.input.clear();
    // Text input others asked for stays on.
    if (s.startedTextInput) SDL_StopTextInput();
    s.startedTextInput = false;
}

void Console::Toggle() { isOpen() ? Close() : Open(); }
bool Console::isOpen() { return C().open; }
const std::string& Console::input() { return C().input; }
const std::string& Console::lastReply() { return C().lastReply; }

void Console::HandleEvent(const SDL_Event& e) {
    auto& s = C();
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const SDL_Keycode key = e.key.keysym.sym;
        // Tested ahead of the open check below, since this key must also work while the overlay is
        // closed.
        if (key == SDLK_BACKQUOTE && kToggleKey) {
            Toggle();
            return;
        }
        if (!s.open) return;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            // The line is taken out before Run, so a command that looks at the input finds it
            // empty and a command that closes the console loses nothing.
            std::string line = std::move(s.input);
            s.input.clear();
            Run(line);
        } else if (key == SDLK_ESCAPE) {
            Close();
        }
    }
    // Asked again because Enter or Escape above may just have closed the overlay.
    if (!s.open) return;
    // Key repeats skip the block above but do reach this line, so a held Backspace goes on
    // deleting.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) PopUtf8(s.input);
    if (e.type == SDL_TEXTINPUT) {
        // The backquote belongs to the toggle key, never to the line.
        for (const char* p = e.text.text; *p; ++p)
            if (*p != '`') s.input += *p;
    }
}

void Console::Draw() {
    auto& s = C();
    if (!s.open) return;
    // The scale is 1 at 540 pixels wide and at least 0.25. A width of 1080 gives u = 2, so a strip
    // 80 pixels high with text of size 40.
    const float u = std::max(0.25f, static_cast<float>(Graphics::width()) / 540.0f);
    const float h = 40 * u;
    Graphics::FillRect({0, 0, static_cast<float>(Graphics::width()), h}, Color(0, 0, 0, 0.85f));
    const int size = std::max(8, static_cast<int>(20 * u));
    const Vec2 at(10 * u, (h - static_cast<float>(size) * 1.2f) * 0.5f);
    if (s.input.empty() && !s.lastReply.empty()) {
        // With nothing typed, the last answer shows as a hint.
        std::string first = s.lastReply.substr(0, s.lastReply.find('\n'));
        OverlayText::Draw("> _   " + first, at, size, Color(0.6f, 0.6f, 0.6f, 1));
    } else {
        OverlayText::Draw("> " + s.input + "_", at, size, Color(0.6f, 1, 0.6f, 1));
    }
}

void Console::Reset() {
    // Close comes first, while the state still says whether text input has to be stopped. It goes
    // through C(), which may add "help", so the clearing has to follow it.
    Close();
    auto& s = MakeState();
    s.commands.clear();
    s.ready = false;
    s.input.clear();
    s.lastReply.clear();
}

}  // namespace engine
