// The stage records the sprite tool writes: the ones in assets/ are what it
// writes now, and a song's event chart is named with one reaction an event.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/engine_fixture.h"
#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/character_sheet.h"
#include "tools/sprite_tool/records.h"
#include "tools/sprite_tool/stage_art.h"

using namespace sprite_tool;

TEST(RecordsTest, CommittedStageRecordsAreWhatTheToolWritesWithTheirEventCharts) {
    const auto characters = AllCharacters();
    int withEvents = 0;
    for (const auto& stage : AllStages()) {
        const std::string folder = ContentFolder(testing_support::AssetsDir(), stage->pack());
        for (const std::string& song : stage->songs()) {
            SCOPED_TRACE(song);
            const std::string chartFile = folder + "/Level/" + song + "-events.json";
            const std::string chart =
                std::filesystem::exists(chartFile) ? testing_support::ReadFile(chartFile) : std::string();
            withEvents += !chart.empty();
            std::string error;
            const std::string text = StageRecord(*stage, song, characters, &error, chart);
            ASSERT_FALSE(text.empty()) << error;
            EXPECT_EQ(testing_support::ReadFile(folder + "/maps/" + song + ".json"), text)
                << "run tools/make_sprites.sh (records)";
        }
    }
    EXPECT_GE(withEvents, 2);
}

TEST(RecordsTest, EachDifferentEventGetsOneReactionAndABrokenChartNone) {
    const auto characters = AllCharacters();
    const auto stages = AllStages();
    ASSERT_FALSE(stages.empty());
    const StageArt& stage = *stages.front();
    const std::string song = stage.songs().front();
    std::string error;
    const std::string text = StageRecord(stage, song, characters, &error,
                                         R"({"song": {"events": [[10, [["Lyric", "", "la \"la\""], ["Add Camera Zoom", "", ""]]],
                                             [20, [["Lyric", "", "la \"la\""]]], [30, [["Lyric", "", "more"]]]]}})");
    EXPECT_NE(text.find("\"eventJsonV2\": \"Level/" + song + "-events.json\""), std::string::npos) << text;
    EXPECT_NE(text.find(R"("noteEvents": [
    {"eventName": "Lyric", "eventData1": "", "eventData2": "la \"la\""},
    {"eventName": "Add Camera Zoom", "eventData1": "", "eventData2": ""},
    {"eventName": "Lyric", "eventData1": "", "eventData2": "more"}
  ])"),
              std::string::npos)
        << text;
    for (const char* broken : {"{\"song\": ", "{\"song\": {\"events\": [[10, [[\"Lyric\", 1, 2]]]]}}", "[]"}) {
        SCOPED_TRACE(broken);
        error.clear();
        EXPECT_TRUE(StageRecord(stage, song, characters, &error, broken).empty());
        EXPECT_NE(error.find("event chart"), std::string::npos) << error;
    }
}
