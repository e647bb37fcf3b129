// The ball-hop ball: its hop and squash curves, what it sings, its speed,
// steering by drag and keys (and the real finger through the camera), landings
// and fall-throughs found by the physics queries on a track of our own, revival
// and reset placement, the fly-off, and the same path at any frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "foundation/lumbo_level_data.h"
#include "music/lumbo/level_generator.h"
#include "music/lumbo/player.h"
#include "tests/support/engine_fixture.h"

using engine::Vec3;

namespace {

// Layer numbers, not masks: objects take them as they are, while the ball's query fields need them
// passed through LayerBit.
constexpr int kGround = 8;
constexpr int kPlatforms = 9;
// Seconds per hand-driven Tick. At speed 15 one tick carries the ball 0.3 units forward.
constexpr float kDt = 0.02f;

// Builds the level through the JSON reader, so the tests use records cut the same way as those of
// a loaded song. Each note gets a group of its own, ids cycle through 0 to 3, and all are must-hit
// notes.
LumboLevelData LevelOf(const std::vector<std::pair<float, float>>& notes) {  // (time, length)
    std::string groups;
    int id = 0;
    for (const auto& [time, length] : notes)
        groups += std::string(groups.empty() ? "" : ", ") + "[{\"note_id\": " + std::to_string(id++ % 4) +
                  ", \"start_time\": " + std::to_string(time) + ", \"length\": " + std::to_string(length) +
                  ", \"mustHitSection\": true}]";
    return LumboLevelData::FromText("hop", R"({"bpm": 120, "track_1": [{"notes": [)" + groups + "]}]}");
}

// One report from the ball, landing or miss. The defaulted equality lets two whole runs be
// compared as vectors, with exact floats.
struct Event {
    int serial;
    bool landed;
    float distance;
    bool perfect;
    LumboSing sing;
    bool operator==(const Event&) const = default;
};

// A level: the note cursor, platform objects with box colliders on their
// layer, and a record of what the ball reported.
class Level : public LumboTrackHost, public LumboBallHost {
public:
    explicit Level(LumboLevelData data) : data_(std::move(data)) {}

    // Taking a note marks it, so the next call moves on to the following one. GetNextNoteTemp
    // looks at the same note without using it up.
    LumboNoteRecord* GetNextNote(bool isMustHit) override {
        LumboNoteRecord* r = Find(isMustHit);
        if (r) r->isTaken = true;
        return r;
    }
    LumboNoteRecord* GetNextNoteTemp(bool isMustHit) override { return Find(isMustHit); }
    // There is no audio here, so the song clock is worked out from how far the ball has gone:
    // depth 30 at speed 15 is 2 seconds.
    float CurrentSongTime() const override { return BallDepth() / BallSpeed(); }
    // The generator may ask before the ball exists. The fallback of 15 matches the speed Build
    // sets later and keeps the division in CurrentSongTime away from zero.
    float BallSpeed() const override { return ball ? ball->SpeedMoving : 15; }
    float BallDepth() const override { return ball ? ball->transform().localPosition().z : 0; }

    bool IsPaused() const override { return paused; }
    bool IsPlaying() const override { return playing; }
    void OnLanded(const LumboLanding& l) override {
        events.push_back({l.platform->serial, true, l.distance, l.perfect, l.sing});
    }
    // A miss has no distance, so it is stored as 0. Tests must look at landed before they read
    // anything into distance.
    void OnFellThrough(const LumboPlatform& missed) override {
        events.push_back({missed.serial, false, 0, false, LumboSing::None});
    }
    void OnRevived(const LumboPlatform& platform, float songTime) override {
        revivedOn = platform.serial;
        revivedAt = songTime;
    }

