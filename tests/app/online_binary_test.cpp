// The game against the development backend, through the binary.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/game_binary.h"
#include "tools/dev_backend/dev_backend.h"

namespace {

// One sample folder for all three tests here; it goes in as the first field of the options each
// backend is built from.
const std::string kSampleData = std::string(BEATDUEL_TEST_SOURCES) + "/../tools/dev_backend/data";

// Counts by searching again from one character past the last match's start, so overlapping matches
// all count: "aa" is found twice in "aaa". Text without a match gives 0.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(OnlineBinary, TheHomeScreenShowsTheFeedsBannersAndTheServerRecordsTheirView) {
    dev_backend::DevBackend backend({kSampleData, "dev-token", "devkey", "SS", "devsecret"});
    ASSERT_GT(backend.Start(), 0);
    testing_support::TempDir dir;
    // The settings must be on disk before the run, since the game is a process of its own and gets
    // them from its data folder.
    testing_support::WriteFile(dir.File("data/remote_config.json"), dev_backend::GameSettingsJson(backend));
    const char* keep = std::getenv("BEATDUEL_HUD_SHOTS");  // a folder to keep the picture in, to look at it
    const std::string shot = (keep ? std::string(keep) : dir.path()) + "/home-feed-banner.png";
    const app_testing::GameRun run =
        app_testing::RunGameCaptured({"--headless", "--scene", "Home", "--frames", "480", "--screenshot", shot},
                                     dir.File("data"));
    ASSERT_EQ(run.code, 0) << testing_support::ReadFile(dir.File("data/log.txt"));

    // The feed may be asked for more than once without failing the test: only the first request is
    // examined, and the check for an empty list guards that indexing.
    const auto feed = backend.RequestsTo("/adsBanners");
    ASSERT_FALSE(feed.empty()) << testing_support::ReadFile(dir.File("data/log.txt"));
    EXPECT_EQ(feed[0].method, "GET");
    EXPECT_EQ(feed[0].headers.at("cloudToken"), "dev-token");
    // Here the count is exact. The three banners share a single report, their ids joined by commas
    // in one string, so a report per banner would fail on the size.
    const auto views = backend.RequestsTo("/adsBanners/view");
    ASSERT_EQ(views.size(), 1u) << testing_support::ReadFile(dir.File("data/log.txt"));
    EXPECT_NE(views[0].body.find(R"("rawBannerIds":"dev-full-1,dev-home-1,dev-support-1")"), std::string::npos);
    EXPECT_EQ(backend.RequestsTo("/pictures/").size(), 4u);  // two icons, a background, the full-screen picture

    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << "no screenshot written";
    // The strip's striped violet picture at the top, the full-screen picture's bright band in the middle.
    const SDL_Color strip = app_testing::PixelAt(s, 200, 150);
    // Violet means blue and red well above green. The bounds are loose so that either shade of a
    // stripe can pass.
    EXPECT_GT(strip.b, 120);
    EXPECT_LT(strip.g, 70);
    EXPECT_GT(strip.r, 80);
    const SDL_Color band = app_testing::PixelAt(s, 270, 410);
    EXPECT_GT(band.r, 220);
    EXPECT_GT(band.b, 230);
    SDL_FreeSurface(s);
}

TEST(OnlineBinary, WithWebCallsOffAsTheyStartNothingIsAskedAndTheLogSaysSoOnce) {
    dev_backend::DevBackend backend({kSampleData, "", "", "", ""});
    ASSERT_GT(backend.Start(), 0);
    testing_support::TempDir dir;
    const app_testing::GameRun run =
        app_testing::RunGameCaptured({"--headless", "--scene", "Home", "--frames", "120"}, dir.File("data"));
    ASSERT_EQ(run.code, 0);
    const std::string log = testing_support::ReadFile(dir.File("data/log.txt"));
    // The message must come once in the whole run: written on each of the 120 frames it would be
    // counted 120 times. The log is read after the game has exited.
    EXPECT_EQ(Count(log, "Online services: switched off"), 1) << log;
    EXPECT_TRUE(backend.Requests().empty());
}

TEST(OnlineBinary, WithNoBackendConfiguredNothingIsAskedAndTheLogSaysSoOnce) {
    dev_backend::DevBackend backend({kSampleData, "", "", "", ""});
    ASSERT_GT(backend.Start(), 0);
    testing_support::TempDir dir;
    // Web calls on, but no address.
    testing_support::WriteFile(dir.File("data/remote_config.json"), R"({"ISCLLAPI": "1"})");
    const app_testing::GameRun run =
        app_testing::RunGameCaptured({"--headless", "--scene", "Home", "--frames", "120"}, dir.File("data"));
    ASSERT_EQ(run.code, 0);
    const std::string log = testing_support::ReadFile(dir.File("data/log.txt"));
    // This is a different message from the one for web calls being off, so the log tells a missing
    // address from a closed switch.
    EXPECT_EQ(Count(log, "no backend configured"), 1) << log;
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
