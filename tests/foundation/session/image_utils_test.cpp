/*
 * Tests the ImageUtils helpers that fit an image's height to its sprite, load a picture from a URL
 * into an image and copy a template under a parent. The layout cases build a canvas and step
 * frames so that layout has run before anything is measured. The web cases add a local server to
 * the same fixture, start LoadImage as a task on a host component and wait in real time, since the
 * answer arrives over a real connection.
 */
#include "foundation/session/image_utils.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/task/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "ui/kit/alpha_loading.h"

using engine::Image;
using engine::RectTransform;
using engine::Vec2;

namespace {

class ImageUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        Step();  // the canvas has its size
    }
    // The sprite has a rectangle but no texture, which is enough because the fit works from the
    // rectangle's shape.
    static engine::SpritePtr SpriteOf(float w, float h) {
        auto s = std::make_shared<engine::Sprite>();
        s->rect = {0, 0, w, h};
        return s;
    }
    // An icon of a fixed size, or stretched across its parent's width.
    Image* MakeIcon(Vec2 size, bool stretchWidth = false) {
        RectTransform* parent = RectTransform::Create("Row", canvas->object());
        // The row is 300 wide. An icon stretched across it is 300 plus its sizeDelta.x wide, while
        // an unstretched one is exactly sizeDelta.x wide.
        parent->Place({0.5f, 0.5f}, {0, 0}, {300, 80});
        RectTransform* rt = RectTransform::Create("Icon", parent->object());
        rt->anchorMin = {stretchWidth ? 0.0f : 0.5f, 0.5f};
        rt->anchorMax = {stretchWidth ? 1.0f : 0.5f, 0.5f};
        rt->sizeDelta = size;
        Step();  // laid out once
        return rt->object()->AddComponent<Image>();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace

// The new height is the width times the sprite's height over its width: 200 * 32 / 64 = 100, and
// 200 * 64 / 32 = 400. The starting height of 30 plays no part.
TEST_F(ImageUtilsTest, TheHeightFollowsTheSpritesShapeAtTheSameWidth) {
    struct Case {
        Vec2 sprite;
        float height;
    };
    const Case cases[] = {{{64, 32}, 100}, {{32, 64}, 400}, {{50, 50}, 200}};
    for (const Case& c : cases) {
        Image* icon = MakeIcon({200, 30});
        icon->SetSprite(SpriteOf(c.sprite.x, c.sprite.y));
        ImageUtils::FitHeightToSprite(icon);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.x, 200);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.y, c.height) << c.sprite.x << "x" << c.sprite.y;
        // sizeDelta changes at once, but the laid-out rectangle is compared only after another
        // frame.
        Step();
        EXPECT_FLOAT_EQ(icon->rectTransform()->rect().h, c.height);
    }
}

// The fit must use the laid-out width and not sizeDelta.x. 300 - 100 = 200 gives a height of 100,
// whereas the raw -100 would give -50.
TEST_F(ImageUtilsTest, AWidthStretchedByItsAnchorsCountsAsItIsNow) {
    Image* icon = MakeIcon({-100, 30}, true);  // the row's 300 less 100
    icon->SetSprite(SpriteOf(64, 32));
    ImageUtils::FitHeightToSprite(icon);
    Step();
    EXPECT_FLOAT_EQ(icon->rectTransform()->rect().w, 200);
    EXPECT_FLOAT_EQ(icon->rectTransform()->rect().h, 100);
}

TEST_F(ImageUtilsTest, NoSpriteOrAZeroWidthSpriteLeavesTheImageAsItIs) {
    Image* icon = MakeIcon({200, 30});
    ImageUtils::FitHeightToSprite(icon);
    EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.y, 30);
    // The height formula divides by the sprite's width, so a zero width has to be caught first;
    // the size stays 200 by 30.
    for (Vec2 s : {Vec2{0, 32}, Vec2{0, 0}}) {
        icon->SetSprite(SpriteOf(s.x, s.y));
        ImageUtils::FitHeightToSprite(icon);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.x, 200);
        EXPECT_FLOAT_EQ(icon->rectTransform()->sizeDelta.y, 30);
    }
    // A null image must be accepted; the call passes by returning.
    ImageUtils::FitHeightToSprite(nullptr);
}

