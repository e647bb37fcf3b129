// A story week whose stages script their moments, played through the binary: the
// opening and closing scripts call the animation tool, the timed triggers fire once
// (all of a set, or the stage's random share of it), the word puzzle comes up and is
// typed in, and the second song's stage gives way to another mid-song; every song is
// still won without a miss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/game_binary.h"

namespace {

using app_testing::GameRun;
using app_testing::RunGameCaptured;

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(StoryBinary, WeekFivePlaysItsScriptedMomentsAndStillWinsEverySong) {
    const GameRun run = RunGameCaptured({"--headless", "--autoplay", "--week", "5"});
    ASSERT_EQ(run.code, 0);
    std::vector<std::string> songs;
    for (const engine::Json& record : app_testing::PlayRecords(run)) {
        songs.push_back(record["SongId"].get<std::string>());
        EXPECT_EQ(record["IsWin"], true) << record.dump();
        EXPECT_EQ(record["MissCount"], 0) << record.dump();
    }
    EXPECT_EQ(songs, (std::vector<std::string>{"week5-seedling", "week5-sunflower-stomp"}));

    const std::string& log = run.log;
    struct Moment {
        const char* line;
        size_t times;
    };
    const std::vector<Moment> once = {
        // The opening script: a focus, a zoom in "a:b" form and an event for the hub.
        {"Animation tool: SetCameraZoom(0.25:0.5)", 1},
        {"Animation tool: SetCameraZoom(0.2:0.4)", 1},
        {"Animation tool: FireActionEvent(seedling-sprouts)", 1},
        // Both of the first bloom's triggers at 14 s, once.
        {"Animation tool: SetMapZoom(0.06:0.3)", 1},
        {"Animation tool: ChangeMainPlayerHealth(4)", 1},
        // The closing script: the score and the week's song list.
        {"Animation tool: AddGameScore(1.05)", 1},
        {"Animation tool: ChangeListSongWeekStoryMode(week5:week5-seedling,week5-sunflower-stomp)", 1},
        // Sunflower Stomp: a note mapping, the puzzle typed in letter by letter, the stage handing over.
        {"Animation tool: MappingNote(", 1},
        {"Animation tool: ShowTextGameController(10)", 1},
        {"Text game: solved", 1},
        {"All mod load map week6-snowline", 1},
        {"Animation tool: FireActionEvent(frost-arrives)", 1},
    };
    for (const Moment& m : once) EXPECT_EQ(Count(log, m.line), m.times) << m.line;
    EXPECT_EQ(Count(log, "Text game: wrong letter") + Count(log, "Text game: out of time"), 0u);

    // The timed triggers: all of a set, or the stage's random share of it, each once.
    struct Set {
        std::vector<std::string> triggers;
        size_t fired;
    };
    const std::vector<Set> sets = {
        {{"bloomZoom", "bloomHeal"}, 2},
        {{"crowdCheer", "lookAtFern", "lookAtLuma"}, 1},
        {{"unzoom"}, 1},
        {{"puzzle"}, 1},
        {{"stompHeal", "stompCheer", "stompZoom"}, 2},
    };
    for (const Set& set : sets) {
        size_t fired = 0;
        for (const std::string& name : set.triggers) {
            const size_t n = Count(log, "Logic trigger " + name + "\n");
            EXPECT_LE(n, 1u) << name;
            fired += n;
        }
        EXPECT_EQ(fired, set.fired) << set.triggers.front();
    }
}

TEST(StoryBinary, ADuelOnAStoryStageLeavesTheStoryOut) {
    const GameRun run = RunGameCaptured(
        {"--headless", "--autoplay", "--mode", "two-player", "--song", "week5-sunflower-stomp"});
    ASSERT_EQ(run.code, 0);
    for (const char* line : {"Animation tool: ", "Logic trigger ", "Text game: ", "All mod load map "})
        EXPECT_EQ(Count(run.log, line), 0u) << line;
}

}  // namespace
