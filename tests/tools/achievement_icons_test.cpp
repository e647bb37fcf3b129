// The achievement badges: the committed ones are what the sprite tool draws
// now, and each is a round badge.
#include "tools/sprite_tool/achievement_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/engine_fixture.h"
#include "tools/sprite_tool/canvas.h"

namespace fs = std::filesystem;

// The loop goes by the tool's own list of names, so a badge added there is covered at once and
// fails here until its file is committed.
TEST(AchievementIconsTest, CommittedBadgesAreRoundAndDrawnAsTheToolDrawsThemNow) {
    testing_support::TempDir out;
    std::string error;
    ASSERT_TRUE(sprite_tool::WriteAchievementIcons(out.path(), &error)) << error;
    const fs::path assets = testing_support::AssetsDir();
    const std::vector<std::string> names = sprite_tool::AchievementIconNames();
    // A set drops repeats, so equal sizes mean that no two badges would write to the same file.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "one file a name";
    EXPECT_NE(std::find(names.begin(), names.end(), "unlock_mode_icon"), names.end()) << "the mode unlocks' badge";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string drawn = out.File("achievements/" + name + ".png");
        const fs::path committed = assets / "achievements" / (name + ".png");
        ASSERT_TRUE(fs::exists(committed)) << "run tools/make_sprites.sh achievements";
        // Compared byte for byte: a different PNG encoding of the same pixels fails too.
        EXPECT_EQ(testing_support::ReadFile(committed.string()), testing_support::ReadFile(drawn))
            << "run tools/make_sprites.sh achievements";
        const sprite_tool::Canvas badge = sprite_tool::Canvas::Load(drawn, &error);
        // Stops here on another size, since the fixed pixel positions below are chosen for this
        // one.
        ASSERT_EQ(badge.width(), sprite_tool::kAchievementIconSize) << error;
        // Alpha runs from 0 to 1; the margins allow for slightly soft pixels.
        EXPECT_LT(badge.At(2, 2).a, 0.05f) << "clear in the corners";
        EXPECT_GT(badge.At(10, 64).a, 0.95f) << "the disc reaches its rim";
    }
}
