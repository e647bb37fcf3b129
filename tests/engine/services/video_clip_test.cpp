// The engine's own video player over the still stand-in: a clip is opened for
// its length and picture, or refused with the reason; played, it shows the
// picture fitted inside the camera's view for that long and then stops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/services/still_video_decoder.h"
#include "engine/services/video_clip_player.h"
#include "engine/services/video_decoder.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class VideoClipTest : public testing_support::EngineTest {};

// Clips written for one test, in an assets folder of its own.
class ClipFilesTest : public VideoClipTest {
protected:
    // Replaces the base SetUp without calling it, so the engine is started here with this test's
    // own assets folder. The two shared files are copied in before Init.
    void SetUp() override {
        for (const char* file : {"enginetest/spinner.png", "enginetest/still_clip.json"}) Copy(file);
        AppConfig config;
        config.headless = true;
        config.dataDir = data_.path();
        config.assetsDir = assets.path();
        Application::ResetForTests();
        ASSERT_TRUE(Application::Init(config));
    }
    // The relative path stays the same in the new folder, so a description that names
    // "enginetest/spinner.png" still finds it.
    void Copy(const std::string& rel) {
        testing_support::WriteFile(assets.File(rel), testing_support::ReadFile(testing_support::AssetsDir() + "/" + rel));
    }
    void Write(const std::string& rel, const std::string& text) { testing_support::WriteFile(assets.File(rel), text); }
    testing_support::TempDir assets;
};

TEST_F(ClipFilesTest, TheStillStandInOpensDescriptionsAndRefusesEverythingElse) {
    // A null text means nothing is written: the path is then a file that SetUp copied, or one that
    // is meant to be missing or refused. The last field is text the error must contain and is not
    // looked at for clips that open.
    struct Case {
        const char* path;
        const char* text;  // written first when not null
        bool opens;
        double length;
        bool frame;
        const char* why;
    } cases[] = {
        {"enginetest/still_clip.json", nullptr, true, 1.5, true, ""},
        {"enginetest/clip_no_still.json", R"({"length": 2})", true, 2, false, ""},
        {"enginetest/clip_no_length.json", R"({"still": "enginetest/spinner.png"})", false, 0, false, "no length"},
        {"enginetest/clip_negative.json", R"({"length": -1})", false, 0, false, "no length"},
        {"enginetest/clip_bad_still.json", R"({"length": 1, "still": "../../etc/passwd"})", false, 0, false,
         "not a picture path"},
        {"enginetest/intro.webm", "not a picture at all", false, 0, false, StillVideoDecoder::kNoDecoding},
        {"enginetest/nowhere.json", nullptr, false, 0, false, "no clip at"},
        {"../outside.json", nullptr, false, 0, false, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.text) Write(c.path, c.text);
        std::string error;
        // Open reports failure through an empty result, with the reason left in error.
        const auto info = VideoDecoder::Get().Open(c.path, &error);
        // This must be an ASSERT, because the code below reads either the info or the error
        // depending on which one came back.
        ASSERT_EQ(info.has_value(), c.opens) << error;
        if (info) {
            EXPECT_DOUBLE_EQ(info->length, c.length);
            // A description with only a length is still a valid clip. It opens with a null frame,
            // so whoever uses the info has to allow for no picture.
            EXPECT_EQ(info->frame != nullptr, c.frame);
        } else {
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
}

TEST_F(VideoClipTest, APlayedClipShowsItsStillInsideTheCameraForItsLengthThenStops) {
    Object* eye = Object::Create("Main Camera");
    // The camera is away from the origin so that a surface left at its default place would fail
    // the position checks.
    eye->transform().SetLocalPosition({3, -1, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 4;
    // Under a zoomed parent, as an object of a stage is.
    Object* stage = Object::Create("Stage");
    // The parent doubles everything under it. The player has to allow for that, or a picture
    // fitted to the view would come out twice too large.
    stage->transform().SetLocalScale({2, 2, 1});
    Object* o = Object::Create("Intro", stage);
    auto* player = o->AddComponent<VideoClipPlayer>();
    player->clip = "enginetest/still_clip.json";
    player->targetCamera = camera;
    Step();

    player->Play();  // prepares on the way
    ASSERT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->length(), 1.5);
    // Thirty frames at 60 a second are half a second, a third of the 1.5 second clip.
    Step(30);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    auto* surface = o->GetComponent<SpriteRenderer>();
    // An ASSERT, since the lines below use the surface and it may be null.
    ASSERT_TRUE(surface && surface->enabled() && surface->sprite());
    EXPECT_EQ(surface->sortingOrder, player->sortingOrder);
    const Vec3 at = o->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, -1);
    // Fitted inside the view: one side meets it, the other stays within.
    const float viewH = 2 * camera->orthographicSize, viewW = viewH * camera->aspect();
    // orthographicSize is half the height of the view, so 4 gives a view 8 units high. The
    // sprite's size is then multiplied by its full scale, parent included, to compare both in
    // world units.
    const Vec2 size = surface->size();
    const float w = size.x * o->transform().lossyScale().x, h = size.y * o->transform().lossyScale().y;
    EXPECT_LE(w, viewW + 1e-3f);
    EXPECT_LE(h, viewH + 1e-3f);
    // The two limits above would also pass for a tiny picture. This one asks that the width or the
    // height fills the view, which makes it the largest fit.
    EXPECT_TRUE(std::fabs(w - viewW) < 1e-3f || std::fabs(h - viewH) < 1e-3f) << w << " x " << h;

    // With the first 30 this makes 91 frames, about 1.517 seconds, just past the end. The time
    // still reads exactly 1.5, so it is held at the clip's length and does not run over.
    Step(61);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 1.5);
    // Hidden, it stops and its surface goes.
    o->SetActive(false);
    // The surface is checked through the pointer taken earlier: hiding the object disables the
    // renderer but does not destroy it.
    EXPECT_FALSE(surface->enabled());
}

TEST_F(VideoClipTest, AClipThatCannotOpenSaysWhyOnceAndNeverPlays) {
    auto* player = Object::Create("Intro")->AddComponent<VideoClipPlayer>();
    player->clip = "enginetest/intro.webm";
    LogCapture log;
    // A failed Prepare leaves the error flag set and logs one warning. Play then sees a clip that
    // is not prepared but has already failed, and neither tries nor warns again.
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_TRUE(player->hasLoadError());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Video clip enginetest/intro.webm cannot play"));
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    // The count covers both calls, so a second attempt made by Play would turn it into 2.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a failed clip is not opened again by Play";
}

}  // namespace
