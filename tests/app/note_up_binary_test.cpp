// The rising-notes mode through the game binary: `--mode note-up` plays a song
// or a story week with the notes rising, autoplay hits them all, no touches
// miss them all, the week's progress goes to its own unlock key, and the level
// on screen has its lanes' line at the top and the health bar at the bottom.
// The extra modes not in the game yet, and wrong mode names, say so.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/prefs/prefs.h"
#include "tests/app/game_binary.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace {

struct GameRun {
    int code = -1;
    std::vector<engine::Json> records;
    std::string out;  // the whole of stdout
    std::string err;
};

GameRun Play(const std::vector<std::string>& args, const std::string& data) {
    testing_support::TempDir dir;
    std::vector<std::string> all{BEATDUEL_BINARY, "--headless", "--data-dir", data, "--assets",
                                 testing_support::AssetsDir()};
    all.insert(all.end(), args.begin(), args.end());
    GameRun run;
    run.code = testing_support::RunProcessToFiles(all, dir.File("out.txt"), dir.File("err.txt"));
    run.out = testing_support::ReadFile(dir.File("out.txt"));
    run.err = testing_support::ReadFile(dir.File("err.txt"));
    std::ifstream in(dir.File("out.txt"));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("{\"play_record\":", 0) == 0) run.records.push_back(engine::Json::parse(line)["play_record"]);
    return run;
}

TEST(NoteUpBinary, ASongPlaysRisingAllHitByAutoplayAndAllMissedWithoutTouches) {
    struct Case {
        const char* autoplay;
        int perfect, missed;
    } cases[] = {{"--autoplay", 21, 0}, {"--autoplay=none", 0, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoplay);
        testing_support::TempDir dir;
        const GameRun run = Play({"--mode", "note-up", "--song", "tutorial", c.autoplay}, dir.File("data"));
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.records.size(), 1u) << run.out;
        const engine::Json& record = run.records.front();
        EXPECT_EQ(record["SongId"], "tutorial");
        EXPECT_EQ(record["Mode"], "NodeUp");
        EXPECT_EQ(record["PerfectCount"], c.perfect);
        EXPECT_EQ(record["MissCount"], c.missed);
        EXPECT_EQ(record["GoodCount"].get<int>() + record["CoolCount"].get<int>(), 0);
    }
}

TEST(NoteUpBinary, AWeekPlaysToItsClearAndOpensTheNextRisingWeekOnly) {
    testing_support::TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    ASSERT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
    engine::Prefs::SetInt("current-week-unlock", 4);  // the falling-notes story, further on
    engine::Prefs::Close();

    const GameRun run = Play({"--mode", "note-up", "--week", "1", "--autoplay"}, data);
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::string> songs;
    for (const engine::Json& record : run.records) {
        songs.push_back(record["SongId"].get<std::string>());
        EXPECT_EQ(record["Mode"], "NodeUp");
        EXPECT_EQ(record["IsWin"], true);
        EXPECT_EQ(record["MissCount"], 0);
    }
    EXPECT_EQ(songs, (std::vector<std::string>{"week1-porch-lights", "week1-paper-boats", "week1-night-drive"}));
    ASSERT_FALSE(run.records.empty());
    EXPECT_EQ(run.records.back()["IsClearWeek"], true);

    ASSERT_TRUE(engine::Prefs::Open(data + "/prefs.sqlite"));
    // Week 1 is the rising story's first week (its week 0): clearing it opens the one after.
    EXPECT_EQ(engine::Prefs::GetInt("current-week-unlock_note-up", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("current-week-unlock", -1), 4) << "the falling-notes story is left as it was";
    EXPECT_TRUE(engine::Prefs::HasKey("high_score_week-0_note-up"));
    engine::Prefs::Close();
}

TEST(NoteUpBinary, ModeFlagsThatCannotPlaySayWhy) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--mode"}, 2, "--mode needs a value"},
        {{"--mode", "note-down", "--song", "tutorial"}, 2, "--mode is two-player, note-up, ball-hop or shooting"},
        {{"--mode", "note-up"}, 2, "--mode needs --song or --week"},
        {{"--mode", "two-player", "--week", "1"}, 2, "--mode two-player needs --song"},
        {{"--autoplay=p1", "--song", "tutorial"}, 2, "--autoplay=p1 and --autoplay=p2 need --mode two-player"},
        {{"--mode", "ball-hop", "--week", "1"}, 2, "--mode ball-hop plays one song: it needs --song"},
        {{"--mode", "shooting", "--week", "1"}, 2, "--mode shooting plays one song: it needs --song"},
        {{"--mode", "note-up", "--week", "0"}, 1, "no story week 0 with rising notes"},
        {{"--mode", "note-up", "--song", "no-such-song"}, 1, "no song 'no-such-song'"},
        {{"--seed", "-3", "--song", "tutorial"}, 2, "--seed takes a whole number, not '-3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        testing_support::TempDir dir;
        const GameRun run = Play(c.args, dir.File("data"));
        EXPECT_EQ(run.code, c.code);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("usage: ") != std::string::npos, c.code == 2) << "the usage line for bad flags";
        EXPECT_TRUE(run.records.empty());
    }
}

bool Yellow(SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 120; }
// The receptors' grey.
bool Grey(SDL_Color c) { return c.r > 90 && c.r < 200 && std::abs(c.r - c.g) < 30 && std::abs(c.g - c.b) < 40; }

// At 540 x 960 once play has begun: the receptors' row at the top as well as the one the fingers press
// at the bottom, and the health bar moved below the lanes (the tutorial's player in yellow).
TEST(NoteUpBinary, TheRisingLevelShowsItsLineAtTheTopAndTheHealthBarBelowTheLanes) {
    testing_support::TempDir dir;
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");  // a folder to keep the pictures in, to look at them
    const std::string shot = (keep ? std::string(keep) : dir.path()) + "/note-up-level.png";
    const GameRun run = Play({"--mode", "note-up", "--song", "tutorial", "--autoplay", "--frames", "330",
                              "--screenshot", shot},
                             dir.File("data"));
    ASSERT_EQ(run.code, 0) << run.err;
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot written";
    EXPECT_EQ(s->w, 540);
    EXPECT_EQ(s->h, 960);
    const struct Probe {
        const char* what;
        int x, y;
        bool (*looks)(SDL_Color);
        bool expected;
    } probes[] = {
        {"the upper down-arrow receptor", 200, 112, Grey, true},
        {"the lower down-arrow receptor", 200, 756, Grey, true},
        {"no health bar at the top", 440, 76, Yellow, false},
        {"the health bar below the lanes", 440, 886, Yellow, true},
    };
    for (const Probe& p : probes) {
        const SDL_Color c = app_testing::PixelAt(s, p.x, p.y);
        EXPECT_EQ(p.looks(c), p.expected) << p.what << " at " << p.x << "," << p.y << " reads " << int(c.r) << " "
                                          << int(c.g) << " " << int(c.b);
    }
    SDL_FreeSurface(s);
}

}  // namespace