    // Lays the platforms as boxes whose top is at y 0, 1.8 wide and deep.
    void Build(std::mt19937& random) {
        // The order matters. The generator's callbacks are set before Init, so a platform laid
        // there gets its box, and the ball has its part, host and generator before Reset places it
        // on the track.
        generator = std::make_unique<LevelGenerator>(*this, &random);
        generator->onLaid = [this](const LumboPlatform& p) {
            engine::Object* o = engine::Object::Create("Platform" + std::to_string(p.serial));
            o->layer = platformLayer;
            // The box is 1 high and centred at -0.5, so it fills y from -1 to 0 and the ball's
            // rest height of 0 is its upper face.
            o->transform().SetLocalPosition({p.position.x, -0.5f, p.position.z});
            o->AddComponent<engine::BoxCollider>()->size = {1.8f, 1, 1.8f};
            platforms[p.serial] = o;
        };
        // A retired platform is switched off but stays in the map, so its serial can still be
        // looked up.
        generator->onRetired = [this](const LumboPlatform& p) { platforms[p.serial]->SetActive(false); };
        engine::Object* root = engine::Object::Create("Ball");
        // The ball is two objects: the root carries the depth along the track, while the child
        // holds the sideways place, the hop and the rigidbody.
        engine::Object* part = engine::Object::Create("Jumping", root);
        part->AddComponent<engine::Rigidbody>();
        ball = root->AddComponent<Player>();
        ball->jumpingPart = part;
        ball->host = this;
        ball->generator = generator.get();
        // The ball's mask is always kPlatforms, whatever platformLayer says. That lets a test lay
        // platforms the ball can't find.
        ball->platformLayer = engine::Physics::LayerBit(kPlatforms);
        ball->groundLayer = engine::Physics::LayerBit(kGround);
        ball->SpeedMoving = 15;
        ball->sensitivity = 2.7f;
        generator->Init();
        ball->Reset();
    }

    // Steps until the ball has reported n platforms; offset(x of the platform ahead)
    // says where it steers.
    template <class Steer>
    void RunTo(size_t n, Steer offset, int maxSteps = 20000) {
        // The step limit, 400 seconds of play by default, keeps a ball that reports nothing from
        // hanging the test. The loop can therefore end short of n, so callers check events.size()
        // afterwards.
        for (int i = 0; i < maxSteps && events.size() < n; ++i) {
            // Steering is written straight into sideOffset before each tick, past the drag and key
            // paths. Until the ball has picked a platform ahead there is nothing to aim at.
            if (ball->HasToPlatform()) ball->sideOffset = offset(ball->toPlatform().position.x);
            ball->Tick(kDt);
        }
    }

    // Not owned: the object belongs to the world, so this pointer is dead after World::Clear.
    Player* ball = nullptr;
    std::unique_ptr<LevelGenerator> generator;
    std::map<int, engine::Object*> platforms;
    std::vector<Event> events;
    // Has to be set before Build, since each platform copies it when it is laid.
    int platformLayer = kPlatforms;
    bool paused = false;
    bool playing = true;
    // Stays -1 until OnRevived is called, which is how a test sees that no seek took place.
    int revivedOn = -1;
    float revivedAt = -1;

private:
    // Returns the first untaken record of the asked kind in list order, or null once they run out.
    // The pointer leads into data_, so it is good only while this Level lives and its list keeps
    // its size.
    LumboNoteRecord* Find(bool isMustHit) {
        for (LumboNoteRecord& r : data_.recordList)
            if (r.isMustHit == isMustHit && !r.isTaken) return &r;
        return nullptr;
    }
    LumboLevelData data_;
};

class PlayerTest : public testing_support::EngineTest {
protected:
    // A constant seed gives each test the same track on every run.
    std::mt19937 random_{7};
};

}  // namespace

// The peak is 5 x distance x 0.1, held to 4, and the height follows half a sine wave over the hop.
// For distance 6 the peak is 3, and a quarter of the way gives 3 x sin(45°), about 2.12. A hop of
// no length stays flat.
TEST(PlayerCurves, HopRisesToItsCappedPeakAndLandsFlat) {
    struct Case {
        float progress, distance, height;
    };
    const Case cases[] = {
        {0, 10, 0},   {0.5f, 10, 4},  // 5 x 10 x 0.1 = 5, capped at the highest hop
        {1, 10, 0},   {0.5f, 6, 3},   {0.25f, 6, 3 * std::sqrt(0.5f)},
        {0.75f, 6, 3 * std::sqrt(0.5f)},  // the arc is symmetric
        {0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << " distance " << c.distance);
        EXPECT_NEAR(Player::HopHeight(c.progress, c.distance, 5), c.height, 1e-5f);
    }
}