namespace {

// A picture's PNG bytes.
std::string PngBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
    // Room for the uncompressed pixels plus 1024 bytes for the PNG's own structure, as the memory
    // stream cannot grow. For 64 by 32 that is 9216 bytes.
    std::vector<unsigned char> buffer(static_cast<size_t>(w * h * 4 + 1024));
    SDL_RWops* mem = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The final 0 keeps the stream open, because its position is still needed to learn how much
    // was written.
    IMG_SavePNG_RW(s, mem, 0);
    const auto size = static_cast<size_t>(SDL_RWtell(mem));
    SDL_RWclose(mem);
    SDL_FreeSurface(s);
    // The length is passed explicitly, since PNG data contains zero bytes that would otherwise end
    // the string early.
    return std::string(reinterpret_cast<const char*>(buffer.data()), size);
}

}  // namespace

// Adds a server with four routes: a good picture, the same one delayed, a text answer and a 404.
// The handlers capture the PNG bytes by value because they run after SetUp has returned.
class ImageUtilsWebTest : public ImageUtilsTest {
protected:
    void SetUp() override {
        ImageUtilsTest::SetUp();
        const std::string png = PngBytes(64, 32);
        web.server().Get("/pic.png", [png](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
        });
        web.server().Get("/slow.png", [png](const httplib::Request&, httplib::Response& res) {
            // Leaves time for a test to destroy the image while the request is still under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content(png, "image/png");
        });
        web.server().Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("not a picture", "text/plain");
        });
        web.server().Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        web.Start();
        host = engine::Object::Create("Host")->AddComponent<Host>();
    }
    // An empty component whose one job is to have LoadImage tasks started on it.
    struct Host : engine::Component {};

    testing_support::LoopbackServer web;
    Host* host = nullptr;
};

// Exactly one of the two callbacks must run, once, for each address. The rows cover success with
// and without the overlay, an HTTP error, an answer that is not a picture and a scheme other than
// HTTP.
TEST_F(ImageUtilsWebTest, APictureFromTheWebShowsWholeAtItsShapeOrTheFailureIsCalled) {
    struct Case {
        std::string path;
        bool showLoading;
        bool completes;
    };
    const Case cases[] = {
        {"/pic.png", false, true},
        {"/pic.png", true, true},
        {"/gone", false, false},
        {"/text", true, false},  // answered, but not a picture
        {"ftp://127.0.0.1/pic.png", false, false},
    };
    for (const Case& c : cases) {
        Image* image = MakeIcon({200, 30});
        int completed = 0, failed = 0;
        // Paths starting with a slash are served by the local server; the ftp address is passed on
        // unchanged.
        const std::string url = c.path.front() == '/' ? web.Url(c.path) : c.path;
        host->StartTask(ImageUtils::LoadImage(
            image, url, [&] { ++completed; }, [&] { ++failed; }, c.showLoading));
        // Checked before any frame is stepped, so the overlay has to go up as soon as the task
        // starts, and must stay away when it was not asked for.
        EXPECT_EQ(AlphaLoading::Current() != nullptr && AlphaLoading::Current()->isShown(), c.showLoading) << c.path;
        ASSERT_TRUE(StepUntilReal([&] { return completed + failed > 0; }, 5)) << c.path;
        // Two more frames give a wrongly repeated or second callback the chance to show up in the
        // counts.
        Step(2);
        EXPECT_EQ(completed, c.completes ? 1 : 0) << c.path;
        EXPECT_EQ(failed, c.completes ? 0 : 1) << c.path;
        if (c.showLoading) {
            EXPECT_TRUE(AlphaLoading::Current() == nullptr || AlphaLoading::Current()->isClosing());
        }
        if (c.completes) {
            ASSERT_NE(image->GetSprite(), nullptr);
            EXPECT_EQ(image->GetSprite()->texture->width(), 64);
            // The loaded picture is 64 by 32, so the 200-wide icon becomes 100 high. After a
            // failure it keeps its 30 and has no sprite.
            EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta.y, 100) << c.path;
        } else {
            EXPECT_EQ(image->GetSprite(), nullptr) << c.path;
            EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta.y, 30) << c.path;
        }
        Step(60);  // the overlay gone before the next case
    }
}

