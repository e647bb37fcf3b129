// The sheet preview's frame cutting and the stages' clip-name check.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "music/map_data.h"
#include "music/map_data_unit_test.h"
#include "music/vorn_sprite_converter.h"
#include "tests/support/engine_fixture.h"

namespace {

// Checks how a sheet's XML is cut into frames, how the preview component shows them over time, and
// how stages are matched to their music by clip name. The two helpers build blank textures and
// silent clips in memory, so the tests need no asset files: sizes and names matter here, not
// pixels or sound. Bad input is judged by the log as well as by the result, so a LogCapture is
// opened before the call that should report.
engine::TexturePtr Sheet(int w, int h) {
    return engine::Texture::FromSurface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), "sheet");
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    const float pcm[2] = {0, 0};
    return engine::AudioClip::FromPcm(pcm, 1, 2, engine::AudioClip::kFrequency, name);
}

}  // namespace

class SpriteConverterTest : public testing_support::EngineTest {};

TEST_F(SpriteConverterTest, FramesAreCutOnceEachFromTheBottomOfTheSheet) {
    const char* xml = R"(<TextureAtlas imagePath="sheet.png">
      <SubTexture name="idle0000" x="10.7" y="0" width="100" height="100"/>
      <SubTexture name="idle0001" x="10.2" y="0.9" width="90" height="90"/>
      <group><SubTexture name="deep" x="200" y="12" width="1.5" height="40"/></group>
      <SubTexture x="300"/>
    </TextureAtlas>)";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale changes nothing
    // Four SubTexture elements give three frames. Positions are cut down to whole pixels, so x
    // 10.7 and 10.2 both become 10 and y 0.9 becomes 0; rounding would have kept the first two
    // apart. The differing sizes do not matter for that match, and elements nested in a group are
    // found too.
    const auto frames = VornSpriteConverter::Convert(Sheet(512, 512), xml);
    // The locale belongs to the whole process, so it is put back before the first ASSERT, which
    // would leave the test early on failure.
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_EQ(frames.size(), 3u);

    EXPECT_EQ(frames[0]->name, "idle0000");  // 10.2, 0.9 starts at the same pixel: the first one wins
    // The rect counts y from the top, and BottomUpRect turns it over: sheet height minus y minus
    // height, 512 - 0 - 100 = 412 here and 512 - 12 - 40 = 460 for "deep".
    EXPECT_EQ(VornSpriteConverter::BottomUpRect(*frames[0]).y, 412);
    EXPECT_EQ(frames[0]->pivot, (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(frames[1]->name, "deep");
    // Sizes keep their fraction, unlike positions. A parser that expected a decimal comma would
    // stop at the dot and read 1.
    EXPECT_FLOAT_EQ(frames[1]->rect.w, 1.5f);
    EXPECT_EQ(VornSpriteConverter::BottomUpRect(*frames[1]).y, 460);
    EXPECT_EQ(frames[2]->name, "");  // what is left out reads as empty and 0
    EXPECT_EQ(frames[2]->rect, (engine::Rect{300, 0, 0, 0}));
}

TEST_F(SpriteConverterTest, TextThatIsNotXmlOrNumbersThatAreNotNumbersGiveNothing) {
    for (const char* xml : {"<TextureAtlas><SubTexture", R"(<a><SubTexture name="x" x="ten" y="0"/></a>)"}) {
        // A fresh capture for each text starts the count at zero, so each must log exactly one
        // error.
        engine::LogCapture log;
        EXPECT_TRUE(VornSpriteConverter::Convert(Sheet(64, 64), xml).empty()) << xml;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << xml;
    }
}

TEST_F(SpriteConverterTest, ThePreviewPlaysTheFramesOnceAndKeepsTheLast) {
    engine::Object* o = engine::Object::Create("preview");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    auto* preview = o->AddComponent<VornSpriteConverter>();
    // The inputs are set before the first Step, as the first frame must be showing by its end.
    preview->spriteRenderer = renderer;
    preview->texture = Sheet(64, 32);
    preview->textAsset = R"(<a><SubTexture name="a" x="0" y="0" width="32" height="32"/>
                            <SubTexture name="b" x="32" y="0" width="32" height="32"/></a>)";
    Step();
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->name, "a");
    Step(7);
    EXPECT_EQ(renderer->sprite()->name, "b");
    // The steps go on well past the last frame, which must stay instead of giving way to an empty
    // sprite.
    Step(30);
    EXPECT_EQ(renderer->sprite()->name, "b");
}

// Case, folder and file ending do not matter, so "Bopeebo" accepts "MusicData/bopeebo_Inst.mp3",
// and "fresh-hard" accepts the clip of "fresh". A missing voice clip is fine, but a missing
// instrumental is an error. The Vietnamese messages are compared literally, stage name included.
TEST_F(SpriteConverterTest, StagesWithoutOrWithAnotherStagesClipsAreReported) {
    struct Case {
        const char* stage;
        const char* inst;   // null: none
        const char* voice;  // null: none
        const char* error;  // null: none
    } cases[] = {
        {"Bopeebo", "MusicData/bopeebo_Inst.mp3", "MusicData/bopeebo_Voices.mp3", nullptr},
        {"fresh-hard", "fresh_Inst", nullptr, nullptr},
        {"Fresh", nullptr, nullptr, "Chua gan file nhac cho map Fresh"},
        {"Fresh", "MusicData/dadbattle_Inst.mp3", nullptr, "File nhac inst gan vao map bi sai ten Fresh"},
        {"Fresh", "fresh_Inst", "south_Voices", "File nhac voice gan vao map bi sai ten Fresh"},
    };
    for (const Case& c : cases) {
        engine::Object* o = engine::Object::Create(c.stage);
        auto* map = o->AddComponent<MapData>();
        if (c.inst) map->musicInst = Clip(c.inst);
        if (c.voice) map->musicVoice = Clip(c.voice);
        engine::Object* holder = engine::Object::Create("check");
        engine::LogCapture log;
        auto* check = holder->AddComponent<MapDataUnitTest>();
        check->listMap = {map};
        Step();  // it checks when it starts
        // This line is logged for good stages too, which proves that the check ran when no error
        // is expected.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TestAllMusicFileInMapData"));
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.stage << " " << (c.inst ? c.inst : "");
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.stage;
        }
    }
}
