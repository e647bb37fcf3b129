// The developers' console commands: what each does, and what a wrong line
// gets (a failed line with its usage, nothing changed).
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/services/console.h"
#include "foundation/game_prefs_store.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/storage_registry.h"
#include "play/debug_list.h"
#include "play/game_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

// Runs console lines against a live DebugList and checks both the reply and the game state behind
// it. SetUp only adds the component; the commands register when it starts, so the tests call
// Step() before they run a line. GameController::notDie is static and outlives a test, which is
// why it is cleared on the way in and on the way out. The sc command works on the LevelController
// session, which a test has to create itself, while uw writes through to the progress store that
// WeekUnlock() reads back.
class DebugListTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameController::notDie = false;
        list_ = engine::Object::Create("DebugList")->AddComponent<DebugList>();
    }
    void TearDown() override {
        GameController::notDie = false;
        EngineTest::TearDown();
    }
    static int WeekUnlock() { return StorageRegistry::Instance().GamePrefsStore().GetCurrentWeekUnlock(); }
    DebugList* list_ = nullptr;
};

TEST_F(DebugListTest, StartingHidesTheTestObjectsAndRegistersTheCommands) {
    engine::Object* marker = engine::Object::Create("test marker");
    list_->listTestObjects = {marker};
    // Adding the component is not enough: the command stays unknown until the Step() below lets
    // the component start.
    EXPECT_FALSE(engine::Console::Has("kc"));
    Step();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(engine::Console::Run("help kc").reply, "kc - Khong chet");
    EXPECT_EQ(engine::Console::Run("help uw").reply, "uw - Unlock Story Mode");
    EXPECT_EQ(engine::Console::Run("help sc").reply, "sc - Swap Character");
}

TEST_F(DebugListTest, KcKeepsHealthFromEndingTheLevelForAnyNumberFromZero) {
    Step();
    struct Case {
        const char* line;
        bool notDie;
    };
    // The sign decides: zero and up turn the flag on, below zero turns it off. The rows alternate,
    // so each line has to flip what the row before left, and a command that did nothing would fail
    // on the next row.
    const Case cases[] = {{"kc 0", true}, {"kc -1", false}, {"kc 12", true}, {"kc -30", false}, {"kc +3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const engine::ConsoleResult r = engine::Console::Run(c.line);
        EXPECT_TRUE(r.ok) << r.reply;
        EXPECT_EQ(GameController::notDie, c.notDie);
    }
}

TEST_F(DebugListTest, UwRecordsTheWeekInTheProgressStore) {
    Step();
    ASSERT_EQ(WeekUnlock(), 0);
    ASSERT_TRUE(engine::Console::Run("uw 5").ok);
    EXPECT_EQ(WeekUnlock(), 5);
    // The -1 default cannot pass for the week, so the 5 must really be stored under this key.
    EXPECT_EQ(engine::Prefs::GetInt(GamePrefsStore::kCurrentWeekUnlockKey, -1), 5);
    ASSERT_TRUE(engine::Console::Run("uw 0").ok);
    EXPECT_EQ(WeekUnlock(), 0) << "down again too";
}

TEST_F(DebugListTest, ScFlipsTheSessionsSidesAndNeedsASession) {
    Step();
    EXPECT_EQ(engine::Console::Run("sc").reply, "no session: nothing to swap");
    auto* session = engine::Object::Create("LevelController")->AddComponent<LevelController>();
    // The checks below read this pointer, so it has to be the same session that ins hands out.
    ASSERT_EQ(LevelController::ins.get(), session);
    // No level is up: only the session's choice changes, for the next level to take.
    EXPECT_EQ(engine::Console::Run("sc").reply, "sides swapped");
    EXPECT_TRUE(session->isSwapCharacter);
    EXPECT_EQ(engine::Console::Run("sc").reply, "sides back as the stage has them");
    EXPECT_FALSE(session->isSwapCharacter);
}

TEST_F(DebugListTest, AWrongLineFailsWithItsUsageAndChangesNothing) {
    Step();
    auto* session = engine::Object::Create("LevelController")->AddComponent<LevelController>();
    struct Case {
        const char* line;
        const char* reply;  // its start
    };
    // For kc: no argument, a word, one argument too many, a fraction, and a number beyond a 32-bit
    // int. uw also refuses a negative week, which kc would take as a number. The last two rows are
    // unknown names, and KC shows that case counts.
    const Case cases[] = {
        {"kc", "Command 'kc' failed: usage: kc N"},
        {"kc yes", "Command 'kc' failed: usage: kc N"},
        {"kc 1 2", "Command 'kc' failed: usage: kc N"},
        {"kc 1.5", "Command 'kc' failed: usage: kc N"},
        {"kc 99999999999", "Command 'kc' failed: usage: kc N"},
        {"uw", "Command 'uw' failed: usage: uw WEEK"},
        {"uw -1", "Command 'uw' failed: usage: uw WEEK"},
        {"uw three", "Command 'uw' failed: usage: uw WEEK"},
        {"sc now", "Command 'sc' failed: usage: sc"},
        {"kcc 1", "Unknown command 'kcc'; type help for the list"},
        {"KC 1", "Unknown command 'KC'; type help for the list"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const engine::ConsoleResult r = engine::Console::Run(c.line);
        EXPECT_FALSE(r.ok);
        // rfind from position 0 can match only at the very start, so this is a prefix test and the
        // rest of the reply is left open.
        EXPECT_EQ(r.reply.rfind(c.reply, 0), 0u) << r.reply;
        EXPECT_FALSE(GameController::notDie);
        EXPECT_EQ(WeekUnlock(), 0);
        EXPECT_FALSE(session->isSwapCharacter);
    }
    // The unknown names count too: eleven rows, eleven warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<int>(std::size(cases))) << "each one said in the log";
}

}  // namespace
