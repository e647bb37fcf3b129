// The level's view: the stage pans between the singers every four beats of
// the tempo, a lock keeps it centred, the camera follows an object for its
// time (or until ended) and comes back, zooms scale the camera and the map
// (and refuse to turn the view over), and the first countdown opens on a
// close-up that eases back over two and a half beats, once a level.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "tests/play/stage_fixture.h"

namespace {

class CameraFocusTest : public StageTest {
protected:
    float BackgroundX() const { return level->background->transform().position().x; }
    engine::Vec3 CameraAt() const { return camera->transform().position(); }
    // Where the stage sits once centred on a character: its inner edge in the middle.
    float CentredOn(const Character* c) const { return c == hero ? -(kHeroX + kEdge) : -(kRivalX - kEdge); }
};

TEST_F(CameraFocusTest, TheStagePansBetweenTheSingersEveryFourBeats) {
    for (const int bpm : {120, 150}) {
        SCOPED_TRACE(bpm);
        BuildStageLevel({{11.5f, 0}}, {}, 12, bpm);
        ASSERT_TRUE(StartStagePlay());
        struct Switch {
            Character* to;
            int64_t frame;
        };
        std::vector<Switch> switches;
        Character* last = level->focusedCharacter.get();
        ASSERT_TRUE(StepUntil([&] {
            Character* now = level->focusedCharacter.get();
            if (now != last) switches.push_back({now, engine::Time::frameCount()});
            last = now;
            // Half a second after a switch the pan has arrived.
            if (!switches.empty() && engine::Time::frameCount() == switches.back().frame + 31) {
                EXPECT_NEAR(BackgroundX(), CentredOn(switches.back().to), 1e-4f);
            }
            return player->time >= 9;
        }, 60 * 20));
        ASSERT_GE(switches.size(), 3u);
        const double beatFrames = 60.0 * 60.0 / bpm;
        for (size_t i = 0; i < switches.size(); ++i) {
            EXPECT_EQ(switches[i].to, i % 2 == 0 ? hero : rival) << "switch " << i;
            if (i > 0) {
                EXPECT_NEAR(static_cast<double>(switches[i].frame - switches[i - 1].frame), 4 * beatFrames, 1.01)
                    << "switch " << i;
            }
        }
        TearDown();
        SetUp();
    }
}

TEST_F(CameraFocusTest, ALockKeepsTheStageCentredWhileTheFocusStillChanges) {
    BuildStageLevel({{11.5f, 0}}, {});
    ASSERT_TRUE(StartStagePlay());
    ASSERT_TRUE(StepUntil([&] { return level->focusedCharacter.get() == hero; }, 60 * 5));
    Step(40);
    EXPECT_NEAR(BackgroundX(), CentredOn(hero), 1e-4f);
    level->LockFocusCharacter();
    Step(31);
    EXPECT_NEAR(BackgroundX(), 0, 1e-4f);
    EXPECT_FALSE(level->focusedCharacter) << "the lock centres on no one";
    ASSERT_TRUE(StepUntil([&] { return level->focusedCharacter.get() == hero; }, 60 * 3))
        << "the automatic change goes on";
    EXPECT_LT(level->timeSinceLastPress, 0.1f);
    Step(40);
    EXPECT_NEAR(BackgroundX(), 0, 1e-4f) << "but the stage stays in the middle";
    level->UnlockFocusCharacter();
    ASSERT_TRUE(StepUntil([&] { return level->focusedCharacter.get() == rival; }, 60 * 3));
    Step(40);
    EXPECT_NEAR(BackgroundX(), CentredOn(rival), 1e-4f);
}

TEST_F(CameraFocusTest, TheCameraFollowsAnObjectForItsTimeThenComesBack) {
    struct Case {
        float duration;
        bool backAfter;
    };
    for (const Case c : {Case{2, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.duration);
        BuildStageLevel({{11.5f, 0}}, {});
        ASSERT_TRUE(StartStagePlay());
        engine::Object* kite = engine::Object::Create("kite");
        kite->transform().SetPosition({3, 1, 0});
        level->SetTimeCameraFocusObject(c.duration);
        level->FocusObject(kite);
        Character* focused = level->focusedCharacter.get();
        Step(31);
        EXPECT_NEAR(CameraAt().x, 3, 1e-4f);
        EXPECT_NEAR(CameraAt().y, 1, 1e-4f);
        EXPECT_FLOAT_EQ(CameraAt().z, -10);
        EXPECT_TRUE(level->isFocusObjectTimerOn);
        kite->transform().SetPosition({2, 0.5f, 0});
        Step(2);
        EXPECT_NEAR(CameraAt().x, 2, 1e-4f) << "it follows";
        Step(60 * 2 + 31);
        if (c.backAfter) {
            EXPECT_FALSE(level->isFocusingObject);
            EXPECT_FALSE(level->focusedObject);
            EXPECT_FLOAT_EQ(level->focusObjectDuration, -1);
            EXPECT_NEAR(CameraAt().x, 0, 1e-4f);
            EXPECT_NEAR(CameraAt().y, 0, 1e-4f);
        } else {
            EXPECT_TRUE(level->isFocusingObject);
            EXPECT_NEAR(CameraAt().x, 2, 1e-4f);
            EXPECT_EQ(level->focusedCharacter.get(), focused) << "character focus waits meanwhile";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(CameraFocusTest, ZoomsScaleTheCameraAndTheMapAndNeverTurnThemOver) {
    BuildStageLevel({{11.5f, 0}}, {});
    ASSERT_TRUE(StartStagePlay());
    const float size = level->baseCameraSize;
    const float scale = level->baseMapScale;
    struct Case {
        float zoom;
        float cameraSize;  // as a share of the size at load
        float mapScale;    // as a share of the scale at load
        bool warned;
    };
    const Case cases[] = {
        {0.4f, 1 / 1.4f, 1.4f, false}, {0, 1, 1, false},      {-0.5f, 2, 0.5f, false},
        {-1, 1, 1, true},              {-3, 1, 0.5f, true},   {1, 0.5f, 2, false},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        level->SetCameraZoom(c.zoom, 0);
        level->SetMapZoom(c.zoom, 0);
        EXPECT_NEAR(camera->orthographicSize, size * c.cameraSize, 1e-4f) << c.zoom;
        EXPECT_NEAR(stage->object()->transform().localScale().x, scale * c.mapScale, 1e-4f) << c.zoom;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warned) << c.zoom;
    }
    // Over a time: half-way there after half of it, and a newer zoom takes over from where it is.
    level->SetCameraZoom(0, 0);
    level->SetCameraZoom(1, 1);
    Step(30);
    EXPECT_GT(camera->orthographicSize, size * 0.5f);
    EXPECT_LT(camera->orthographicSize, size);
    level->SetCameraZoom(0, 0.5f);
    Step(31);
    EXPECT_NEAR(camera->orthographicSize, size, 1e-4f);
}

TEST_F(CameraFocusTest, TheFirstCountdownOpensOnACloseUpOnce) {
    BuildStageLevel({{11.5f, 0}}, {}, 12, 120);
    ASSERT_TRUE(StepUntil([&] { return level->isFirstZoomDone; }, 60 * 5));
    const float size = level->baseCameraSize;
    EXPECT_NEAR(camera->orthographicSize, size / 1.4f, 1e-4f) << "a close-up at once";
    EXPECT_TRUE(level->isFocusLocked);
    const int64_t from = engine::Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return !level->isFocusLocked; }, 60 * 3));
    EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - from), 150.0 / 120 * 60, 2.01)
        << "released after two and a half beats";
    EXPECT_NEAR(camera->orthographicSize, size, 1e-3f);
    ASSERT_TRUE(StartPlay());
    level->PauseGame();
    level->ResumeGame();
    Step(10);
    EXPECT_NEAR(camera->orthographicSize, size, 1e-4f) << "a later countdown opens as it is";
    EXPECT_FALSE(level->isFocusLocked);
}

}  // namespace
