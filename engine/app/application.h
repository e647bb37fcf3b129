#pragma once
// The frame loop, the command-line configuration, the window or headless
// choice, focus and quit. Modules hook their per-frame work into phases.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct AppConfig {
    bool headless = false;
    int64_t frames = -1;      // quit after this many frames; -1 runs until closed
    std::string screenshot;   // PNG of the last frame
    std::string dataDir;      // writable; default SDL_GetPrefPath
    std::string assetsDir;    // read-only content root
    std::string firstScene;
    int width = 540, height = 960;
    std::string title = "Beat Duel";
    std::string organisation = "BeatDuelStudio";
    std::string appName = "beatduel";
};

// Where in the frame a system runs.
enum class Phase {
    EarlyUpdate,   // after events: input, web polling, audio clock
    FixedUpdate,   // each fixed step, after components' FixedUpdate (physics)
    Update,        // after components' Update and the task pass (tweens)
    LateUpdate,    // after components' LateUpdate
    Render,
    EndOfFrame,    // after end-of-frame tasks (screenshots)
    Count
};

class Application {
public:
    // Reads the flags: --headless --frames N --screenshot FILE --data-dir DIR --assets DIR --scene NAME.
    // Returns false with a message in `error` on a bad flag.
    static bool ParseArgs(int argc, char** argv, AppConfig& config, std::string& error);

    // Sets up SDL (video only when there is a display), the clock and the folders.
    static bool Init(const AppConfig& config);
    static void RunFrame();
    // Runs frames until quit or the frame limit; returns the process exit code.
    static int Run();
    static void Shutdown();

    static const AppConfig& config();
    static bool isHeadless();
    static bool isFocused();
    static bool isRunning();
    // True from the start of Shutdown until the next Init: the app is quitting,
    // so long-lived services must not be made again on the way out.
    static bool isShuttingDown();
    static void Quit();
    static bool quitRequested();
    // True in the frame after which the loop stops (frame limit reached or quit asked).
    static bool isLastFrame();

    static const std::string& dataPath();
    static const std::string& assetsPath();

    // Focus loss pauses like a phone app going to the background.
    static void SetFocus(bool focused);

    static void AddSystem(Phase phase, std::function<void()> fn);
    static void AddEventHandler(std::function<void(const SDL_Event&)> fn);
    // A handler that may take the event: when it returns true, the handlers
    // added after it never see it (an ad covering the game takes its input).
    static void AddEventFilter(std::function<bool(const SDL_Event&)> fn);
    static void AddFocusHandler(std::function<void(bool focused)> fn);
    // Runs at Shutdown, before objects are destroyed (in reverse order of adding).
    static void AddShutdownHandler(std::function<void()> fn);

    // For tests: drops systems and handlers, resets clock and world.
    static void ResetForTests();
};

// Installs every engine module's systems (render, audio, input, prefs, web...).
void InstallEngineModules(const AppConfig& config);
void ShutdownEngineModules();

}  // namespace engine
