/*
 * Owns the program's life from flags to exit and runs the frame loop. The order is ParseArgs,
 * Init, Run, then Shutdown, and all of them share one process-wide AppState. Run repeats RunFrame
 * until the quit flag is set, by Quit, by an SDL quit event or by the frame limit. Within a frame,
 * events come first, then fixed steps, updates and rendering, and last the destroy pass and scene
 * changes. Other modules join in by adding systems to a phase or by registering event, focus and
 * shutdown handlers, which stay until Shutdown clears them.
 */
#include "engine/app/application.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/task/task.h"
#include "engine/time/time.h"

namespace engine {

namespace {

struct AppState {
    AppConfig config;
    bool initialised = false;
    bool running = false;
    bool quit = false;
    bool shuttingDown = false;
    bool focused = true;
    bool sdlEvents = false;
    // Headless because no display was found (not asked for): keeps to real time like a windowed game.
    bool pacedHeadless = false;
    std::string dataPath, assetsPath;
    std::vector<std::function<void()>> systems[static_cast<int>(Phase::Count)];
    std::vector<std::function<bool(const SDL_Event&)>> eventHandlers;  // true: taken
    std::vector<std::function<void(bool)>> focusHandlers;
    std::vector<std::function<void()>> shutdownHandlers;
    int64_t framesRun = 0;
};

AppState& A() {
    static AppState a;
    return a;
}

// Runs the systems of one phase in the order they were added.
void RunPhase(Phase p) {
    auto& list = A().systems[static_cast<int>(p)];
    for (size_t i = 0; i < list.size(); ++i) list[i]();
}

// Looks only at the environment and opens nothing, so Init still has to cope with a display that
// is named but does not work. The dummy driver wins over DISPLAY, and an empty variable counts as
// unset.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") return false;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

std::string DefaultAssets() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the program's folder: for /opt/game/bin/run it tries /opt/game/bin/assets,
        // /opt/game/assets and /opt/assets. The root itself is not tried. When nothing fits,
        // "assets" is relative to the working directory.
        for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
            if (fs::is_directory(p / "assets")) return (p / "assets").string();
    }
    return "assets";
}

}  // namespace

