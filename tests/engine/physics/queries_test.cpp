// Ray casts and sphere overlaps against colliders on layers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// These are layer numbers, not masks: a query takes them only after Physics::LayerBit has turned
// them into a bit.
constexpr int kGround = 8;
constexpr int kWall = 9;

class QueriesTest : public PhysicsTest {};

// Keeps the order and any duplicates of the query's result, so comparing with a list of names also
// checks in which order the colliders came back.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->name());
    return out;
}

}  // namespace

TEST_F(QueriesTest, RayTakesTheNearestColliderOnTheMaskWithinReach) {
    // Looking down +z: a trigger at 2, a wall at 5 (layer 9), the ground box face at 10 (layer 8).
    auto* trigger = Box("Trigger", {0, 0, 2.5f}, {4, 4, 1}, kWall);
    trigger->isTrigger = true;
    Box("Wall", {0, 0, 5.5f}, {4, 4, 1}, kWall);
    // The near face lies half the depth before the centre: 11 - 2 / 2 = 10.
    Box("Ground", {0, 0, 11}, {4, 4, 2}, kGround);
    struct Case {
        const char* what;
        uint32_t mask;
        float reach;
        QueryTriggers triggers;
        const char* hit;  // null: no hit
        float distance;
    };
    // The last two rows pin the reach limit: 9.5 stops short of the face at 10, while a reach of
    // exactly 10 still hits, so the limit is inclusive.
    const Case cases[] = {
        {"everything", Physics::kAllLayers, 100, QueryTriggers::Collide, "Trigger", 2},
        {"triggers ignored", Physics::kAllLayers, 100, QueryTriggers::Ignore, "Wall", 5},
        {"ground layer only", Physics::LayerBit(kGround), 100, QueryTriggers::Collide, "Ground", 10},
        {"a layer with nothing on it", Physics::LayerBit(3), 100, QueryTriggers::Collide, nullptr, 0},
        {"ground beyond reach", Physics::LayerBit(kGround), 9.5f, QueryTriggers::Collide, nullptr, 0},
        {"ground just in reach", Physics::LayerBit(kGround), 10, QueryTriggers::Collide, "Ground", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // An unnormalised direction: distances still come in world units.
        const bool got = Physics::Raycast({{1, 1, 0}, {0, 0, 3}}, hit, c.reach, c.mask, c.triggers);
        // An assert leaves the test on a mismatch, so the lines below never read hit.collider
        // after an unexpected miss.
        ASSERT_EQ(got, c.hit != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_FLOAT_EQ(hit.distance, c.distance);
        // The ray starts at z = 0 and runs along z, so the hit's z equals its distance. Were
        // distance counted in lengths of the given direction, which is 3 long, the ground at 10
        // would come back as 3.33.
        EXPECT_FLOAT_EQ(hit.point.z, c.distance);
        EXPECT_FLOAT_EQ(hit.point.x, 1);
        EXPECT_FLOAT_EQ(hit.point.y, 1);
    }
}

TEST_F(QueriesTest, RayMissesWhatItStartsInsideLiesBehindOrPassesBeside) {
    // The box spans -1 to 1 on each axis and the ball 9 to 11 along x, so a ray between them has 8
    // units of free space.
    Box("Box", {0, 0, 0}, {2, 2, 2}, kGround);
    Sphere("Ball", {10, 0, 0}, 1, kGround);
    struct Case {
        const char* what;
        Ray ray;
        const char* hit;
        float distance;
    };
    // A collider the ray starts inside is passed over: from the box's centre the first hit is the
    // ball's surface at 10 - 1 = 9. Touching counts as a hit: a ray running in the plane x = 1
    // meets the box at z = -1, 4 from its start, and one at y = 1 touches the ball at x = 10, 5
    // from its start. Moving either out by 0.01 makes it miss. A zero direction gives no hit
    // rather than a division by zero showing up in the distance.
    const Case cases[] = {
        {"from inside the box", {{0, 0, 0}, {1, 0, 0}}, "Ball", 9},
        {"from inside the ball", {{10, 0, 0}, {-1, 0, 0}}, "Box", 9},
        {"box behind", {{0, 0, 5}, {0, 0, 1}}, nullptr, 0},
        {"beside the box, parallel to a face", {{1.01f, 0, -5}, {0, 0, 1}}, nullptr, 0},
        {"along the box's face", {{1, 0, -5}, {0, 0, 1}}, "Box", 4},
        {"grazing the ball's top", {{5, 1, 0}, {1, 0, 0}}, "Ball", 5},
        {"over the ball", {{5, 1.01f, 0}, {1, 0, 0}}, nullptr, 0},
        {"no direction", {{0, 0, -5}, {0, 0, 0}}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool got = Physics::Raycast(c.ray, hit, 100);
        ASSERT_EQ(got, c.hit != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST_F(QueriesTest, CollidersFollowTheirObjectsWorldTransform) {
    // A unit box under a parent scaled 4 along x and turned 90 degrees about y: 4 deep along z.
    Object* parent = Object::Create("Parent");
    parent->transform().SetLocalPosition({0, 0, 20});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({4, 1, 1});
    auto* box = Box("Turned", {0, 0, 0}, {1, 1, 1}, kGround);
    // With false the box keeps its local values instead of its world place, so it jumps from the
    // origin to the parent's position at z = 20.
    box->object()->SetParent(parent, false);
    box->center = {0.25f, 0, 0};  // one unit further along the parent's turned, scaled x (world -z)
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 100));
    // The centre offset is scaled to 0.25 * 4 = 1 towards the ray, and half the scaled depth is 4
    // / 2 = 2, which leaves 17.
    EXPECT_NEAR(hit.distance, 20 - 1 - 2, 1e-4f);

    // A sphere takes its largest scale axis.
    auto* ball = Sphere("Ball", {0, 10, 0}, 0.5f, kWall);
    ball->object()->transform().SetLocalScale({1, 3, 2});
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 1, 0}}, hit, 100, Physics::LayerBit(kWall)));
    // The largest axis is 3, so the radius becomes 0.5 * 3 = 1.5 and the surface facing the ray is
    // at y = 8.5.
    EXPECT_NEAR(hit.distance, 10 - 1.5f, 1e-4f);

    // Moving the parent moves the box at once, with no step between.
    parent->transform().SetLocalPosition({0, 0, 30});
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 100, Physics::LayerBit(kGround)));
    EXPECT_NEAR(hit.distance, 27, 1e-4f);
}

