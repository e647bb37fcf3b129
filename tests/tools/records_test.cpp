// The stage records the sprite tool writes: the ones in assets/ are what it
// writes now, and a song's event chart is named with one reaction an event.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/character_sheet.h"
#include "tools/sprite_tool/records.h"
#include "tools/sprite_tool/stage_art.h"
#include "ui/kit/dialog.h"

using namespace sprite_tool;

TEST(RecordsTest, CommittedStageRecordsAreWhatTheToolWritesWithTheirEventCharts) {
    const auto characters = AllCharacters();
    int withEvents = 0;
    for (const auto& stage : AllStages()) {
        // A stage's pack decides where its songs' maps are, so each record is read back from the
        // same folder its content came from.
        const std::string folder = ContentFolder(testing_support::AssetsDir(), stage->pack());
        for (const std::string& song : stage->songs()) {
            SCOPED_TRACE(song);
            const SongContent content = ReadSongContent(folder, song);
            // The negated test yields 0 or 1, so this counts the songs that have an event chart.
            withEvents += !content.eventChart.empty();
            std::string error;
            const std::string text = StageRecord(*stage, song, characters, &error, content);
            // StageRecord reports failure by an empty text and puts the reason in error.
            ASSERT_FALSE(text.empty()) << error;
            EXPECT_EQ(testing_support::ReadFile(folder + "/maps/" + song + ".json"), text)
                << "run tools/make_sprites.sh (records)";
        }
    }
    // Without songs that have events, the loop could pass without once writing a record with
    // reactions.
    EXPECT_GE(withEvents, 2);
}

// Events count as the same when the name and both data fields match. The chart has four events at
// three times: the quoted Lyric at 10 and 20 gives one line, the Lyric with "more" another, and
// Add Camera Zoom a third, in the order they first appear and with the inner quotes still escaped.
TEST(RecordsTest, EachDifferentEventGetsOneReactionAndABrokenChartNone) {
    const auto characters = AllCharacters();
    const auto stages = AllStages();
    ASSERT_FALSE(stages.empty());
    const StageArt& stage = *stages.front();
    const std::string song = stage.songs().front();
    std::string error;
    const std::string text = StageRecord(stage, song, characters, &error,
                                         SongContent{R"({"song": {"events": [[10, [["Lyric", "", "la \"la\""], ["Add Camera Zoom", "", ""]]],
                                             [20, [["Lyric", "", "la \"la\""]]], [30, [["Lyric", "", "more"]]]]}})"});
    EXPECT_NE(text.find("\"eventJsonV2\": \"Level/" + song + "-events.json\""), std::string::npos) << text;
    EXPECT_NE(text.find(R"("noteEvents": [
    {"eventName": "Lyric", "eventData1": "", "eventData2": "la \"la\""},
    {"eventName": "Add Camera Zoom", "eventData1": "", "eventData2": ""},
    {"eventName": "Lyric", "eventData1": "", "eventData2": "more"}
  ])"),
              std::string::npos)
        << text;
    // Three ways to be broken: text cut off midway, an event whose data are numbers instead of
    // strings, and a top level that is an array instead of an object.
    for (const char* broken : {"{\"song\": ", "{\"song\": {\"events\": [[10, [[\"Lyric\", 1, 2]]]]}}", "[]"}) {
        SCOPED_TRACE(broken);
        // Cleared so that a message left by the round before cannot satisfy the check.
        error.clear();
        EXPECT_TRUE(StageRecord(stage, song, characters, &error, SongContent{broken}).empty());
        EXPECT_NE(error.find("event chart"), std::string::npos) << error;
    }
}

TEST(RecordsTest, ASongsDialoguesGiveItAStoryBoxBeforeAndOneAfter) {
    const auto characters = AllCharacters();
    const auto stages = AllStages();
    ASSERT_FALSE(stages.empty());
    const StageArt& stage = *stages.front();
    const std::string song = stage.songs().front();
    // The two boxes differ: the opening one carries an empty dialog, the ending one names its text
    // by song and suffix, so a song x gives xEndingDialogue.
    const std::string before = R"("listStartAnimation": [{"name": "openingDialogue", "dialog": {}}])";
    const std::string after = R"("listEndAnimation": [{"name": "endingDialogue", "dialog": {"dialogTextId": ")" + song +
                              R"(EndingDialogue"}}])";
    struct Case {
        bool opening, ending;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opening << c.ending);
        std::string error;
        // The empty first field means no event chart, so the two flags are all that varies.
        const std::string text = StageRecord(stage, song, characters, &error, SongContent{{}, c.opening, c.ending});
        ASSERT_FALSE(text.empty()) << error;
        // Compared with the flag itself, so a box that turns up unasked fails just like one that
        // is missing.
        EXPECT_EQ(text.find(before) != std::string::npos, c.opening) << text;
        EXPECT_EQ(text.find(after) != std::string::npos, c.ending) << text;
    }
}

// Our story texts, written by hand: each line is one of the stage's two singers, short enough
// for the box, and at least four weeks talk before their first song.
TEST(RecordsTest, EveryShippedDialogueIsTheStagesTwoSingersTalking) {
    constexpr size_t kMaxLetters = 100;  // three lines of the box at 540 x 960, with room to spare
    std::set<std::string> weeksTalking;
    int endings = 0;
    for (const auto& stage : AllStages()) {
        std::string opponent;
        for (const StagePlace& place : stage->Places())
            if (place.role == "opponent") opponent = place.character;
        const std::string folder = ContentFolder(testing_support::AssetsDir(), stage->pack());
        const std::vector<std::string> songs = stage->songs();
        for (const std::string& song : songs) {
            for (const char* which : {kOpeningDialogue, kEndingDialogue}) {
                const std::string file = folder + "/maps/" + song + which + ".txt";
                // A song may have neither text; only the files that exist are held to the rules
                // below.
                if (!std::filesystem::exists(file)) continue;
                SCOPED_TRACE(file);
                // Wrapped in a string_view so the characters are compared, not two pointers.
                if (std::string_view(which) == kOpeningDialogue) {
                    EXPECT_EQ(song, songs.front()) << "a week talks before its first song";
                    // The week is the part before the first dash, or the whole name when there is
                    // none, and the set counts each week once.
                    weeksTalking.insert(song.substr(0, song.find('-')));
                } else {
                    ++endings;
                }
                int said = 0;
                for (const DialogLine& line : Dialog::ParseText(testing_support::ReadFile(file))) {
                    if (line.length == 0) continue;  // the file's last line feed
                    ++said;
                    EXPECT_GE(line.length, Dialog::kMinLineLength);
                    EXPECT_TRUE(line.speaker == Dialog::kPlayerSpeaker || line.speaker == opponent) << line.speaker;
                    EXPECT_FALSE(line.text.empty());
                    EXPECT_FALSE(line.hasExpression) << "a colon in the words: " << line.text;
                    EXPECT_LE(line.text.size(), kMaxLetters) << line.text;
                }
                // Counts spoken lines alone, since the empty ones were skipped.
                EXPECT_GE(said, 3);
            }
        }
    }
    EXPECT_GE(weeksTalking.size(), 4u);
    EXPECT_GE(endings, 1);
}