TEST_F(ImageUtilsWebTest, AnImageGoneBeforeTheAnswerFailsAndAbsentActionsAreSkipped) {
    Image* image = MakeIcon({200, 30});
    int failed = 0;
    host->StartTask(ImageUtils::LoadImage(image, web.Url("/slow.png"), [] { FAIL() << "nothing to show it in"; },
                                          [&] { ++failed; }, false));
    // Destroyed while the server is still holding back its answer, so the task must notice that
    // its image is gone and report failure.
    engine::World::Destroy(image->object());
    ASSERT_TRUE(StepUntilReal([&] { return failed > 0; }, 5));

    Image* other = MakeIcon({200, 30});
    // Both actions are empty here, and calling an empty std::function throws, so LoadImage has to
    // test them first. With no callback to count, the task handle shows when it has ended.
    const engine::TaskHandle quiet = host->StartTask(ImageUtils::LoadImage(other, web.Url("/pic.png"), {}, {}, false));
    ASSERT_TRUE(StepUntilReal([&] { return !quiet.IsRunning(); }, 5));
    EXPECT_FLOAT_EQ(other->rectTransform()->sizeDelta.y, 100);
    const engine::TaskHandle broken = host->StartTask(ImageUtils::LoadImage(other, web.Url("/gone"), {}, {}, false));
    EXPECT_TRUE(StepUntilReal([&] { return !broken.IsRunning(); }, 5));
}

TEST_F(ImageUtilsTest, InstantiateAsPlacesTheCopyUnderTheParentAndHandsBackItsComponent) {
    struct Badge : engine::Cloneable<Badge> {};
    engine::Object* templ = engine::Object::Create("Cell");
    templ->AddComponent<Badge>();
    // The template's odd place and its scale of 3 must not carry over: without arguments the copy
    // sits at zero with scale one.
    templ->transform().SetLocalPosition({7, 8, 9});
    templ->transform().SetLocalScale({3, 3, 3});
    engine::Object* parent = engine::Object::Create("List");
    // The parent is moved away from the origin so that local and world positions differ. A copy
    // placed at world x = 1 would have local x = -99 and fail the comparison.
    parent->transform().SetLocalPosition({100, 0, 0});

    struct Case {
        const char* name;
        std::function<Badge*()> make;
        engine::Vec3 position, scale;
    };
    const Case cases[] = {
        {"plain", [&] { return ImageUtils::InstantiateAs<Badge>(templ, parent); }, {}, engine::Vec3::One()},
        {"at a place", [&] { return ImageUtils::InstantiateAs<Badge>(templ, parent, engine::Vec3{1, 2, 0}); },
         {1, 2, 0}, engine::Vec3::One()},
        {"placed and scaled",
         [&] { return ImageUtils::InstantiateAs<Badge>(templ, parent, engine::Vec3{1, 2, 0}, engine::Vec3{2, 2, 1}, true); },
         {1, 2, 0}, {2, 2, 1}},
    };
    for (const Case& c : cases) {
        Badge* badge = c.make();
        ASSERT_NE(badge, nullptr) << c.name;
        EXPECT_NE(badge->object(), templ) << c.name;
        EXPECT_EQ(badge->object()->parent(), parent) << c.name;
        EXPECT_EQ(badge->transform().localPosition(), c.position) << c.name;
        EXPECT_EQ(badge->transform().localScale(), c.scale) << c.name;
    }
    // One copy per row, counted before the two calls below that return null.
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_EQ(ImageUtils::InstantiateAs<Badge>(nullptr, parent), nullptr);
    EXPECT_EQ(ImageUtils::InstantiateAs<Image>(templ, parent), nullptr);  // the copy has no such component
}
