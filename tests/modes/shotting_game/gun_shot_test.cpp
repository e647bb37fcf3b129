// A shot of the placed gun: the flash, the sound when gun sounds are on, the
// sight's punch, and continuous fire until it is stopped.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/render/particle_emitter.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/guns_config.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/setting_controller.h"

namespace {

// Fires a gun placed from the loaded gun list and watches its effects over stepped frames. A
// single shot starts the flash, the sound and a swelling of the sight that dies down by itself;
// the loop repeats shots until it is stopped, and stopping also restores the sight's scale and the
// gun's pitch. The last test covers the sight's range, which the gun's yaw follows.
class GunShotTest : public testing_support::EngineTest {
protected:
    GunController* gun = nullptr;
    std::optional<GunsConfig> guns;
    void SetUp() override {
        EngineTest::SetUp();
        guns = GunsConfig::Load(nullptr);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // gun without checking it.
        ASSERT_TRUE(guns && !guns->listGuns.empty());
        gun = GunsConfig::Place(*guns->listGuns.front(), nullptr);
        // Keeps pointer input from moving the sight, so only the test's own calls do.
        gun->followInput = false;
    }
    float SightScale() const { return gun->gunSightTrans->transform().localScale().x; }
};

TEST_F(GunShotTest, AShotFlashesSoundsAndPunchesTheSight) {
    SettingController::Set(SettingSwitch::GunSFXOn, true);
    gun->PlayShotEff();
    EXPECT_TRUE(gun->gunShotEff->IsAlive()) << "the muzzle flash";
    EXPECT_TRUE(gun->audioSource->isPlaying()) << "the shot sound";
    // The punch is sampled twice: 3 steps in, the scale is above 1.3; after 15 steps in all, it is
    // back within 0.001 of 1.
    Step(3);
    EXPECT_GT(SightScale(), 1.3f) << "the sight swells";
    Step(12);
    EXPECT_NEAR(SightScale(), 1, 1e-3f) << "and settles back";
    EXPECT_EQ(gun->shotsPlayed(), 1);
}

TEST_F(GunShotTest, WithGunSoundsOffAShotIsSilent) {
    SettingController::Set(SettingSwitch::GunSFXOn, false);
    gun->PlayShotEff();
    EXPECT_TRUE(gun->gunShotEff->IsAlive());
    EXPECT_FALSE(gun->audioSource->isPlaying());
}

TEST_F(GunShotTest, ContinuousFireRepeatsUntilStopped) {
    // Moves the sight off centre so the yaw differs from its rest value; otherwise a stop that
    // reset the whole rotation would pass unnoticed.
    gun->SetSightX(1);
    const float yaw = gun->gunRotation().y;
    gun->PlayShotEffLoop();
    Step(40);
    EXPECT_TRUE(gun->isFiringLoop());
    EXPECT_GE(gun->shotsPlayed(), 4) << "a shot every 0.15 s";
    gun->StopShotEffLoop();
    EXPECT_FALSE(gun->isFiringLoop());
    EXPECT_FLOAT_EQ(SightScale(), 1);
    EXPECT_EQ(gun->gunRotation().x, GunController::kGunRotation.x);
    EXPECT_EQ(gun->gunRotation().y, yaw) << "the yaw stays with the sight";
    const int shots = gun->shotsPlayed();
    Step(30);
    EXPECT_EQ(gun->shotsPlayed(), shots);
}

TEST_F(GunShotTest, TheSightStaysInItsRange) {
    gun->SetGunPosXConfig(-2.845f, 2.845f);
    // The yaw runs from -63 to 23 around a rest of -20, 43 degrees to each side. A sight sent to
    // 10 is held at 2.845, the end of the range, which gives -20 + 43 = 23.
    gun->SetSightX(10);
    EXPECT_FLOAT_EQ(gun->sightX(), 2.845f);
    EXPECT_FLOAT_EQ(gun->gunRotation().y, 23);
    gun->SetSightX(-10);
    EXPECT_FLOAT_EQ(gun->sightX(), -2.845f);
    EXPECT_FLOAT_EQ(gun->gunRotation().y, -63);
    gun->SetSightX(3);
    gun->SetGunPosXConfig(-1, 1);
    EXPECT_FLOAT_EQ(gun->sightX(), 1) << "a narrower range takes the sight in with it";
}

}  // namespace
