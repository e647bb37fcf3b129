/*
 * Exercises a global command console, both by calling it directly and through its on-screen
 * overlay. A line is split into words, the first word picks a registered handler, and the
 * handler's string becomes the reply that is returned and logged. Names, duplicates, exceptions
 * and self-removal are covered on the way. The overlay test feeds key and text events through SDL
 * and steps frames, since typed input takes effect when a frame handles it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/services/console.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class ConsoleTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> lastArgs_;
    // The handler stores its arguments for the test and joins them with bars, so "two three" kept
    // as one word can be told from two words. The bar is added once there is some text before it.
    void RegisterEcho() {
        ASSERT_TRUE(Console::Register("echo", "says its words back", [this](const std::vector<std::string>& args) {
            lastArgs_ = args;
            std::string out;
            for (auto& a : args) out += (out.empty() ? "" : "|") + a;
            return out;
        }));
    }
    static void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The text goes into the event's fixed array, so a longer string would be cut to fit; the
    // tests therefore type short pieces.
    static void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(ConsoleTest, LinesSplitIntoWordsWithQuotesKeepingSpaces) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes may open and close inside a word, so a"b c"d is the single word "ab cd". An empty
    // pair still makes a word, and a quote left open runs to the end of the line.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"help", {"help"}},
        {"  give   coins 100 ", {"give", "coins", "100"}},
        {R"(say "hello world" now)", {"say", "hello world", "now"}},
        {R"(name "" x)", {"name", "", "x"}},
        {R"(path a"b c"d)", {"path", "ab cd"}},
        {R"(open "never closed)", {"open", "never closed"}},
        {"tên bài hát", {"tên", "bài", "hát"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Console::Split(c.line), c.words);
    }
}

TEST_F(ConsoleTest, CommandsRunWithTheirArgumentsAndReplyToTheLog) {
    RegisterEcho();
    LogCapture cap;
    ConsoleResult r = Console::Run(R"(echo one "two three")");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.reply, "one|two three");
    EXPECT_EQ(lastArgs_, (std::vector<std::string>{"one", "two three"}));
    EXPECT_TRUE(cap.Contains(LogLevel::Info, R"(> echo one "two three")"));
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "one|two three"));
    EXPECT_EQ(Console::lastReply(), "one|two three");

    r = Console::Run("nope 1 2");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reply, "Unknown command 'nope'; type help for the list");
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Unknown command 'nope'"));

    // Earlier lines have already logged, so the capture is emptied before checking that a blank
    // line adds nothing.
    cap.Clear();
    r = Console::Run("   ");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(cap.Entries().empty()) << "an empty line says nothing";

    // Names match exactly.
    EXPECT_FALSE(Console::Run("ECHO x").ok);
}

TEST_F(ConsoleTest, HelpListsEveryCommandSorted) {
    RegisterEcho();
    ASSERT_TRUE(Console::Register("add", "adds numbers", [](auto&) { return std::string(); }));
    // Echo was registered before add, so this order comes from sorting. Help is there without
    // being registered by the test.
    EXPECT_EQ(Console::Names(), (std::vector<std::string>{"add", "echo", "help"}));
    ConsoleResult r = Console::Run("help");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.reply,
              "Commands: add, echo, help\n"
              "  add - adds numbers\n"
              "  echo - says its words back\n"
              "  help - lists the commands, or tells about one: help [name]");
    EXPECT_EQ(Console::Run("help echo").reply, "echo - says its words back");
    EXPECT_EQ(Console::Run("help nope").reply, "No command 'nope'");

    ASSERT_TRUE(Console::Unregister("add"));
    EXPECT_FALSE(Console::Unregister("add"));
    EXPECT_EQ(Console::Run("help").reply.find("add"), std::string::npos);
}

TEST_F(ConsoleTest, RegistrationChecksNamesAndReplaces) {
    LogCapture cap;
    auto none = [](auto&) { return std::string(); };
    // These four names and the missing handler below give the five warnings. A name with a space,
    // tab or quote could not be typed as a plain first word.
    for (const char* bad : {"", "two words", "tab\tname", "quo\"te"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Console::Register(bad, "x", none));
    }
    EXPECT_FALSE(Console::Register("nohandler", "x", nullptr));
    EXPECT_EQ(cap.Count(LogLevel::Warning), 5);
    EXPECT_EQ(Console::Names(), std::vector<std::string>{"help"});

    ASSERT_TRUE(Console::Register("v", "first", [](auto&) { return std::string("1"); }));
    // Registering a name again succeeds and replaces both the handler and the help text.
    ASSERT_TRUE(Console::Register("v", "second", [](auto&) { return std::string("2"); }));
    EXPECT_EQ(Console::Run("v").reply, "2");
    EXPECT_EQ(Console::Run("help v").reply, "v - second");
}

TEST_F(ConsoleTest, AThrowingCommandFailsItsLineNotTheGame) {
    // This can throw in two ways: std::stoi rejects "fast", and at(0) rejects an empty argument
    // list. Both are standard exceptions, while the next command throws a plain int, which needs a
    // separate catch and has no message to add.
    ASSERT_TRUE(Console::Register("speed", "sets the speed", [](const std::vector<std::string>& args) {
        return "speed " + std::to_string(std::stoi(args.at(0)));
    }));
    ASSERT_TRUE(Console::Register("odd", "throws a non-exception", [](auto&) -> std::string { throw 42; }));
    LogCapture cap;
    EXPECT_EQ(Console::Run("speed 3").reply, "speed 3");
    ConsoleResult r = Console::Run("speed fast");
    EXPECT_FALSE(r.ok);
    // Searching backwards from position 0 tests for a prefix. The rest is the library's own
    // exception text, which differs between platforms.
    EXPECT_EQ(r.reply.rfind("Command 'speed' failed: ", 0), 0u) << r.reply;
    EXPECT_FALSE(Console::Run("speed").ok);
    EXPECT_EQ(Console::Run("odd").reply, "Command 'odd' failed");
    EXPECT_EQ(cap.Count(LogLevel::Warning), 3);
}

TEST_F(ConsoleTest, ACommandMayUnregisterItselfWhileRunning) {
    // The command removes its own entry while its handler is still running, so the handler must
    // stay alive until its reply has been returned.
    ASSERT_TRUE(Console::Register("once", "runs once", [](auto&) {
        Console::Unregister("once");
        return std::string("done");
    }));
    EXPECT_EQ(Console::Run("once").reply, "done");
    EXPECT_FALSE(Console::Has("once"));
}

TEST_F(ConsoleTest, OverlayTakesTypedTextAndRunsItOnEnter) {
#ifdef NDEBUG
    GTEST_SKIP() << "the toggle key is in debug builds only";
#endif
    RegisterEcho();
    EXPECT_FALSE(Console::isOpen());
    Type("ignored");  // typing before the console opens goes to the game
    Key(SDLK_BACKQUOTE);
    Step();
    ASSERT_TRUE(Console::isOpen());
    EXPECT_EQ(Console::input(), "");

    Type("`");  // the toggle key's own character
    Type("echo h");
    Type("\xC3\xA1");  // á, two bytes
    Type("x");
    // The four text events arrive in one frame and are joined in order, without the backquote.
    Step();
    EXPECT_EQ(Console::input(), "echo h\xC3\xA1x");
    // The first backspace takes the x and the second takes both bytes of á; removing one byte
    // would leave broken UTF-8.
    Key(SDLK_BACKSPACE);
    Key(SDLK_BACKSPACE);
    Step();
    EXPECT_EQ(Console::input(), "echo h") << "backspace takes whole characters";

    // This completes the earlier "echo h" to "echo hi there", which splits into the arguments "hi"
    // and "there".
    Type("i there");
    Key(SDLK_RETURN);
    Step();
    EXPECT_EQ(lastArgs_, (std::vector<std::string>{"hi", "there"}));
    EXPECT_EQ(Console::input(), "");
    EXPECT_TRUE(Console::isOpen()) << "stays open for the next line";

    Key(SDLK_BACKQUOTE);
    Step();
    EXPECT_FALSE(Console::isOpen());
    // Opening, typing and closing share a single frame here, so the events must be handled in the
    // order they were sent.
    Key(SDLK_BACKQUOTE);
    Type("abc");
    Key(SDLK_ESCAPE);
    Step();
    EXPECT_FALSE(Console::isOpen());
    EXPECT_EQ(Console::input(), "") << "closing drops what was typed";
}

}  // namespace