TEST_F(QueriesTest, OnlyEnabledCollidersOnActiveObjectsAnswer) {
    auto* box = Box("Box", {0, 0, 5}, {2, 2, 2}, kGround);
    RaycastHit hit;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100));
    // The object's active state and the collider's enabled flag are switched off one at a time,
    // with the other on, so each is shown to silence the collider by itself. No frame is run
    // between a change and the query after it.
    box->object()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1).empty());
    box->object()->SetActive(true);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray, hit, 100));
    // The pointer box is dead after this call; only the ray and hit may be used below.
    World::DestroyImmediate(box->object());
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100));
}

TEST_F(QueriesTest, SphereOverlapCountsTouchingAtTheRadius) {
    // A platform 2 wide, 1 high: its top face at y = 0.5. A ball of radius 0.5 at x = 3.
    Box("Platform", {0, 0, 0}, {2, 1, 2}, kGround);
    Sphere("Ball", {3, 0, 0}, 0.5f, kGround);
    struct Case {
        const char* what;
        Vec3 center;
        float radius;
        std::vector<std::string> touching;
    };
    // The corner rows measure to the platform's edge at x = 1, y = 0.5. From (1.3, 0.9) the
    // offsets are 0.3 and 0.4, a distance of exactly 0.5, which touches; from (1.4, 0.9) they are
    // 0.4 and 0.4, about 0.566, which does not. Unlike a ray's start, a sphere wholly inside a box
    // does count as touching it.
    const Case cases[] = {
        {"resting on the top face", {0, 1, 0}, 0.5f, {"Platform"}},
        {"a hair above the top face", {0, 1.001f, 0}, 0.5f, {}},
        {"sunk into the platform", {0, 0.8f, 0}, 0.5f, {"Platform"}},
        {"off the edge, touching its corner line", {1.3f, 0.9f, 0}, 0.5f, {"Platform"}},
        {"off the edge, clear of it", {1.4f, 0.9f, 0}, 0.5f, {}},
        {"inside the platform, smaller than it", {0, 0, 0}, 0.1f, {"Platform"}},
        {"between the two, touching both", {2, 0, 0}, 1, {"Platform", "Ball"}},
        {"touching the ball only", {4, 0, 0}, 0.5f, {"Ball"}},
        {"short of the ball", {4.001f, 0, 0}, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row touching both expects the platform first, the order in which the two were made.
        EXPECT_EQ(Names(Physics::OverlapSphere(c.center, c.radius, Physics::LayerBit(kGround))), c.touching);
    }
}

TEST_F(QueriesTest, SphereOverlapKeepsToTheMaskAndTheTriggerChoice) {
    Box("Platform", {0, 0, 0}, {2, 1, 2}, kGround);
    // Its top is at -0.2 + 0.5 = 0.3. The query sphere below reaches down to 0.9 - 0.7 = 0.2, so
    // it meets this box as well as the platform and the sensor, and only the mask or trigger
    // choice can drop one.
    Box("Backing", {0, -0.2f, 0}, {4.5f, 1, 1}, kWall);
    auto* sensor = Sphere("Sensor", {0, 1, 0}, 0.2f, kGround);
    sensor->isTrigger = true;
    const Vec3 at{0, 0.9f, 0};
    const float r = 0.7f;
    EXPECT_EQ(Names(Physics::OverlapSphere(at, r)), (std::vector<std::string>{"Platform", "Backing", "Sensor"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(at, r, Physics::LayerBit(kWall))), (std::vector<std::string>{"Backing"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(at, r, Physics::LayerBit(kGround), QueryTriggers::Ignore)),
              (std::vector<std::string>{"Platform"}));
    // An empty mask means no layers, not a default of all layers.
    EXPECT_TRUE(Physics::OverlapSphere(at, r, 0).empty());
    // Layers outside 0..31 have no bit, so no mask reaches them.
    EXPECT_EQ(Physics::LayerBit(32), 0u);
    EXPECT_EQ(Physics::LayerBit(-1), 0u);
}

TEST_F(QueriesTest, TurnedBoxesOverlapOnlyWhereTheyReallyMeet) {
    // Each call leaves another cube in the world, often where an earlier one stands. That does not
    // disturb the checks, because Overlaps compares just the two shapes it is handed.
    auto cube = [](Vec3 at, Vec3 euler) {
        Object* o = Object::Create("Cube");
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalEulerAngles(euler);
        return o->AddComponent<BoxCollider>()->worldShape();
    };
    // Unit cubes 1.15 apart: square to each other they are clear; one turned 45 degrees
    // reaches 0.707 towards the other and they meet. Faces just meeting count.
    EXPECT_FALSE(Physics::Overlaps(cube({0, 0, 0}, {}), cube({1.15f, 0, 0}, {})));
    // Half the turned cube's diagonal plus half the other's edge is 0.707 + 0.5 = 1.207, more than
    // the 1.15 between them.
    EXPECT_TRUE(Physics::Overlaps(cube({0, 0, 0}, {0, 45, 0}), cube({1.15f, 0, 0}, {})));
    EXPECT_TRUE(Physics::Overlaps(cube({0, 0, 0}, {}), cube({1, 0, 0}, {})));
    // A ridge along x under a ridge along z: they touch at 1.414 apart, while every face
    // of either cube would let them overlap up to 1.9. Only the crossed edges part them.
    EXPECT_FALSE(Physics::Overlaps(cube({0, 0, 0}, {45, 0, 0}), cube({0, 1.6f, 0}, {0, 0, 45})));
    // Along y, the direction square to both ridges, each cube reaches 0.707. The sum of 1.414 is
    // less than 1.6 above, so that pair is apart, but more than 1.35 here, so this pair meets.
    EXPECT_TRUE(Physics::Overlaps(cube({0, 0, 0}, {45, 0, 0}), cube({0, 1.35f, 0}, {0, 0, 45})));
}

TEST_F(QueriesTest, AFingerOnTheScreenPicksTheGroundUnderItThroughAPerspectiveCamera) {
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 6, -8});
    cam->transform().SetLocalEulerAngles({30, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;
    // The top face is at y = -0.5 + 0.5 = 0, the height of every target below, so casting back
    // through a target's screen point must return the target itself.
    Box("Ground", {0, -0.5f, 40}, {40, 1, 100}, kGround);
    Box("Platform", {2, 0.25f, 4}, {2, 0.5f, 2}, kWall);
    for (Vec3 target : {Vec3{3, 0, 10}, Vec3{-2, 0, 2}, Vec3{0, 0, 30}}) {
        SCOPED_TRACE(target.x);
        const Vec3 screen = camera->WorldToScreenPoint(target);
        RaycastHit hit;
        // Taking xy drops the depth, so the position along the ray is recovered only by hitting
        // the ground.
        ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(screen.xy()), hit, 100, Physics::LayerBit(kGround)));
        EXPECT_NEAR(hit.point.x, target.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, 0, 1e-3f);
        EXPECT_NEAR(hit.point.z, target.z, 1e-3f);
    }
    // Without the mask the platform in front takes the ray.
    RaycastHit hit;
    // The target is just behind the platform, whose back face is at z = 5. The line down from the
    // camera enters the platform's top, y = 0.5, at about z = 4.1, before it can reach the ground
    // at 5.2.
    const Ray behind = camera->ScreenPointToRay(camera->WorldToScreenPoint({2, 0, 5.2f}).xy());
    ASSERT_TRUE(Physics::Raycast(behind, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Platform");
    ASSERT_TRUE(Physics::Raycast(behind, hit, 100, Physics::LayerBit(kGround)));
    EXPECT_NEAR(hit.point.z, 5.2f, 1e-3f);
    // The ground is out of reach from this far; the ray starts on the near plane.
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({0, 0, 30}).xy());
    // Off the view axis the near plane is a little farther away than nearClipPlane. This ray runs
    // about 21 degrees from the axis, which makes it 1 / cos 21 = 1.07 times as far, and the
    // tolerance has to cover that.
    EXPECT_NEAR((ray.origin - cam->transform().position()).Length(), camera->nearClipPlane, 0.05f);
    // The ground point is about 38.5 from the camera, the length of (0, -6, 38), well past the
    // reach of 20.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 20, Physics::LayerBit(kGround)));
}

TEST_F(QueriesTest, AnOrthographicCameraCastsStraightAhead) {
    Object* cam = Object::Create("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    // The orthographic flag is not set here, so the test depends on it being on by default.
    auto* camera = cam->AddComponent<Camera>();
    Box("Card", {1, 2, 0}, {1, 1, 1}, kGround);
    const Vec3 screen = camera->WorldToScreenPoint({1.2f, 2.1f, 0});
    const Ray ray = camera->ScreenPointToRay(screen.xy());
    // The point is off the screen's centre, yet the direction is exactly forward: the rays are
    // parallel and only their origins differ.
    EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100));
    EXPECT_NEAR(hit.point.x, 1.2f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 2.1f, 1e-4f);
    // The card's near face is at z = -0.5, so 9.5 holds only if the ray starts level with the
    // camera at z = -10.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(QueriesTest, ClonedTemplatesKeepTheirShapesAndAnswerOnTheirOwn) {
    auto* tmpl = Box("Tile", {0, 0, 0}, {2, 0.5f, 3}, kGround);
    tmpl->center = {0, 0.25f, 0};
    tmpl->isTrigger = true;
    auto* body = tmpl->object()->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->useGravity = false;
    Object* copy = World::Instantiate(tmpl->object());
    // Only the copy moves; at 10 units apart neither tile can be reached by the sphere meant for
    // the other.
    copy->transform().SetLocalPosition({10, 0, 0});
    auto* box = copy->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, tmpl->size);
    EXPECT_EQ(box->center, tmpl->center);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->layer(), kGround);
    auto* copyBody = copy->GetComponent<Rigidbody>();
    ASSERT_NE(copyBody, nullptr);
    EXPECT_TRUE(copyBody->isKinematic());
    EXPECT_FALSE(copyBody->useGravity);
    // The copied collider must find the body on its own object, not the template's.
    EXPECT_EQ(box->attachedRigidbody(), copyBody);
    // The serial is not copied with the other values: the copy gets a later one.
    EXPECT_GT(box->serial(), tmpl->serial());
    // The centre offset puts the tile's top at 0.25 + 0.25 = 0.5, just touched by a sphere at y =
    // 1 with radius 0.5. Had the copy lost its offset, the top would be at 0.25 and nothing would
    // answer. Both tiles are triggers, so this also needs the default trigger choice to include
    // them.
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 1, 0}, 0.5f)), (std::vector<std::string>{"Tile(Clone)"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 1, 0}, 0.5f)), (std::vector<std::string>{"Tile"}));
}
