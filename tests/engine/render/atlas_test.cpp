/*
 * Checks how XML sprite sheets become named frames on a shared picture, from reading through
 * lookup and sequences to the pixels drawn. The fixture points the assets folder at a temporary
 * one before startup, and tests fill it with sheets and small generated pictures; the hero picture
 * has four differently coloured quadrants, so a sampled pixel tells which part was used. Broken
 * input is judged by result and log together: an unreadable sheet gives an empty atlas, a missing
 * picture the fallback texture. Later tests cover prefetching, scene changes and sheets loaded by
 * file path.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "engine/render/atlas.h"
#include "engine/resources/resources.h"
#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;
using testing_support::WriteFile;

namespace {

// Quadrants red, blue / green, yellow, 20 pixels each.
Color Quadrant(int x, int y) { return y < 20 ? (x < 20 ? kRed : kBlue) : (x < 20 ? kGreen : kYellow); }

// The frames are listed out of name order, so a sorted sequence cannot come from the file's order
// by chance. The run frames have no leading zeros, and idle0010 is trimmed: its 10 x 10 pixels are
// what is left of a 20 x 16 frame.
const char* kHeroXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="hero.png">
  <SubTexture name="idle0001" x="20" y="0" width="20" height="20"/>
  <SubTexture name="idle0000" x="0" y="0" width="20" height="20"/>
  <SubTexture name="idle0010" x="0" y="20" width="10" height="10" frameX="-2" frameY="-3" frameWidth="20" frameHeight="16"/>
  <SubTexture name="idle0002" x="0" y="20" width="20" height="20"/>
  <SubTexture name="sing0000" x="20" y="20" width="20" height="20"/>
  <SubTexture name="run10" x="0" y="0" width="1" height="1"/>
  <SubTexture name="run9" x="0" y="0" width="1" height="1"/>
  <SubTexture name="run1" x="0" y="0" width="1" height="1"/>
</TextureAtlas>
)";

// Assets come from a temporary folder the test fills.
class AtlasTest : public RenderTest {
protected:
    // The variable is set before the base SetUp and put back after the base TearDown, so the
    // engine sees the test's folder from start to end.
    void SetUp() override {
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("BEATDUEL_ASSETS")) oldAssets_ = old;
        setenv("BEATDUEL_ASSETS", assets_.path().c_str(), 1);
        RenderTest::SetUp();
    }
    void TearDown() override {
        RenderTest::TearDown();
        // An unset variable and an empty one are not told apart; both end up unset.
        if (oldAssets_.empty()) unsetenv("BEATDUEL_ASSETS");
        else setenv("BEATDUEL_ASSETS", oldAssets_.c_str(), 1);
    }
    void WriteHero() {
        WriteFile(assets_.File("chars/hero.xml"), kHeroXml);
        SavePng(assets_.File("chars/hero.png"), 40, 40, Quadrant);
    }
    testing_support::TempDir assets_;
    std::string oldAssets_;
};

// A frame size of zero stands for an untrimmed frame. The offset is the XML's frameX and frameY
// with the sign turned, so -2 and -3 become 2 and 3.
struct FrameCase {
    const char* name;
    Rect rect;
    Vec2 pivot, frameSize, frameOffset;
};

TEST_F(AtlasTest, ReadsFramesIncludingTrimmedOnesWithThePictureBesideIt) {
    WriteHero();
    LogCapture log;
    auto atlas = Atlas::Load("chars/hero.xml");
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(atlas->size(), 8u);
    // The sheet says just "hero.png", which is taken relative to the sheet's own folder.
    EXPECT_EQ(atlas->imagePath(), "chars/hero.png");
    ASSERT_NE(atlas->texture(), nullptr);
    EXPECT_FALSE(atlas->texture()->isFallback());
    EXPECT_EQ(atlas->texture()->width(), 40);
    // The trimmed pivot is worked out from the XML: the centre of the 20 x 16 frame is (10, 8),
    // taking off the offset (2, 3) leaves (8, 5), and divided by the 10 x 10 rect that is (0.8,
    // 0.5).
    const FrameCase frames[] = {
        {"idle0000", {0, 0, 20, 20}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {"idle0001", {20, 0, 20, 20}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        // Trimmed: the pivot sits at the untrimmed frame's centre, 8 and 5 pixels in.
        {"idle0010", {0, 20, 10, 10}, {0.8f, 0.5f}, {20, 16}, {2, 3}},
    };
    for (const FrameCase& f : frames) {
        SpritePtr s = atlas->Get(f.name);
        ASSERT_NE(s, nullptr) << f.name;
        EXPECT_EQ(s->name, f.name);
        EXPECT_EQ(s->rect, f.rect) << f.name;
        EXPECT_NEAR(s->pivot.x, f.pivot.x, 1e-5f) << f.name;
        EXPECT_NEAR(s->pivot.y, f.pivot.y, 1e-5f) << f.name;
        EXPECT_EQ(s->frameSize, f.frameSize) << f.name;
        EXPECT_EQ(s->frameOffset, f.frameOffset) << f.name;
        EXPECT_EQ(s->trimmed(), f.frameSize.x > 0) << f.name;
        EXPECT_EQ(s->texture, atlas->texture()) << f.name;
        EXPECT_EQ(s->pixelsPerUnit, 100);
    }
    EXPECT_EQ(atlas->Get("idle9999"), nullptr);
    EXPECT_EQ(atlas->Get(""), nullptr);
    EXPECT_EQ(Atlas::Load("chars/hero.xml"), atlas);  // cached
}

TEST_F(AtlasTest, SequencesFollowNameOrderWithNumbersByValue) {
    WriteHero();
    auto atlas = Atlas::Load("chars/hero.xml");
    auto names = [&](std::string_view prefix) {
        std::vector<std::string> out;
        for (const auto& s : atlas->Sequence(prefix)) out.push_back(s->name);
        return out;
    };
    EXPECT_EQ(names("idle"), (std::vector<std::string>{"idle0000", "idle0001", "idle0002", "idle0010"}));
    EXPECT_EQ(names("run"), (std::vector<std::string>{"run1", "run9", "run10"}));
    EXPECT_EQ(names("sing"), (std::vector<std::string>{"sing0000"}));
    EXPECT_TRUE(names("dance").empty());
    EXPECT_EQ(names("").size(), 8u);

    struct Less {
        const char *a, *b;
        bool less;
    };
    // Sorting needs a strict order, so a name is not less than itself. The pair a2 and a02 is
    // equal by value and is checked both ways: the shorter number goes first. In a9x against a10
    // the numbers decide, 9 before 10, and the x no longer matters.
    const Less cases[] = {{"a2", "a10", true}, {"a10", "a2", false}, {"a2", "a02", true}, {"a02", "a2", false},
                          {"a", "a0", true},   {"a1", "a1", false},  {"b1", "a9", false}, {"a9x", "a10", true},
                          {"a1b2", "a1b10", true}};
    for (const Less& c : cases) EXPECT_EQ(Atlas::NameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

struct BrokenCase {
    const char* name;
    const char* path;
    const char* xml;  // null: no file
    const char* logged;
};

// googletest finds this function through the argument's type, so it must share a namespace with
// BrokenCase; without it a case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenAtlasTest : public AtlasTest, public testing::WithParamInterface<BrokenCase> {};

// Callers get a usable object for each of these inputs: not null, with lookups that find nothing,
// and a single error that names the cause.
TEST_P(BrokenAtlasTest, GivesAnEmptyAtlasAndOneLogLine) {
    const BrokenCase& c = GetParam();
    if (c.xml) WriteFile(assets_.File(c.path), c.xml);
    LogCapture log;
    auto atlas = Atlas::Load(c.path);
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->empty());
    EXPECT_EQ(atlas->Get("idle0000"), nullptr);
    EXPECT_TRUE(atlas->Sequence("idle").empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << log.Entries()[0].text;
}

// The lambda makes each case's name part of the test name, so the names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAtlasTest,
    testing::Values(BrokenCase{"Missing", "chars/none.xml", nullptr, "Atlas not found: chars/none.xml"},
                    BrokenCase{"Refused", "../outside.xml", nullptr, "Refused atlas path '../outside.xml'"},
                    BrokenCase{"NotXml", "bad.xml", "<TextureAtlas imagePath=\"a.png\"><SubTexture",
                               "Atlas 'bad.xml' is broken"},
                    BrokenCase{"WrongRoot", "sheet.xml", "<Sheet imagePath=\"a.png\"/>",
                               "Atlas 'sheet.xml' is broken: no TextureAtlas element"},
                    BrokenCase{"NoPicture", "nopic.xml", "<TextureAtlas><SubTexture name=\"a\" width=\"1\" height=\"1\"/></TextureAtlas>",
                               "Atlas 'nopic.xml' is broken: no imagePath"}),
    [](const testing::TestParamInfo<BrokenCase>& i) { return std::string(i.param.name); });

TEST_F(AtlasTest, AMissingPictureKeepsTheFramesOnTheFallbackWithOneLogLine) {
    WriteFile(assets_.File("chars/hero.xml"), kHeroXml);
    LogCapture log;
    auto atlas = Atlas::Load("chars/hero.xml");
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Picture could not be read: chars/hero.png"));
    ASSERT_EQ(atlas->size(), 8u);
    EXPECT_TRUE(atlas->texture()->isFallback());
    SpritePtr s = atlas->Get("sing0000");
    ASSERT_NE(s, nullptr);
    // The frame's 20 pixels at 100 per unit make 0.2 units, with no picture needed.
    EXPECT_EQ(s->worldSize(), (Vec2{0.2f, 0.2f}));  // sizes still come from the XML
    EXPECT_EQ(s->uvRect(), (Rect{0, 0, 1, 1}));     // the whole check pattern shows
}

// Of the three frames one has no name and one has height 0, so one is kept and a single warning
// counts the other two.
TEST_F(AtlasTest, FramesWithoutANameOrSizeAreLeftOutWithOneWarning) {
    WriteFile(assets_.File("a.xml"), R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="ok" x="0" y="0" width="4" height="4"/>
        <SubTexture x="0" y="0" width="4" height="4"/>
        <SubTexture name="flat" x="0" y="0" width="4" height="0"/>
    </TextureAtlas>)");
    // A real picture, so that no picture error adds to the log count below.
    SavePng(assets_.File("a.png"), 4, 4, [](int, int) { return kRed; });
    LogCapture log;
    auto atlas = Atlas::Load("a.xml");
    EXPECT_EQ(atlas->size(), 1u);
    EXPECT_NE(atlas->Get("ok"), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Atlas 'a.xml': 2 frame(s) without a name or size were left out"));
}

// A missing attribute quietly means 100; one that is present but unusable also gives 100, with a
// warning that quotes it.
TEST_F(AtlasTest, ASheetMaySetItsPixelsPerUnit) {
    SavePng(assets_.File("a.png"), 4, 4, [](int, int) { return kRed; });
    struct Case {
        const char* path;
        const char* attribute;
        float pixelsPerUnit;
        const char* warning;  // null: none
    };
    const Case cases[] = {
        {"absent.xml", "", 100, nullptr},
        {"finer.xml", " pixelsPerUnit=\"256\"", 256, nullptr},
        {"fractional.xml", " pixelsPerUnit=\"168.75\"", 168.75f, nullptr},
        {"zero.xml", " pixelsPerUnit=\"0\"", 100, "Atlas 'zero.xml': pixelsPerUnit '0' is not above 0, so 100 is used"},
        {"word.xml", " pixelsPerUnit=\"fine\"", 100, "pixelsPerUnit 'fine' is not above 0"},
    };
    for (const Case& c : cases) {
        const std::string path = c.path;
        SCOPED_TRACE(path);
        WriteFile(assets_.File(path), std::string("<TextureAtlas imagePath=\"a.png\"") + c.attribute +
                                          "><SubTexture name=\"f\" x=\"0\" y=\"0\" width=\"4\" height=\"2\"/></TextureAtlas>");
        LogCapture log;
        auto atlas = Atlas::Load(path);
        ASSERT_NE(atlas->Get("f"), nullptr);
        EXPECT_FLOAT_EQ(atlas->Get("f")->pixelsPerUnit, c.pixelsPerUnit);
        // The frame is 4 pixels wide, so 256 pixels per unit gives 4 / 256 = 0.015625 units, and
        // the default of 100 gives 0.04.
        EXPECT_FLOAT_EQ(atlas->Get("f")->worldSize().x, 4 / c.pixelsPerUnit);
        if (c.warning) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << log.Entries().size();
        else EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(AtlasTest, FramesDrawTheirOwnPartOfThePictureAroundTheirPivot) {
    WriteHero();
    MakeCamera();
    auto atlas = Atlas::Load("chars/hero.xml");
    Object* o = Object::Create("Hero");
    auto* r = o->AddComponent<SpriteRenderer>(atlas->Get("sing0000"));
    Step();
    // The 20-pixel frame is centred at (50, 50) and covers 40 to 60 both ways, so 41 is inside and
    // 38 outside.
    EXPECT_PIXEL(50, 50, kYellow);
    EXPECT_PIXEL(41, 41, kYellow);
    EXPECT_PIXEL(38, 50, Color::Black());

    // The trimmed frame is 10 x 10 pixels placed 8 left and 5 up of its pivot: x 42..52, y 45..55.
    r->SetSprite(atlas->Get("idle0010"));
    Step();
    // Were the trimmed pixels centred on their own middle, they would cover x 45 to 55: 43 would
    // be black and 54 green.
    EXPECT_PIXEL(43, 46, kGreen);
    EXPECT_PIXEL(51, 54, kGreen);
    EXPECT_PIXEL(40, 50, Color::Black());
    EXPECT_PIXEL(54, 50, Color::Black());
    EXPECT_PIXEL(47, 43, Color::Black());
    EXPECT_PIXEL(47, 57, Color::Black());
}

// Pictures decoded ahead on worker threads: the later Load gets the same picture it would
// have read itself, a broken file still ends in the fallback, and a picture the cache is about
// to drop at a scene change is held for the next Load.
Color PixelOf(const TexturePtr& t, int x, int y) {
    SDL_Surface* s = t->surface();
    // The pitch is the row length in bytes and may include padding; dividing by 4 turns it into
    // pixels, which holds only for 32-bit surfaces. With a pitch of 160, pixel (25, 25) is at
    // index 25 * 40 + 25 = 1025.
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return Color::FromRGBA8(r, g, b, a);
}

TEST_F(AtlasTest, PicturesFetchedAheadAreTheOnesLoadWouldRead) {
    WriteHero();
    WriteFile(assets_.File("maps/broken.png"), "not a picture");
    LogCapture log;
    Atlas::Prefetch("chars/hero.xml");
    Texture::Prefetch("maps/broken.png");
    Texture::Prefetch("maps/missing.png");
    Texture::Prefetch("../outside.png");  // refused quietly; Load says so

    auto atlas = Atlas::Load("chars/hero.xml");
    ASSERT_FALSE(atlas->texture()->isFallback());
    EXPECT_EQ(atlas->texture()->width(), 40);
    // One point inside each quadrant, enough to notice a flipped or shifted picture.
    for (auto [x, y] : {std::pair{5, 5}, {25, 5}, {5, 25}, {25, 25}})
        EXPECT_EQ(PixelOf(atlas->texture(), x, y), Quadrant(x, y)) << x << "," << y;
    // This check must come before the loads below: a failed prefetch stays quiet, and the error is
    // logged when Load is asked for the picture.
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_TRUE(Texture::Load("maps/broken.png")->isFallback());
    EXPECT_TRUE(Texture::Load("maps/missing.png")->isFallback());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "maps/broken.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "maps/missing.png"));

    // Fetched by path too (pack files live outside the assets).
    Texture::PrefetchFile(assets_.File("chars/hero.png"));
    TexturePtr byFile = Texture::LoadFile(assets_.File("chars/hero.png"));
    EXPECT_EQ(PixelOf(byFile, 25, 25), kYellow);
    Texture::DropPrefetched();
}

// Pointer equality tells a held picture from one read again, since the pixels would be the same
// either way. Prefetch has to run before the scene change, while the picture is still in the
// cache.
TEST_F(AtlasTest, APictureInTheCacheIsHeldThroughTheSceneChangeThatDropsIt) {
    WriteHero();
    const TexturePtr loaded = Atlas::Load("chars/hero.xml")->texture();
    Atlas::Prefetch("chars/hero.xml");
    Resources::ReleaseScene(World::activeSceneId());
    // Without this check the next line could pass simply because the atlas had not left the cache.
    ASSERT_FALSE(Resources::Cached<Atlas>("chars/hero.xml")) << "the scene change dropped it";
    EXPECT_EQ(Atlas::Load("chars/hero.xml")->texture(), loaded) << "held, not read again";

    // Once dropped, nothing is held: after the next scene change the file is read again.
    Atlas::Prefetch("chars/hero.xml");
    Texture::DropPrefetched();
    Resources::ReleaseScene(World::activeSceneId());
    const TexturePtr reread = Atlas::Load("chars/hero.xml")->texture();
    EXPECT_NE(reread, loaded);
    EXPECT_EQ(PixelOf(reread, 25, 25), kYellow);
}

}  // namespace

// A sheet outside the assets folder (an installed pack's) reads like one inside it, its picture beside it.
TEST_F(AtlasTest, ASheetFromAFileOutsideTheAssetsReadsItsPictureBesideIt) {
    testing_support::TempDir pack;
    WriteFile(pack.File("chars/hero.xml"), kHeroXml);
    SavePng(pack.File("chars/hero.png"), 40, 40, Quadrant);
    LogCapture log;
    auto atlas = Atlas::LoadFile(pack.File("chars/hero.xml"));
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(atlas->size(), 8u);
    EXPECT_FALSE(atlas->texture()->isFallback());
    EXPECT_EQ(atlas->texture()->width(), 40);
    ASSERT_NE(atlas->Get("idle0010"), nullptr);
    EXPECT_EQ(atlas->Get("idle0010")->frameSize, (Vec2{20, 16}));
    EXPECT_EQ(Atlas::LoadFile(pack.File("chars/hero.xml")), atlas);  // cached
    // Load looks in the assets folder, so the sheet just cached from the pack must not answer for
    // it, although both paths end in chars/hero.xml.
    EXPECT_EQ(Atlas::Load("chars/hero.xml")->size(), 0u);  // the assets have none of it
}

TEST_F(AtlasTest, ASheetFileThatIsMissingOrReachesOutsideItsFolderSaysSo) {
    testing_support::TempDir pack;
    {
        // The inner scope ends this capture before the second one starts.
        LogCapture log;
        EXPECT_TRUE(Atlas::LoadFile(pack.File("none.xml"))->empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Atlas not found: " + pack.File("none.xml")));
    }
    // The picture's name comes from the file; it may not climb out of the sheet's folder.
    SavePng(pack.File("outside.png"), 4, 4, [](int, int) { return kRed; });
    WriteFile(pack.File("sheets/a.xml"), R"(<TextureAtlas imagePath="../outside.png">
        <SubTexture name="f" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    LogCapture log;
    auto atlas = Atlas::LoadFile(pack.File("sheets/a.xml"));
    // The frames survive a refused picture, as they do a missing one.
    ASSERT_NE(atlas->Get("f"), nullptr);
    EXPECT_TRUE(atlas->texture()->isFallback());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused picture path"));
}
