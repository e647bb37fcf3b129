/*
 * Starts and stops the engine around each test and gives tests their files and frames. SetUp
 * initialises the application headless on the fixture's temporary folder, the stepping helpers run
 * its frames one after another on the calling thread, and TearDown shuts it down while the folder
 * still exists, since data_ is destroyed later with the fixture. The application is reached
 * through static calls, so fixtures in one process take turns with it.
 */
#include "tests/support/engine_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/application.h"

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "beatduel-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so it needs the string's own writable buffer.
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    // With an error_code a failed removal is reported there and not thrown, which in a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string AssetsDir() {
    if (const char* a = std::getenv("BEATDUEL_ASSETS")) return a;
    return BEATDUEL_TEST_ASSETS;
}

namespace {
// Every test process runs without a window or a sound device, whatever the shell has.
const bool kEnvironment = [] {
    // The last argument, 1, replaces a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace

void EngineTest::SetUp() {
    (void)kEnvironment;
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = data_.path();
    config.assetsDir = AssetsDir();
    engine::Application::ResetForTests();
    ASSERT_TRUE(engine::Application::Init(config));
}

void EngineTest::TearDown() {
    engine::Application::Shutdown();
    engine::Application::ResetForTests();
}

void EngineTest::Restart() {
    // Copied before the shutdown, so the same folders and flags are at hand after the reset.
    engine::AppConfig config = engine::Application::config();
    engine::Application::Shutdown();
    engine::Application::ResetForTests();
    ASSERT_TRUE(engine::Application::Init(config));
}

void EngineTest::Step(int n) {
    for (int i = 0; i < n; ++i) engine::Application::RunFrame();
}

bool EngineTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine::Application::RunFrame();
    }
    // The last frame may be the one that makes pred true, so it gets one more look.
    return pred();
}

bool EngineTest::StepUntilReal(const std::function<bool()>& pred, double maxSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        engine::Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

}  // namespace testing_support
