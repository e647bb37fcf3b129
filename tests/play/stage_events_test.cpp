// Songs with event charts played by autoplay in the real Game scene, headless
// on the virtual clock with the real week 3 content: every chart event reaches
// the level once, in the frame its time passes, while every player note is
// still hit on its beat through the scroll-speed changes; and a stage whose
// event chart is missing or broken still plays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "foundation/content_source.h"
#include "foundation/session/level_controller.h"
#include "music/data_event_handler.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/music_controller.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/record/game_play_record.h"
#include "scenes/level_start.h"
#include "tests/support_game/game_scene_test.h"

namespace {

constexpr int kMinute = 60 * 60;
constexpr float kFrame = 1.0f / 60;

struct Fired {
    std::string tag;
    float time;
};

class StageEventsTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        MapDataLoader::SetSource(nullptr);
        GameSceneTest::TearDown();
    }

    static GameController* Level() { return GameController::THIS.get(); }

    void StartFreePlay(const std::string& id) {
        std::string error;
        ASSERT_TRUE(scenes::StartFreePlay(id, DifficultMode::normal, error)) << error;
        engine::Object* o = engine::Object::Create("AutoPlay");
        o->DontDestroyOnLoad();
        o->AddComponent<AutoPlay>();
        Step();
        ASSERT_NE(Level(), nullptr);
    }

    // Every reaction of the stage tells the test when the level performs it.
    void WatchReactions() {
        ASSERT_TRUE(StepUntil([] { return Vorn::EventHandler::ins && !Vorn::EventHandler::ins->noteEvents.empty(); }));
        for (Vorn::NoteEventItem& entry : Vorn::EventHandler::ins->noteEvents) {
            const std::string tag = entry.noteTag;
            entry.onTrigger.push_back([this, tag] {
                fired.push_back({tag, Level()->musicController->GetCurrentTimePlay()});
            });
        }
    }

    // Plays on to the end, keeping every player note's offset from its beat.
    std::shared_ptr<GamePlayRecord> PlayToTheEnd(std::vector<float>& offsets) {
        GameController* level = Level();
        level->onTouchBox.AddListener([&offsets, level](BoxBase* b) {
            if (b && !b->isOpponent) offsets.push_back(level->lastHitOffsetMs);
        });
        if (!StepUntil([level] { return level->isLevelFinished(); }, 3 * kMinute)) return nullptr;
        return level->PlayRecord();
    }

    std::vector<Fired> fired;
};

class SongEventsTest : public StageEventsTest, public testing::WithParamInterface<const char*> {};

