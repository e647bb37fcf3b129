// Preferences across real processes: this binary runs itself again as the
// "game", which sets values and ends in one of the ways a game ends; the test
// then reads the store the game left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/prefs/prefs.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"


using namespace engine;

namespace {

constexpr const char* kEndingVar = "PREFS_CHILD_ENDING";
constexpr const char* kDirVar = "PREFS_CHILD_DIR";

// The child's whole life: a few frames of play, then the given ending.
[[noreturn]] void RunChild(const std::string& ending, const std::string& dir) {
    AppConfig config;
    config.headless = true;
    config.dataDir = dir;
    config.frames = 3;
    if (!Application::Init(config)) std::_Exit(3);
    Prefs::SetInt("coins", 120);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("name", "Linh");
    if (ending == "quit") {
        Application::Run();
        Application::Shutdown();
        std::_Exit(0);
    }
    for (int i = 0; i < 3; ++i) Application::RunFrame();
    if (ending == "save") Prefs::Save();
    if (ending == "background") Application::SetFocus(false);
    std::_Exit(0);  // killed: no shutdown, nothing flushed on the way out
}

// Takes over before any test when this binary was started as the child.
class ChildHook : public testing::Environment {
    void SetUp() override {
        const char* ending = std::getenv(kEndingVar);
        const char* dir = std::getenv(kDirVar);
        if (ending && dir) RunChild(ending, dir);
    }
};
testing::Environment* const childHook = testing::AddGlobalTestEnvironment(new ChildHook);

int RunChildProcess(const std::string& ending, const std::string& dir) {
    return testing_support::RunSelf("PrefsProcessTest.*", {{kEndingVar, ending}, {kDirVar, dir}});
}

}  // namespace

class PrefsProcessTest : public testing_support::EngineTest {};

TEST_F(PrefsProcessTest, WhatTheGameSavedIsThereForTheNextProcess) {
    struct Case {
        const char* ending;
        bool kept;
    } cases[] = {
        {"save", true},        // saved, then killed
        {"quit", true},        // unsaved, the app shut down
        {"background", true},  // unsaved, focus lost, then killed
        {"killed", false},     // unsaved and killed: nothing was written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        testing_support::TempDir dir;
        ASSERT_EQ(RunChildProcess(c.ending, dir.path()), 0);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.sqlite")));
        EXPECT_EQ(Prefs::GetInt("coins", -1), c.kept ? 120 : -1);
        EXPECT_EQ(Prefs::GetFloat("volume", -1), c.kept ? 0.25f : -1.0f);
        EXPECT_EQ(Prefs::GetString("name", "none"), c.kept ? "Linh" : "none");
        Prefs::Close();
    }
}