TEST(PlayerCurves, SquashThinsAndStretchesWithSpeedWithinItsBounds) {
    struct Case {
        float speed, base, multiplier;
        Vec3 scale;
    };
    const Case cases[] = {
        {0, 1, 1, {1, 1, 1}},          {0.1f, 1, 1, {0.9f, 0.9f, 1.1f}},
        {5, 1, 1, {0.4f, 0.4f, 3}},    // both ends clamp
        {0.2f, 1.5f, 2, {1.1f, 1.1f, 1.9f}}, {0, 2.5f, 1, {2, 2, 2.5f}},  // a big rest size is capped wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " base " << c.base);
        const Vec3 s = Player::SquashScale(c.speed, c.base, c.multiplier);
        EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(s.z, c.scale.z, 1e-5f);
    }
}

// The expected values fit (15 + first) x second x third: (15 + 5) x 2 x 1.6 = 64.
TEST(PlayerCurves, SpeedComesFromTheSongAndTheBoost) {
    EXPECT_FLOAT_EQ(Player::SpeedFor(0, 1, 1), 15);
    EXPECT_FLOAT_EQ(Player::SpeedFor(0, 1, 2), 30);
    EXPECT_FLOAT_EQ(Player::SpeedFor(5, 2, 1.6f), 64);
}

// A note cut into many records must sound once: its first record starts the long note, its last
// ends it, and those between say nothing. Two records are too few for that, so both count as plain
// notes.
TEST(PlayerCurves, SingingFollowsTheRecordsOfEachNote) {
    // A short note, one of 0.4 s (cut in two but still short) and one of 1 s (five records).
    LumboLevelData level = LevelOf({{1, 0.39f}, {2, 0.4f}, {3, 1.0f}});
    const auto& r = level.recordList;
    // Has to be an assert: the loop below indexes the eight expected values by record, and a
    // longer list would read past them.
    ASSERT_EQ(r.size(), 1u + 2u + 5u);
    const LumboSing expected[] = {LumboSing::Sing,          LumboSing::Sing, LumboSing::Sing,
                                  LumboSing::SingLongStart, LumboSing::None, LumboSing::None,
                                  LumboSing::None,          LumboSing::SingLongEnd};
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Player::SingFor(&r[i]), expected[i]);
    }
    EXPECT_EQ(Player::SingFor(nullptr), LumboSing::None);  // a platform without a note
}

TEST_F(PlayerTest, ADragSteersFromWhereItBeganScaledAndClamped) {
    Level level(LevelOf({{1, 0}, {2, 0}}));
    level.Build(random_);
    Player& b = *level.ball;
    b.PressAt(1);
    b.DragTo(2);  // one unit right: 2.7 units of steering
    b.Tick(kDt);
    // A tick covers 0.4 of the way to the target, so the first one goes 1.08 of 2.7. The 60 ticks
    // that follow leave a remainder far below the tolerance.
    EXPECT_NEAR(b.sideOffset, 0.4f * 2.7f, 1e-5f);
    for (int i = 0; i < 60; ++i) b.Tick(kDt);
    EXPECT_NEAR(b.sideOffset, 2.7f, 1e-4f);

    // Nine units right of the press asks for 24.3, and the offset stops at 5. Going to -10 asks
    // for -29.7 and stops at -5.
    b.DragTo(10);
    for (int i = 0; i < 60; ++i) b.Tick(kDt);
    EXPECT_FLOAT_EQ(b.sideOffset, 5);
    b.DragTo(-10);
    for (int i = 0; i < 60; ++i) b.Tick(kDt);
    EXPECT_FLOAT_EQ(b.sideOffset, -5);

    // A new press pulls back toward the middle until the finger moves.
    b.PressAt(3);
    b.Tick(kDt);
    EXPECT_NEAR(b.sideOffset, -3, 1e-5f);
    b.Release();
    // With the drag ended, the new finger place is ignored and the offset stays where it was,
    // without easing to the middle.
    b.DragTo(7);  // no drag any more
    b.Tick(kDt);
    EXPECT_NEAR(b.sideOffset, -3, 1e-5f);

    // Sensitivity scales the drag.
    b.sensitivity = 1;
    b.sideOffset = 0;
    b.PressAt(0);
    b.DragTo(2);
    for (int i = 0; i < 60; ++i) b.Tick(kDt);
    EXPECT_NEAR(b.sideOffset, 2, 1e-4f);
}