TEST_P(SongEventsTest, EveryChartEventFiresOnceAtItsTimeAndEveryNoteStaysPerfect) {
    {
        const char* id = GetParam();
        engine::LogCapture log;
        StartFreePlay(id);
        WatchReactions();
        // The reader reads its chart when it starts, a frame after the stage comes up.
        ASSERT_TRUE(StepUntil([] { return DataEventHandler::ins && !DataEventHandler::ins->listNoteEventsDataV2.empty(); }));
        const std::vector<ChartEventData> chart = DataEventHandler::ins->listNoteEventsDataV2;
        ASSERT_GE(chart.size(), 6u);
        GameController* level = Level();
        const float baseSpeed = level->boxSpeed;
        float fastest = baseSpeed;
        level->onTouchBox.AddListener([&](BoxBase*) { fastest = std::max(fastest, level->boxSpeed); });

        std::vector<float> offsets;
        const auto record = PlayToTheEnd(offsets);
        ASSERT_TRUE(record);

        ASSERT_EQ(fired.size(), chart.size());
        for (size_t i = 0; i < chart.size(); ++i) {
            SCOPED_TRACE(chart[i].noteTag + " at " + std::to_string(chart[i].time));
            EXPECT_EQ(fired[i].tag, chart[i].noteTag);
            EXPECT_GT(fired[i].time, chart[i].time);
            EXPECT_LE(fired[i].time, chart[i].time + kFrame + 1e-4f);
        }
        for (const ChartEventData& e : DataEventHandler::ins->listNoteEventsDataV2) EXPECT_TRUE(e.isFired);
        // The speed doubled mid-song and came back; the zooms left the view closer than it began.
        EXPECT_FLOAT_EQ(fastest, 2 * baseSpeed);
        EXPECT_FLOAT_EQ(level->boxSpeed, baseSpeed);
        EXPECT_LT(level->mainCamera->orthographicSize, level->baseCameraSize);

        EXPECT_EQ(record->MissCount, 0);
        EXPECT_EQ(record->GoodCount + record->CoolCount, 0);
        EXPECT_GT(record->PerfectCount, 20);
        for (size_t i = 0; i < offsets.size(); ++i) EXPECT_LE(std::fabs(offsets[i]), 1000.0f * kFrame) << "note " << i;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        for (const engine::LogEntry& e : log.Entries())
            if (e.level == engine::LogLevel::Error) ADD_FAILURE() << e.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Week3, SongEventsTest, testing::Values("week3-low-tide", "week3-lantern-light"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// A song played on another stage's look the player picked keeps its own events there.
TEST_F(StageEventsTest, TheSongsEventsFireOnTheLookThePlayerChose) {
    engine::Prefs::SetString("MAP-InUseCharacter", "week1-porch-lights");
    StartFreePlay("week3-low-tide");
    WatchReactions();
    ASSERT_TRUE(StepUntil([] { return DataEventHandler::ins && !DataEventHandler::ins->listNoteEventsDataV2.empty(); }));
    GameController* level = Level();
    EXPECT_EQ(level->mapData->object()->name(), "week1-porch-lights");
    EXPECT_EQ(DataEventHandler::ins->object(), level->mapData->object());
    const size_t events = DataEventHandler::ins->listNoteEventsDataV2.size();
    std::vector<float> offsets;
    const auto record = PlayToTheEnd(offsets);
    ASSERT_TRUE(record);
    EXPECT_EQ(fired.size(), events);
    EXPECT_EQ(record->MissCount, 0);
}

// The week 3 stage as a pack would give it, with its event chart replaced.
struct BadChartCase {
    const char* name;
    const char* file;        // written next to the record; null: not there at all
    const char* logged;      // a line the level logs about it
    engine::LogLevel level;
};

class BadEventChartTest : public StageEventsTest, public testing::WithParamInterface<BadChartCase> {};

TEST_P(BadEventChartTest, TheStageStillPlaysToTheEndWithoutItsEvents) {
    const BadChartCase& c = GetParam();
    testing_support::TempDir pack;
    std::string stage = testing_support::ReadFile(testing_support::AssetsDir() + "/maps/week3-low-tide.json");
    const std::string named = "Level/week3-low-tide-events.json";
    const size_t at = stage.find(named);
    ASSERT_NE(at, std::string::npos);
    stage.replace(at, named.size(), "Level/bad-events.json");
    testing_support::WriteFile(pack.File("maps/week3-low-tide.json"), stage);
    if (c.file) testing_support::WriteFile(pack.File("Level/bad-events.json"), c.file);
    const std::string folder = pack.path();
    MapDataLoader::SetSource([folder](const std::string& path) -> engine::Object* {
        MapData* map = MapDataLoader::Build(path.substr(std::string(MapDataLoader::kFolder).size()),
                                            ContentSource::Pack(folder));
        return map ? map->object() : nullptr;
    });

    engine::LogCapture log;
    StartFreePlay("week3-low-tide");
    WatchReactions();
    std::vector<float> offsets;
    const auto record = PlayToTheEnd(offsets);
    ASSERT_TRUE(record);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(log.Contains(c.level, c.logged));
    EXPECT_EQ(record->MissCount, 0);
    EXPECT_GT(record->PerfectCount, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, BadEventChartTest,
    testing::Values(
        BadChartCase{"missing", nullptr, "left at defaults: eventJsonV2", engine::LogLevel::Warning},
        BadChartCase{"not_json", "{\"song\": {\"events\": [[100, ", "the text is not JSON", engine::LogLevel::Error},
        BadChartCase{"bad_entry", "{\"song\": {\"events\": [[\"soon\", [[\"Add Camera Zoom\", \"\", \"\"]]]]}}",
                     "an event time is not a number", engine::LogLevel::Error}),
    [](const testing::TestParamInfo<BadChartCase>& info) { return std::string(info.param.name); });

}  // namespace
