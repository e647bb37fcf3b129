// The game binary on damaged content: a headless --song run always ends, with
// its play record or with a message, never waiting for a load that stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/game_binary.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(DamagedContentBinary, ALevelWhoseContentCannotBeReadStillEndsTheRun) {
    struct Case {
        const char* what;
        const char* file;  // under the assets
        const char* text;
    };
    const Case cases[] = {
        {"an animator with a number out of range", "chars/nova_anim.json", R"({"a": 1e400})"},
        {"an animator that is not JSON", "chars/nova_anim.json", "{\"states\": ["},
        {"a character record with a number out of range", "chars/nova.json", R"({"scale": [1e400, 1]})"},
        {"a stage record with a number out of range", "maps/tutorial.json", R"({"layers": [{"position": [1e39, 0]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        app_testing::OverlayAssets(dir.File("assets"), {{c.file, c.text}});
        // The frame limit only stops a run that would otherwise never end; it must not be what ends it.
        const int code = testing_support::RunProcessToFile(
            {BEATDUEL_BINARY, "--headless", "--autoplay", "--song", "tutorial", "--frames", "36000", "--data-dir",
             dir.File("data"), "--assets", dir.File("assets")},
            dir.File("out.txt"));
        const std::string out = testing_support::ReadFile(dir.File("out.txt"));
        const bool played = out.rfind("{\"play_record\":", 0) == 0;
        EXPECT_TRUE(played || code == 1) << "exit " << code << ", out: " << out;
        if (played) {
            EXPECT_EQ(code, 0);
        }
    }
}

}  // namespace