// Keys move the offset at a steady rate, unlike the easing of a drag, and meet the same limit of
// 5. The ball was never started, so key steering depends on the host playing, not on the ball
// moving.
TEST_F(PlayerTest, KeysSteerAtASpeedScaledBySensitivityOnlyWhilePlaying) {
    Level level(LevelOf({{1, 0}, {2, 0}}));
    level.Build(random_);
    Player& b = *level.ball;
    b.SetSteerAxis(1);
    b.Tick(kDt);
    EXPECT_NEAR(b.sideOffset, Player::kKeySteerSpeed * 2.7f * kDt, 1e-5f);
    for (int i = 0; i < 200; ++i) b.Tick(kDt);
    EXPECT_FLOAT_EQ(b.sideOffset, 5);
    b.SetSteerAxis(-3);  // clamped to full left
    EXPECT_FLOAT_EQ(b.steerAxis(), -1);
    b.Tick(kDt);
    EXPECT_NEAR(b.sideOffset, 5 - Player::kKeySteerSpeed * 2.7f * kDt, 1e-5f);

    level.playing = false;
    const float held = b.sideOffset;
    b.Tick(kDt);
    EXPECT_FLOAT_EQ(b.sideOffset, held);
    // The axis is still -1 and play is on again, so only the zero sensitivity can hold the ball
    // still here.
    b.sensitivity = 0;
    level.playing = true;
    b.Tick(kDt);
    EXPECT_FLOAT_EQ(b.sideOffset, held);
}

// Each check follows a Step, because a simulated key reaches the axis only when a frame runs. D
// with Left gives 0, so letters and arrows count together and opposite sides cancel.
TEST_F(PlayerTest, TheKeyboardGivesTheSteeringAxis) {
    using engine::SimulatedInput;
    Step();
    EXPECT_EQ(LumboKeySteerAxis(), 0);
    SimulatedInput::KeyDown(SDLK_d);
    Step();
    EXPECT_EQ(LumboKeySteerAxis(), 1);
    SimulatedInput::KeyDown(SDLK_LEFT);
    Step();
    EXPECT_EQ(LumboKeySteerAxis(), 0);  // both: still
    SimulatedInput::KeyUp(SDLK_d);
    Step();
    EXPECT_EQ(LumboKeySteerAxis(), -1);
    // All four events fall in one frame. A goes down and up again within it, and only Right is
    // still held when the axis is read.
    SimulatedInput::KeyUp(SDLK_LEFT);
    SimulatedInput::KeyDown(SDLK_a);
    SimulatedInput::KeyDown(SDLK_RIGHT);
    SimulatedInput::KeyUp(SDLK_a);
    Step();
    EXPECT_EQ(LumboKeySteerAxis(), 1);
}

