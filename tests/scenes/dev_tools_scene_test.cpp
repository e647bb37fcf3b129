// The developers' tools in the real level scene, headless: the test map's
// stage is the one the level plays on, and the console commands act on the
// level that is up.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/services/console.h"
#include "foundation/game_prefs_store.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/storage_registry.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "play/debug_list.h"
#include "play/game_controller.h"
#include "play/health_bar.h"
#include "scenes/start_up.h"
#include "scenes/test_map.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

class DevToolsSceneTest : public SceneFlowTest {
protected:
    void TearDown() override {
        GameController::notDie = false;
        SceneFlowTest::TearDown();
    }
    static GameController* Level() { return GameController::THIS.get(); }
    static bool StartedOrFailed() { return Level() && (Level()->isPlaying() || Level()->isLoadFailed()); }

    // The tutorial's stage as a test map, marked so that its copies can be told from the content's.
    static MapData* MarkedTutorialStage() {
        MapData* map = MapDataLoader::Build("tutorial", ContentSource{});
        if (!map) return nullptr;
        map->object()->DontDestroyOnLoad();
        map->hpReduceWhenPressWrong = 7;
        return map;
    }

    static float X(const engine::Handle<Character>& c) { return c->object()->transform().position().x; }
};

TEST_F(DevToolsSceneTest, TheTestMapStartsFreePlayOnItsSongAndTheLevelPlaysOnItsStage) {
    MapData* stage = MarkedTutorialStage();
    ASSERT_NE(stage, nullptr);
    TestMap* test = TestMap::Instance();
    test->mapData = stage;
    test->difficulty = DifficultMode::hard;
    Step();  // it starts as a component does
    ASSERT_TRUE(test->isPlaying()) << test->startError();
    ASSERT_TRUE(StepUntil(StartedOrFailed, 60 * 20));
    ASSERT_FALSE(Level()->isLoadFailed());
    LevelController* session = LevelController::ins.get();
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
    ASSERT_TRUE(session->GetCurrentSong());
    EXPECT_EQ(session->GetCurrentSong()->id, "tutorial");
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::hard);
    // The hard level asks for "tutorial-hard" first: the test map serves every difficulty.
    ASSERT_TRUE(Level()->mapData);
    EXPECT_EQ(Level()->mapData->hpReduceWhenPressWrong, 7) << "a copy of the test map, not the content's stage";
    EXPECT_NE(Level()->mapData.get(), stage) << "the template itself stays for the next level";
    EXPECT_TRUE(stage->object() != nullptr);

    // Other stages still come from the content.
    engine::Handle<engine::Object> other = MapDataLoader::LoadAsync("week1-porch-lights")->map;
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetComponent<MapData>()->hpReduceWhenPressWrong, 1);
    engine::World::Destroy(other.get());

    // Gone, the content's own stages are back.
    engine::World::DestroyImmediate(test->object());
    engine::Handle<engine::Object> again = MapDataLoader::LoadAsync("tutorial")->map;
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetComponent<MapData>()->hpReduceWhenPressWrong, 1);
    engine::World::Destroy(again.get());
}

TEST_F(DevToolsSceneTest, TheTestMapRefusesAStageItCannotPlay) {
    struct Case {
        const char* what;
        const char* stage;
        const char* error;
    };
    const Case cases[] = {
        {"no such stage", "no-such-stage", "no stage 'no-such-stage' (maps/no-such-stage.json)"},
        {"a stage whose song is not in the catalogue", "week9-grand-finale", "no song 'week9-grand-finale' in the catalogue"},
        {"a refused id", "../Songs/catalogue", "no stage '../Songs/catalogue' (maps/../Songs/catalogue.json)"},
    };
    // A catalogue of the tutorial alone.
    scenes::CreateLongLivedServices();
    LevelController::ins->songData = Catalogue({{"tutorial"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(TestMap::Play(c.stage, DifficultMode::normal, error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(StepUntil([] { return Level() != nullptr; }, 10)) << "no level comes in";
    }
    std::string error;
    EXPECT_TRUE(TestMap::Play("tutorial", DifficultMode::normal, error)) << error;
}

TEST_F(DevToolsSceneTest, TheConsoleCommandsActOnTheLevelThatIsUp) {
    DebugList::Instance();
    Step();
    std::string error;
    ASSERT_TRUE(TestMap::Play("tutorial", DifficultMode::normal, error)) << error;
    ASSERT_TRUE(StepUntil(StartedOrFailed, 60 * 20));
    ASSERT_FALSE(Level()->isLoadFailed());
    MapData* map = Level()->mapData.get();
    LevelController* session = LevelController::ins.get();
    const float playerX = X(map->myPlayer), opponentX = X(map->opPlayer);
    ASSERT_NE(playerX, opponentX);

    // "sc" swaps the sides of the stage in play, and back.
    ASSERT_TRUE(engine::Console::Run("sc").ok);
    EXPECT_TRUE(session->isSwapCharacter);
    EXPECT_FLOAT_EQ(X(map->myPlayer), opponentX);
    EXPECT_FLOAT_EQ(X(map->opPlayer), playerX);
    ASSERT_TRUE(engine::Console::Run("sc").ok);
    EXPECT_FALSE(session->isSwapCharacter);
    EXPECT_FLOAT_EQ(X(map->myPlayer), playerX);

    // "kc 0": misses cost no health; "kc -1": they do again.
    const float health = Level()->healthBar->currentHealth;
    ASSERT_TRUE(engine::Console::Run("kc 0").ok);
    for (int i = 0; i < 5; ++i) Level()->MissNote(0, 1);
    EXPECT_EQ(Level()->healthBar->currentHealth, health);
    ASSERT_TRUE(engine::Console::Run("kc -1").ok);
    Level()->MissNote(0, 1);
    EXPECT_LT(Level()->healthBar->currentHealth, health);
}

TEST_F(DevToolsSceneTest, OnlyADebugBuildMakesTheDeveloperCommands) {
    scenes::CreateLongLivedServices();
    Step();
#ifdef NDEBUG
    for (const char* name : {"kc", "uw", "sc"}) EXPECT_FALSE(engine::Console::Has(name)) << name;
#else
    for (const char* name : {"kc", "uw", "sc"}) EXPECT_TRUE(engine::Console::Has(name)) << name;
#endif
}

}  // namespace
