// The developers' content checks as components: the song check over a small
// catalogue (a song in the build, one in its week's pack, one with nothing),
// and the character check over characters made from our records and from
// objects that are not characters at all. They only log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "foundation/session/song_data.h"
#include "foundation/session/song_data_unit_test.h"
#include "music/character.h"
#include "music/character_data_unit_test.h"
#include "music/character_loader.h"
#include "tests/foundation/session_fixture.h"

namespace {

class ContentChecksTest : public SessionTest {
protected:
    static std::vector<std::string> Lines(const engine::LogCapture& log, engine::LogLevel level) {
        std::vector<std::string> out;
        for (const auto& e : log.Entries())
            if (e.level == level) out.push_back(e.text);
        return out;
    }
};

TEST_F(ContentChecksTest, TheSongCheckReportsEachSongWithoutItsStageOrLevelThenSaysItIsDone) {
    auto check = engine::Object::Create("check")->AddComponent<SongDataUnitTest>();
    check->songData = Catalogue({{"tutorial"}, {"week10-aurora", 10, "", true, false, "week10", false}, {"ghost"}});
    engine::LogCapture log;
    Step();  // it checks when it starts
    EXPECT_EQ(Lines(log, engine::LogLevel::Error),
              (std::vector<std::string>{"Thieu map trong build ghost", "Thieu level trong build ghost"}));
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().text, "Hoan thanh unit test songData");
    // The stages' characters, the pack's own from the pack.
    EXPECT_EQ(check->stageCharacters.count("maestro"), 1u);
    ASSERT_EQ(check->stageCharacters.count("frost"), 1u);
    EXPECT_NE(check->stageCharacters["frost"].find("packs/week10"), std::string::npos);
    EXPECT_EQ(check->stageCharacters["nova"], "") << "first named by a stage in the build";
}

TEST_F(ContentChecksTest, TheCharacterCheckNamesEachMissingPieceInOrder) {
    Character* nova = CharacterLoader::Build("nova", nullptr, false);
    ASSERT_NE(nova, nullptr);
    Character* bare = CharacterLoader::Build("nova", nullptr, false);
    bare->object()->SetName("bare");
    bare->idleClip.clear();
    bare->icon = nullptr;
    bare->iconDie = nullptr;
    bare->animator->SetController(nullptr);
    engine::Object* prop = engine::Object::Create("prop");

    auto* check = engine::Object::Create("check")->AddComponent<CharacterDataUnitTest>();
    check->listCharacters = {nova->object(), bare->object(), prop};
    engine::LogCapture log;
    Step();
    EXPECT_EQ(Lines(log, engine::LogLevel::Info),
              (std::vector<std::string>{"START Checking character nova", "START Checking character bare",
                                        "START Checking character prop"}));
    EXPECT_EQ(Lines(log, engine::LogLevel::Error),
              (std::vector<std::string>{"bare :: Character thieu idleClip", "bare :: Character thieu iconDie",
                                        "bare :: Character thieu icon", "bare :: Character thieu animator",
                                        "prop :: thieu class Character"}));
}

}  // namespace