TEST_F(PlayerTest, AFingerOnTheGroundSteersAndLettingGoOffTheGroundStillEndsTheDrag) {
    engine::Object* cam = engine::Object::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 6, -8});
    // Pitched 30 degrees down with a 60 degree view, the camera's top edge looks almost level. A
    // ray there passes over the ground, which ends at z 90.
    cam->transform().SetLocalEulerAngles({30, 0, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;
    engine::Object* ground = engine::Object::Create("Ground");
    ground->layer = kGround;
    ground->transform().SetLocalPosition({0, -0.5f, 40});
    ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 100};

    Level level(LevelOf({{1, 0}, {2, 0}}));
    level.Build(random_);
    Player& b = *level.ball;  // standing still: steering alone
    // Turns a point on the ground into the screen place that shows it, so the finger's ray should
    // come back to the same x.
    auto screen = [&](Vec3 world) { return camera->WorldToScreenPoint(world).xy(); };
    using engine::SimulatedInput;
    SimulatedInput::TouchDown(1, screen({-1, 0, 10}));
    Step();
    EXPECT_TRUE(b.isDragging);
    // The press is stored in world units, not pixels. The move from x -1 to 0 is then one unit and
    // steers 2.7.
    EXPECT_NEAR(b.pressX, -1, 1e-3f);
    SimulatedInput::TouchMove(1, screen({0, 0, 10}));
    Step(60);
    EXPECT_NEAR(b.sideOffset, 2.7f, 1e-3f);
    // Let go where the ray finds no ground (the sky).
    SimulatedInput::TouchMove(1, {screen({0, 0, 10}).x, 1});
    // One frame passes with the finger held over the sky before it lifts, so the drag has to
    // outlast a ray that hits nothing and still end on release.
    Step();
    SimulatedInput::TouchUp(1, {screen({0, 0, 10}).x, 1});
    Step();
    EXPECT_FALSE(b.isDragging);
    const float held = b.sideOffset;
    SimulatedInput::TouchDown(1, screen({3, 0, 10}));
    Step();
    EXPECT_NEAR(b.pressX, 3, 1e-3f);  // a new drag from its own start
    Step(5);
    EXPECT_LT(std::fabs(b.sideOffset), std::fabs(held));  // pulled toward the middle
}

