// A story session across real processes: this binary runs itself again as
// the game, which plays to the end of a story week and then ends in one of
// the ways a game ends; the test then opens the store the game left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/prefs/prefs.h"
#include "tests/foundation/session_fixture.h"
#include "tests/support/child_process.h"


using namespace engine;

namespace {

constexpr const char* kEndingVar = "SESSION_CHILD_ENDING";
constexpr const char* kDirVar = "SESSION_CHILD_DIR";

// Week 0 is the tutorial; week 1 has two songs; week 2 follows.
std::shared_ptr<SongData> StoryCatalogue() {
    auto data = std::make_shared<SongData>();
    const std::pair<const char*, int> songs[] = {{"tutorial", 0}, {"w1a", 1}, {"w1b", 1}, {"w2a", 2}};
    for (auto [id, week] : songs) {
        auto song = std::make_shared<Song>(id, "", id, "", false, false, true, true);
        song->week = week;
        data->listSong.push_back(song);
    }
    return data;
}

// Plays weeks 0 and 1 song by song, scoring 100, 200, 300, as the levels do.
bool PlayToTheEndOfWeekOne() {
    LevelController* session = nullptr;
    {
        AwakeBatch batch;
        session = Object::Create("LevelController")->AddComponent<LevelController>();
        session->songData = StoryCatalogue();
        Object::Create("GameStatic")->AddComponent<GameStatic>()->songData = session->songData;
    }
    session->currentWeek = 0;
    session->StartGame(GameMode::StoryMode, "", false);
    int score = 100;
    for (;;) {
        session->AddScore(score);
        score += 100;
        const bool weekOneEnds = session->IsClearWeek() && session->GetCurrentSong()->GetSessionWeek() == 1;
        if (!session->NextSong()) return false;
        if (weekOneEnds) break;
    }
    return LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN) == 2;
}

[[noreturn]] void RunChild(const std::string& ending, const std::string& dir) {
    AppConfig config;
    config.headless = true;
    config.dataDir = dir;
    config.frames = 3;
    if (!Application::Init(config)) std::_Exit(3);
    if (!PlayToTheEndOfWeekOne()) std::_Exit(4);
    if (ending == "quit") {
        Application::Run();
        Application::Shutdown();
        std::_Exit(0);
    }
    for (int i = 0; i < 3; ++i) Application::RunFrame();
    if (ending == "background") Application::SetFocus(false);
    std::_Exit(0);  // killed: no shutdown, nothing flushed on the way out
}

class ChildHook : public testing::Environment {
    void SetUp() override {
        const char* ending = std::getenv(kEndingVar);
        const char* dir = std::getenv(kDirVar);
        if (ending && dir) RunChild(ending, dir);
    }
};
testing::Environment* const childHook = testing::AddGlobalTestEnvironment(new ChildHook);

int RunChildProcess(const std::string& ending, const std::string& dir) {
    return testing_support::RunSelf("SessionProcessTest.*", {{kEndingVar, ending}, {kDirVar, dir}});
}

}  // namespace

class SessionProcessTest : public SessionTest {};

TEST_F(SessionProcessTest, StoryProgressIsThereForTheNextProcess) {
    struct Case {
        const char* ending;
        int weekUnlock;
    } cases[] = {
        {"quit", 2},
        {"background", 2},
        // Killed at once: the last week unlock was waiting for the next save,
        // the high scores were saved as they came.
        {"killed", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        testing_support::TempDir dir;
        ASSERT_EQ(RunChildProcess(c.ending, dir.path()), 0);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.sqlite")));
        EXPECT_EQ(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), c.weekUnlock);
        EXPECT_EQ(GameStatic::getHighScore("tutorial"), 100);
        EXPECT_EQ(GameStatic::getHighScore("w1b"), 300);
        EXPECT_EQ(GameStatic::getHighScore("week-0"), 100);
        EXPECT_EQ(GameStatic::getHighScore("week-1"), 500);
        EXPECT_EQ(GameStatic::getHighScore("mode-story"), 600);
        EXPECT_TRUE(GameStatic::isSongUnlock("tutorial"));  // the unlock pass ran and was kept
        Prefs::Close();
    }
}