// Writes into `c` as it reads, so after a false the flags before the bad one are already applied.
// When a flag comes twice, the last one counts.
bool Application::ParseArgs(int argc, char** argv, AppConfig& c, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` onto the value, so the loop does not take it for a flag of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // strtoll stops at the first character it cannot use: "12x" leaves `end` on the x and
            // is refused.
            char* end = nullptr;
            long long n = std::strtoll(v.c_str(), &end, 10);
            if (!end || *end || n < 0) {
                error = "--frames needs a whole number, not '" + v + "'";
                return false;
            }
            c.frames = n;
        } else if (a == "--screenshot") {
            if (!value(c.screenshot)) return false;
        } else if (a == "--data-dir") {
            if (!value(c.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(c.assetsDir)) return false;
        } else if (a == "--scene") {
            if (!value(c.firstScene)) return false;
        } else {
            error = "unknown flag '" + a + "'";
            return false;
        }
    }
    return true;
}

bool Application::Init(const AppConfig& config) {
    auto& a = A();
    a.config = config;
    a.shuttingDown = false;
    a.pacedHeadless = false;
    if (!a.config.headless && !HasDisplay()) {
        std::fprintf(stderr, "No display found: running headless.\n");
        a.config.headless = true;
        a.pacedHeadless = true;
    }
    // Events and timers start without video, so a headless run can still poll events.
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    a.sdlEvents = true;
    // Video starts on its own so that its failure only switches to headless instead of ending
    // Init.
    if (!a.config.headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display could be opened (%s): running headless.\n", SDL_GetError());
        a.config.headless = true;
        a.pacedHeadless = true;
    }
    Time::Reset();
    // Must come after both display checks, since either can still turn headless on.
    Time::UseVirtualClock(a.config.headless);

    namespace fs = std::filesystem;
    if (a.config.dataDir.empty()) {
        char* pref = SDL_GetPrefPath(a.config.organisation.c_str(), a.config.appName.c_str());
        // SDL returns null when it has no folder to offer; "data" in the working directory is used
        // then.
        a.config.dataDir = pref ? pref : "data";
        SDL_free(pref);
    }
    std::error_code ec;
    fs::create_directories(a.config.dataDir, ec);
    if (ec) {
        Log::Error("The data folder '" + a.config.dataDir + "' could not be created: " + ec.message());
        return false;
    }
    a.dataPath = fs::absolute(a.config.dataDir).lexically_normal().string();
    // Paths are joined with "/", so a trailing slash would double it. The size test keeps the root
    // "/" from becoming empty.
    if (a.dataPath.size() > 1 && a.dataPath.back() == '/') a.dataPath.pop_back();
    a.assetsPath = a.config.assetsDir.empty() ? DefaultAssets() : a.config.assetsDir;
    Log::SetFile(a.dataPath + "/log.txt");
    a.initialised = true;
    a.quit = false;
    a.framesRun = 0;
    // Comes last so that modules find the clock, the paths and the log file ready. They get the
    // adjusted copy of the config, with headless and dataDir as decided above.
    InstallEngineModules(a.config);
    return true;
}

void Application::RunFrame() {
    auto& a = A();
    Time::BeginFrame();
    if (a.sdlEvents) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) Quit();
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
            }
            if (e.type == SDL_APP_WILLENTERBACKGROUND) SetFocus(false);
            if (e.type == SDL_APP_DIDENTERFOREGROUND) SetFocus(true);
            // The first handler to return true keeps the event from the later ones. Quit and focus
            // were dealt with above, so no handler can hold them back.
            for (size_t i = 0; i < a.eventHandlers.size(); ++i)
                if (a.eventHandlers[i](e)) break;
        }
    }
    RunPhase(Phase::EarlyUpdate);

    // Fixed steps: a few at most, so a long frame does not spiral.
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // With a step of 0.02 and 0.05 saved up, two steps run and about 0.01 waits for the next
    // frame.
    while (Time::fixedAccumulator >= step && steps < 8) {
        Time::fixedAccumulator -= step;
        Time::fixedTime += step;
        World::RunFixedUpdate();
        RunPhase(Phase::FixedUpdate);
        Scheduler::RunFixedPass();
        ++steps;
    }
    // At the limit the rest is dropped: 1 second saved up at 0.02 runs 8 steps (0.16) and forgets
    // 0.84. Game time then falls behind real time instead of each frame inheriting a growing debt.
    if (steps == 8) Time::fixedAccumulator = 0;

    // Components and tasks go before the systems of Phase::Update, so those systems see what was
    // changed this frame.
    World::RunUpdate();
    Scheduler::RunUpdatePass();
    RunPhase(Phase::Update);
    World::RunLateUpdate();
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Render);
    Scheduler::RunEndOfFramePass();
    RunPhase(Phase::EndOfFrame);
    World::RunDestroyPass();
    SceneManager::Process();
    ++a.framesRun;
    // Checked after the frame, so a limit of 0 still runs one frame. A negative limit means none.
    if (a.config.frames >= 0 && a.framesRun >= a.config.frames) a.quit = true;
}

// Does not clear the quit flag, so a Quit between Init and Run means no frame runs at all.
int Application::Run() {
    auto& a = A();
    a.running = true;
    while (!a.quit) {
        const uint64_t start = SDL_GetPerformanceCounter();
        RunFrame();
        // A headless run that was asked for goes as fast as it can. Otherwise the rest of the
        // frame is slept away: at 60 frames a second, 10 ms of work leaves 6.67, cut to 6 whole
        // milliseconds.
        if (!Time::IsVirtual() || a.pacedHeadless) {
            // Pace to the target rate when vsync does not.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            const double frame = 1.0 / Time::targetFrameRate();
            if (spent < frame - 0.001) SDL_Delay(static_cast<uint32_t>((frame - spent) * 1000.0));
        }
    }
    a.running = false;
    return 0;
}

// Does nothing unless Init succeeded, so a second call is harmless. The order matters: objects
// hear of the quit while they still exist, and the world is emptied before the modules it may use
// shut down.
void Application::Shutdown() {
    auto& a = A();
    if (!a.initialised) return;
    a.shuttingDown = true;
    World::BroadcastApplicationQuit();
    // Last registered runs first, so a module can still use those set up before it.
    for (auto it = a.shutdownHandlers.rbegin(); it != a.shutdownHandlers.rend(); ++it) (*it)();
    World::Clear();
    ShutdownEngineModules();
    for (auto& s : a.systems) s.clear();
    a.eventHandlers.clear();
    a.focusHandlers.clear();
    a.shutdownHandlers.clear();
    Log::SetFile("");
    a.initialised = false;
    if (a.sdlEvents) SDL_Quit();
    a.sdlEvents = false;
}

const AppConfig& Application::config() { return A().config; }
bool Application::isHeadless() { return A().config.headless; }
bool Application::isFocused() { return A().focused; }
bool Application::isRunning() { return A().running; }
bool Application::isShuttingDown() { return A().shuttingDown; }
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
// framesRun grows only at the end of a frame, hence the +1 for the one in progress: with a limit
// of 3 this turns true in the third frame, when framesRun is 2.
bool Application::isLastFrame() {
    auto& a = A();
    return a.quit || (a.config.frames >= 0 && a.framesRun + 1 >= a.config.frames);
}
const std::string& Application::dataPath() { return A().dataPath; }
const std::string& Application::assetsPath() { return A().assetsPath; }

void Application::SetFocus(bool focused) {
    auto& a = A();
    // Losing the window and going to the background can both report the same change; only the
    // first gets through. The flag is set before the calls, so handlers asking isFocused get the
    // new value.
    if (a.focused == focused) return;
    a.focused = focused;
    for (size_t i = 0; i < a.focusHandlers.size(); ++i) a.focusHandlers[i](focused);
    World::BroadcastApplicationFocus(focused);
    World::BroadcastApplicationPause(!focused);
}

void Application::AddSystem(Phase phase, std::function<void()> fn) {
    A().systems[static_cast<int>(phase)].push_back(std::move(fn));
}
void Application::AddEventHandler(std::function<void(const SDL_Event&)> fn) {
    // Wrapped to return false, so a plain handler never takes an event from the others.
    A().eventHandlers.push_back([fn = std::move(fn)](const SDL_Event& e) {
        fn(e);
        return false;
    });
}
void Application::AddEventFilter(std::function<bool(const SDL_Event&)> fn) {
    A().eventHandlers.push_back(std::move(fn));
}
void Application::AddFocusHandler(std::function<void(bool)> fn) { A().focusHandlers.push_back(std::move(fn)); }
void Application::AddShutdownHandler(std::function<void()> fn) { A().shutdownHandlers.push_back(std::move(fn)); }

// Drops handlers without calling them and leaves the config, paths and engine modules as they are.
// The virtual clock keeps tests independent of real time.
void Application::ResetForTests() {
    auto& a = A();
    World::Clear();
    for (auto& s : a.systems) s.clear();
    a.eventHandlers.clear();
    a.focusHandlers.clear();
    a.shutdownHandlers.clear();
    a.focused = true;
    a.quit = false;
    a.framesRun = 0;
    SceneManager::Reset();
    Time::Reset();
    Time::UseVirtualClock(true);
}

}  // namespace engine