// The box reaches 0.9 from its centre, yet 1.3 lands and 1.5 doesn't, so the ball's own reach adds
// between 0.4 and 0.6. In the last case the ball is dead centre and falls only because its mask
// leaves out that layer.
TEST_F(PlayerTest, ABallOnTheLaneLandsAndOneOffItFallsThrough) {
    struct Case {
        const char* what;
        float offset;  // from the platform ahead
        int layer;     // the platforms' layer
        bool landed;
        bool perfect;
    };
    const Case cases[] = {
        {"on the platform", 0, kPlatforms, true, true},
        {"on its edge", 1.3f, kPlatforms, true, false},
        {"just beside it", 1.5f, kPlatforms, false, false},
        {"off the lane", 4, kPlatforms, false, false},
        {"on a layer the ball does not test", 0, kGround, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Platforms from the case before would still have colliders at the same depths and could
        // catch a ball meant to fall.
        engine::World::Clear();
        Level level(LevelOf({{1, 0}, {1.6f, 0}, {2.5f, 0}, {3.2f, 1.0f}}));
        level.platformLayer = c.layer;
        level.Build(random_);
        level.ball->StartMoving();
        // Beside the platform on the side of the middle, within the steering range.
        level.RunTo(4, [&](float x) { return x > 0 ? x - c.offset : x + c.offset; });
        ASSERT_EQ(level.events.size(), 4u);
        for (size_t i = 0; i < level.events.size(); ++i) {
            const Event& e = level.events[i];
            SCOPED_TRACE(i);
            // Serials start at 1 here because platform 0 is the one the ball stands on at the
            // start.
            EXPECT_EQ(e.serial, static_cast<int>(i) + 1);  // each platform in turn, hit or missed
            EXPECT_EQ(e.landed, c.landed);
            EXPECT_EQ(e.perfect, c.perfect);
            if (c.landed) {
                EXPECT_EQ(e.perfect, e.distance < LumboConstants::PERFECT_DISTANCE);
            }
        }
        if (c.landed) {
            // The fourth note lasts 1 second, so its first record opens a long note.
            EXPECT_EQ(level.events[3].sing, LumboSing::SingLongStart);
        }
    }
}

TEST_F(PlayerTest, PlatformsWithoutANoteAfterTheLastOneAreLandedOnQuietly) {
    Level level(LevelOf({{1, 0}}));
    level.Build(random_);
    level.ball->StartMoving();
    // The platforms after the last note lie far apart, so the step limit is raised to 4000 seconds
    // of play.
    level.RunTo(3, [](float x) { return x; }, 200000);
    ASSERT_EQ(level.events.size(), 3u);
    for (const Event& e : level.events) EXPECT_TRUE(e.landed);
    EXPECT_EQ(level.events[0].sing, LumboSing::Sing);
    EXPECT_EQ(level.events[1].sing, LumboSing::None);  // 30 s on, no note
    EXPECT_EQ(level.events[2].sing, LumboSing::None);
}

TEST_F(PlayerTest, ResetAndRevivalPutTheBallBackOnItsPlatformStill) {
    Level level(LevelOf({{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    level.Build(random_);
    Player& b = *level.ball;
    engine::Object* part = b.jumpingPart;
    auto* body = part->GetComponent<engine::Rigidbody>();
    // Kept as a copy, so the check doesn't depend on what the generator does with its own list
    // later.
    const LumboPlatform first = level.generator->GetSpecificPlatform(0);
    EXPECT_FLOAT_EQ(b.transform().localPosition().z, first.position.z);
    EXPECT_TRUE(body->isKinematic());

    // Before the first hop there is no platform to go back to: nothing moves, no seek.
    b.StartMoving();
    b.Revive();
    EXPECT_FALSE(b.isMoving);
    EXPECT_EQ(level.revivedOn, -1);

    b.StartMoving();
    level.RunTo(2, [](float x) { return x; });
    const LumboPlatform last = b.fromPlatform();  // the platform landed on last
    ASSERT_EQ(last.serial, 2);
    // These 0.4 seconds put the ball partway into the one-second hop toward platform 3. Revival
    // then has to undo real depth, height and sideways movement.
    for (int i = 0; i < 20; ++i) b.Tick(kDt);
    b.sideOffset = 3;
    b.Revive();
    EXPECT_FALSE(b.isMoving);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(b.transform().localPosition().z, last.position.z);
    EXPECT_FLOAT_EQ(b.sideOffset, last.position.x);
    EXPECT_EQ(part->transform().localPosition(), (Vec3{last.position.x, 0, 0}));
    EXPECT_EQ(part->transform().localScale(), Vec3::One() * b.baseSize);
    EXPECT_EQ(b.velocity, Vec3{});
    EXPECT_EQ(level.revivedOn, 2);
    // The music goes where the track put the platform: its note plus the lead.
    EXPECT_FLOAT_EQ(level.revivedAt, last.timePlay + LumboConstants::PLATFORM_LEAD_TIME);

    // Moving on again, the first step squashes by its own motion, not by the way back.
    const Vec3 start = part->transform().position();
    b.StartMoving();
    b.Tick(kDt);
    const float moved = (part->transform().position() - start).Length();
    // The velocity is the distance covered in one step, not per second. If revival kept the older
    // position, this first step would count the jump back as speed and stretch the ball wrongly.
    EXPECT_NEAR(b.velocity.Length(), moved, 1e-5f);
    EXPECT_NEAR(part->transform().localScale().z, Player::SquashScale(moved, 1, 1).z, 1e-5f);
    // And the next landing is the platform after it.
    level.events.clear();
    level.RunTo(1, [](float x) { return x; });
    ASSERT_EQ(level.events.size(), 1u);
    EXPECT_EQ(level.events[0].serial, 3);

    b.baseSize = 1.2f;
    // Reset goes further than Revive: it forgets both platforms and returns to the start of the
    // track, and it takes the rest scale from the changed baseSize.
    b.Reset();
    EXPECT_FALSE(b.HasFromPlatform());
    EXPECT_FALSE(b.HasToPlatform());
    EXPECT_FLOAT_EQ(b.transform().localPosition().z, level.generator->GetSpecificPlatform(0).position.z);
    EXPECT_EQ(part->transform().localScale(), Vec3::One() * 1.2f);
}

TEST_F(PlayerTest, StoppingSendsTheBallFlyingForwardUnderGravity) {
    Level level(LevelOf({{1, 0}, {2, 0}}));
    level.Build(random_);
    Player& b = *level.ball;
    auto* body = b.jumpingPart->GetComponent<engine::Rigidbody>();
    // Stopping has an effect only on a moving ball. Otherwise a second call would hand a resting
    // ball to gravity.
    b.StopMoving();  // not moving: nothing happens
    EXPECT_TRUE(body->isKinematic());

    b.StartMoving();
    for (int i = 0; i < 2; ++i) b.Tick(kDt);  // picks its platforms, running straight ahead
    b.StopMoving();
    EXPECT_FALSE(b.isMoving);
    EXPECT_FALSE(body->isKinematic());
    // The body takes over at the forward running speed, in units per second, so the flight goes on
    // without a jolt.
    EXPECT_NEAR(body->velocity().z, 15, 1e-3f);
    const Vec3 before = b.jumpingPart->transform().position();
    const float z = b.transform().localPosition().z;
    // Physics is stepped by hand, exactly ten times, so the flight covers 15 x 0.2 = 3 units. The
    // Tick afterwards proves that a stopped ball no longer advances its root.
    for (int i = 0; i < 10; ++i) engine::Physics::Step(kDt);
    b.Tick(kDt);
    EXPECT_FLOAT_EQ(b.transform().localPosition().z, z);  // the ball itself stays
    const Vec3 after = b.jumpingPart->transform().position();
    EXPECT_NEAR(after.z - before.z, 15 * 10 * kDt, 1e-3f);
    EXPECT_LT(after.y, before.y);
}

TEST_F(PlayerTest, TheSamePathAtAnyFrameRateAndNothingWhilePaused) {
    // Scripted keys by fixed step, through the real loop, at 60 and at 30 frames a second.
    struct Script : engine::Component {
        Player* ball = nullptr;
        std::vector<Vec3> path;
        void FixedUpdate() override {
            // The number of recorded points doubles as the step counter, so the keys change on the
            // same physics step at both frame rates: right for steps 20 to 44, left for 80 to 129.
            const int n = static_cast<int>(path.size());
            ball->SetSteerAxis(n >= 20 && n < 45 ? 1.0f : (n >= 80 && n < 130 ? -1.0f : 0.0f));
            path.push_back(ball->jumpingPart->transform().position());
        }
    };
    std::vector<std::unique_ptr<Level>> levels;  // outlive their balls
    auto run = [&](int fps) {
        engine::World::Clear();
        engine::Time::SetTargetFrameRate(fps);
        // Both runs seed alike. With different tracks the paths couldn't match, whatever the frame
        // rate.
        std::mt19937 random(11);
        auto level = std::make_unique<Level>(LevelOf({{0.5f, 0}, {1.1f, 0}, {1.5f, 0.6f}, {2.4f, 0}, {3, 0}}));
        auto* script = engine::Object::Create("Script")->AddComponent<Script>();
        level->Build(random);
        script->ball = level->ball;
        level->ball->StartMoving();
        while (script->path.size() < 200) Step();
        script->path.resize(200);
        // The path is copied out here because the script belongs to the world, and the next run
        // clears it.
        auto result = std::make_pair(script->path, level->events);
        levels.push_back(std::move(level));
        return result;
    };
    const auto at60 = run(60);
    const auto at30 = run(30);
    // The frame rate is a global setting, so it is put back for the code that follows.
    engine::Time::SetTargetFrameRate(60);
    // Compared exactly, with no tolerance: equal steps with equal input must give the same floats.
    // The two checks below keep the match from passing on runs where nothing happened.
    EXPECT_EQ(at60.first, at30.first);
    EXPECT_EQ(at60.second, at30.second);
    EXPECT_FALSE(at60.second.empty());
    EXPECT_NE(at60.first[60].x, at60.first[10].x);  // the keys did steer

    Level level(LevelOf({{1, 0}, {2, 0}}));
    level.Build(random_);
    level.ball->StartMoving();
    level.ball->SetSteerAxis(1);
    // The ball is moving and steered fully right, so pause alone has to stop both the run and the
    // steering.
    level.paused = true;
    const Vec3 at = level.ball->transform().localPosition();
    for (int i = 0; i < 10; ++i) level.ball->Tick(kDt);
    EXPECT_EQ(level.ball->transform().localPosition(), at);
    EXPECT_FLOAT_EQ(level.ball->sideOffset, 0);
}
