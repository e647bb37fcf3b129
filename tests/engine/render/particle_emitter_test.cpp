/*
 * Drives ParticleEmitter frame by frame and checks its counts, lifetimes, motion and drawn pixels.
 * MakeEmitter builds each emitter with quiet defaults that a test's setup function then overrides.
 * Step advances the world in frames of 1/60 s, so the step counts below are times: 30 steps are
 * half a second. Tests that read pixels first create a camera, which sees 100 pixels per world
 * unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/particle_emitter.h"
#include "engine/render/world_renderer.h"
#include "engine/time/time.h"
#include "tests/engine/render/render_test_util.h"

using namespace engine;
using namespace render_test;

namespace {

class ParticleTest : public RenderTest {
protected:
    // Set up inside an awake batch, so play-on-awake sees the settings.
    ParticleEmitter* MakeEmitter(const std::function<void(ParticleEmitter&)>& setup, Vec3 at = {}) {
        // Awakening waits until this batch goes out of scope on return, after setup has run. The
        // caller therefore gets an emitter whose first burst has already been emitted with the
        // final settings.
        AwakeBatch batch;
        Object* o = Object::Create("Sparks");
        o->transform().SetLocalPosition(at);
        auto* e = o->AddComponent<ParticleEmitter>();
        e->SetSeed(7);
        // With no rate and a ten-second life, particles come only from what a test asks for, and
        // none dies of age during these short runs unless the test shortens the lifetime. The
        // fixed seed makes the random draws repeatable.
        e->rateOverTime = 0;
        e->lifetime = {10, 10};
        setup(*e);
        return e;
    }
};

TEST_F(ParticleTest, BurstsEmitTheirCountUpToThePool) {
    struct Case {
        int burst, pool, expected;
    };
    for (const Case c : {Case{12, 100, 12}, Case{50, 20, 20}, Case{0, 10, 0}}) {
        auto* e = MakeEmitter([&](ParticleEmitter& p) {
            p.burstCount = c.burst;
            p.SetMaxParticles(c.pool);
        });
        EXPECT_EQ(e->particleCount(), c.expected) << c.burst << " into " << c.pool;
        Step();
        EXPECT_EQ(e->particleCount(), c.expected) << c.burst << " into " << c.pool;
        e->Emit(15);
        // Emit obeys the same pool limit as the burst: 12 + 15 gives 27 of 100, a full pool of 20
        // stays at 20, and an empty pool of 10 takes only 10 of the 15.
        EXPECT_EQ(e->particleCount(), std::min(c.expected + 15, c.pool));
        World::Destroy(e->object());
    }
}

TEST_F(ParticleTest, TheRateEmitsOverOneCycleThenStops) {
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.rateOverTime = 30;
        p.duration = 1;
        p.looping = false;
    });
    Step(30);
    // Half a second at 30 per second is 15, with one particle of slack for where a frame boundary
    // falls.
    EXPECT_NEAR(e->particleCount(), 15, 1);
    // 62 frames in all, just past the one-second cycle, so emission has ended at about 30.
    Step(32);
    EXPECT_NEAR(e->particleCount(), 30, 1);
    EXPECT_FALSE(e->isPlaying());
    const int after = e->particleCount();
    Step(30);
    EXPECT_EQ(e->particleCount(), after);
    EXPECT_TRUE(e->IsAlive());  // still has live particles
}

TEST_F(ParticleTest, LifetimesEndAndTheEmitterIsNoLongerAlive) {
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.burstCount = 40;
        p.lifetime = {0.2f, 0.5f};
        p.duration = 0.1f;
        p.looping = false;
    });
    // Each particle draws its own lifetime from the range; the partial count further down depends
    // on that variety.
    for (int i = 0; i < e->particleCount(); ++i) {
        EXPECT_GE(e->particle(i).lifetime, 0.2f);
        EXPECT_LE(e->particle(i).lifetime, 0.5f);
    }
    Step(6);  // 0.1 s: every one still lives
    EXPECT_EQ(e->particleCount(), 40);
    EXPECT_TRUE(e->IsAlive());
    Step(15);  // 0.35 s: some have gone
    EXPECT_GT(e->particleCount(), 0);
    EXPECT_LT(e->particleCount(), 40);
    // 31 frames in all, about 0.517 s, which is beyond the longest lifetime.
    Step(10);  // past 0.5 s
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleTest, ALoopingEmitterBurstsAtEveryCycle) {
    // Looping is left at its default, which this test relies on being on. The ten-second lifetime
    // keeps earlier bursts alive, so the counts add up.
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.burstCount = 3;
        p.duration = 0.5f;
    });
    // Bursts fall at 0, 0.5 and 1 s. The checks come after 1, 32 and 65 frames (about 0.02, 0.53
    // and 1.08 s), each a little past a burst, so that rounding of the cycle time can't tip the
    // result.
    Step();
    EXPECT_EQ(e->particleCount(), 3);
    Step(31);
    EXPECT_EQ(e->particleCount(), 6);
    Step(33);
    EXPECT_EQ(e->particleCount(), 9);
    EXPECT_TRUE(e->isPlaying());
}

TEST_F(ParticleTest, StopLetsParticlesFinishAndClearRemovesThem) {
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.rateOverTime = 60;
        p.lifetime = {0.5f, 0.5f};
    });
    Step(20);
    const int live = e->particleCount();
    EXPECT_GT(live, 10);
    e->Stop();
    EXPECT_FALSE(e->isPlaying());
    EXPECT_TRUE(e->IsAlive());
    Step();
    EXPECT_LE(e->particleCount(), live);
    // 36 frames since Stop make 0.6 s, longer than the 0.5 s that even the youngest particle had
    // left.
    Step(35);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->IsAlive());

    // Stopping isn't final: Play starts emission again. Stop followed by Clear then empties the
    // emitter at once, with no wait for lifetimes.
    e->Play();
    Step(10);
    EXPECT_GT(e->particleCount(), 0);
    e->Stop();
    e->Clear();
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->IsAlive());
}

// One row of the motion table. Angles are in degrees, and emitterMovesBy is applied only after the
// second of flight, so it shows whether particles follow their emitter.
struct MotionCase {
    const char* what;
    bool worldSpace;
    float direction, speed;
    Vec2 gravity;
    float emitterRotation;
    Vec3 emitterMovesBy;
    Vec3 expected;  // world position after one second
};

TEST_F(ParticleTest, ParticlesMoveBySpeedDirectionAndGravity) {
    // Gravity is integrated per frame: after 60 steps of 1/60 s the drop is 10 * 1830 / 3600.
    const float drop = 10.0f * 1830.0f / 3600.0f;
    // 1830 is 1 + 2 + ... + 60: velocity takes in gravity before the position moves, so frame n
    // falls n steps' worth. The drop is about 5.083 where the exact formula gives 5, a gap far
    // above the tolerance used below.
    const MotionCase cases[] = {
        {"right", true, 0, 2, {0, 0}, 0, {}, {2, 0, 0}},
        {"thrown up, falling", true, 90, 1, {0, -10}, 0, {}, {0, 1 - drop, 0}},
        {"emitter turned", true, 0, 2, {0, 0}, 90, {}, {0, 2, 0}},
        {"world space stays behind", true, 0, 2, {0, 0}, 0, {1, 0, 0}, {2, 0, 0}},
        {"local space moves along", false, 0, 2, {0, 0}, 0, {1, 0, 0}, {3, 0, 0}},
    };
    for (const MotionCase& c : cases) {
        auto* e = MakeEmitter([&](ParticleEmitter& p) {
            p.burstCount = 1;
            p.worldSpace = c.worldSpace;
            p.direction = c.direction;
            p.speed = {c.speed, c.speed};
            p.gravity = c.gravity;
            p.transform().SetLocalEulerAngles({0, 0, c.emitterRotation});
        });
        Step(60);
        e->transform().Translate(c.emitterMovesBy);
        ASSERT_EQ(e->particleCount(), 1) << c.what;
        Vec3 p = e->particle(0).position;
        // Local-space particles store positions relative to the emitter, so they need its current
        // matrix: 2 units of flight plus the move of 1 gives 3.
        if (!c.worldSpace) p = e->transform().LocalToWorld().MultiplyPoint(p);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.what;
        World::DestroyImmediate(e->object());
    }
}

TEST_F(ParticleTest, SpreadKeepsDirectionsInsideTheCone) {
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.burstCount = 200;
        p.SetMaxParticles(200);
        p.direction = 90;
        // Spread is the full width of the cone, so 60 around a direction of 90 allows 60..120
        // degrees, 30 to each side.
        p.spread = 60;
        p.speed = {1, 3};
    });
    float lo = 999, hi = -999;
    for (int i = 0; i < e->particleCount(); ++i) {
        const Vec2 v = e->particle(i).velocity;
        const float angle = std::atan2(v.y, v.x) * kRad2Deg;
        EXPECT_GE(angle, 60 - 1e-3f);
        EXPECT_LE(angle, 120 + 1e-3f);
        EXPECT_GE(v.Length(), 1 - 1e-4f);
        EXPECT_LE(v.Length(), 3 + 1e-4f);
        lo = std::min(lo, angle);
        hi = std::max(hi, angle);
    }
    EXPECT_GT(hi - lo, 50);  // really spread, not one direction
}

TEST_F(ParticleTest, UnscaledEmittersRunWhileTimeIsStopped) {
    // The inner function copies the flag because it runs after the outer one has returned.
    auto setup = [](bool unscaled) {
        return [unscaled](ParticleEmitter& p) {
            p.burstCount = 1;
            p.lifetime = {0.5f, 0.5f};
            p.duration = 0.1f;
            p.looping = false;
            p.useUnscaledTime = unscaled;
        };
    };
    auto* scaled = MakeEmitter(setup(false));
    auto* unscaled = MakeEmitter(setup(true));
    // Time stops only after both emitters have burst, so they start out equal. The 40 frames are
    // 0.67 s of unscaled time, enough to outlive 0.5 s, while the scaled particle doesn't age at
    // all.
    Time::SetTimeScale(0);
    Step(40);
    EXPECT_EQ(scaled->particleCount(), 1);
    EXPECT_TRUE(scaled->IsAlive());
    EXPECT_EQ(unscaled->particleCount(), 0);
    EXPECT_FALSE(unscaled->IsAlive());
}

TEST_F(ParticleTest, ColourSizeSpriteAndBlendShowInPixels) {
    MakeCamera();
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.burstCount = 1;
        p.speed = {0, 0};
        p.lifetime = {1, 1};
        p.startSize = 0.2f;
        p.endSize = 0.6f;
        p.startColor = kGreen;
        p.endColor = kRed;
    });
    Step();
    // One frame into a 60-frame life the colour has shifted by only 1/60, within the 0.05
    // tolerance.
    EXPECT_PRED3(Near, Pixel(50, 50), kGreen, 0.05f);
    EXPECT_PRED3(Near, Pixel(57, 50), kGreen, 0.05f);  // 0.2 units across: x 40..60
    EXPECT_PIXEL(62, 50, Color::Black());
    Step(29);  // half its life: half way in colour and size
    const float t = 30.0f / 60.0f;
    // Half way from 0.2 to 0.6 is 0.4 units, so the particle now covers x 30..70: 68 is inside and
    // 73 outside.
    EXPECT_PRED3(Near, Pixel(50, 50), Color(t, 1 - t, 0), 0.05f);
    EXPECT_PRED3(Near, Pixel(68, 50), Color(t, 1 - t, 0), 0.05f);
    EXPECT_PIXEL(73, 50, Color::Black());

    e->Clear();
    e->startColor = e->endColor = Color(0.4f, 0, 0);
    e->Emit(2);
    Step();
    EXPECT_PIXEL(50, 50, Color(0.4f, 0, 0));  // alpha blending: the same colour twice
    e->material().blend = BlendMode::Additive;
    Step();
    // Two particles lie on the same spot, so additive blending sums them: 0.4 + 0.4 = 0.8.
    EXPECT_PIXEL(50, 50, Color(0.8f, 0, 0));

    e->material().blend = BlendMode::Alpha;
    // A white tint leaves the sprite's own blue unchanged.
    e->startColor = e->endColor = Color::White();
    e->SetSprite(Sprite::FromTexture(Solid(4, 4, kBlue)));
    Step();
    EXPECT_PIXEL(50, 50, kBlue);
}

TEST_F(ParticleTest, ParticlesFlyingIntoViewAreDrawnThoughTheEmitterIsOutside) {
    MakeCamera();
    auto* e = MakeEmitter(
        [](ParticleEmitter& p) {
            p.burstCount = 1;
            p.direction = 180;
            p.speed = {3, 3};
            p.startSize = p.endSize = 0.2f;
            p.startColor = p.endColor = kYellow;
        },
        {3, 0, 0});
    // The view ends at x 0.5. After one frame the particle is at 2.95, still outside; after 60 it
    // has flown 3 units left to the centre. Culling must go by where the particles are, not by the
    // emitter's position.
    Step();
    EXPECT_FALSE(e->renderedLastFrame());
    Step(59);
    EXPECT_TRUE(e->renderedLastFrame());
    EXPECT_PIXEL(50, 50, kYellow);
}

TEST_F(ParticleTest, AClonePlaysItsOwnParticlesWithTheSameSettings) {
    auto* e = MakeEmitter([](ParticleEmitter& p) {
        p.burstCount = 4;
        p.speed = {0, 0};
        p.startSize = 0.3f;
    });
    Object* copy = World::Instantiate(e->object());
    copy->transform().SetLocalPosition({0, 0, 0});
    auto* c = copy->GetComponent<ParticleEmitter>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->burstCount, 4);
    EXPECT_EQ(c->startSize, 0.3f);
    // Four, not eight: the clone has its own burst and doesn't inherit the live particles of the
    // original.
    EXPECT_EQ(c->particleCount(), 4);
    EXPECT_EQ(e->particleCount(), 4);
    e->Clear();
    EXPECT_EQ(c->particleCount(), 4);
}

}  // namespace
