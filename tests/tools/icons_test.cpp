// The menus' faces: the committed ones are what the sprite tool cuts from the
// sheets now, and a sheet without a face says so.
#include "tools/sprite_tool/icons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/engine_fixture.h"

namespace fs = std::filesystem;

TEST(IconsTest, CommittedFacesAreCutFromTheSheetsAsTheToolCutsThemNow) {
    const fs::path assets = testing_support::AssetsDir();
    testing_support::TempDir copy;
    // The sheets alone, build and packs, in a tree of the assets' shape.
    auto copySheets = [&](const fs::path& from, const fs::path& to) {
        // copy_file does not make missing folders, so the whole target path is created first.
        fs::create_directories(to);
        // The walk is not recursive, so the committed faces under chars/icons stay behind; every
        // file found there later was cut by WriteIcons in this run.
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().extension() == ".xml" || e.path().extension() == ".png") fs::copy_file(e.path(), to / e.path().filename());
    };
    copySheets(assets / "chars", fs::path(copy.path()) / "chars");
    // A pack without a chars folder has no sheets to copy and is passed over.
    for (const auto& pack : fs::directory_iterator(assets / "packs"))
        if (fs::is_directory(pack.path() / "chars"))
            copySheets(pack.path() / "chars", fs::path(copy.path()) / "packs" / pack.path().filename() / "chars");

    std::string error;
    ASSERT_TRUE(sprite_tool::WriteIcons(copy.path(), &error)) << error;
    int faces = 0;
    // Walks the new faces and looks up each committed twin by file name; a face with no twin ends
    // the test at once.
    for (const auto& e : fs::directory_iterator(fs::path(copy.path()) / "chars" / "icons")) {
        SCOPED_TRACE(e.path().filename().string());
        ++faces;
        const fs::path committed = assets / "chars" / "icons" / e.path().filename();
        ASSERT_TRUE(fs::exists(committed)) << "run tools/make_sprites.sh (icons)";
        EXPECT_EQ(testing_support::ReadFile(committed.string()), testing_support::ReadFile(e.path().string()))
            << "run tools/make_sprites.sh (icons)";
    }
    // An empty icons folder would skip every comparison above, so the count keeps the test from
    // passing on nothing.
    EXPECT_GE(faces, 13) << "every character, the pack's too";
}

TEST(IconsTest, ASheetWithoutAFaceFailsNamingIt) {
    testing_support::TempDir assets;
    // The atlas holds one frame, idle0000, and no icon0000; the error has to name both the sheet
    // and the missing frame.
    testing_support::WriteFile(assets.File("chars/blank.xml"),
                               R"(<TextureAtlas imagePath="blank.png"><SubTexture name="idle0000" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    std::string error;
    EXPECT_FALSE(sprite_tool::WriteIcons(assets.path(), &error));
    EXPECT_NE(error.find("blank.xml"), std::string::npos) << error;
    EXPECT_NE(error.find("icon0000"), std::string::npos) << error;
}
