#pragma once
// Queries against the colliders of the world, and the fixed step that moves
// simulated bodies and reports triggers. The loop runs Step once per fixed
// step, after components' FixedUpdate and before tasks waiting on NextFixedStep;
// what it does depends on the fixed step only, so a run whose code moves
// things at the fixed step too gives the same positions and events whatever
// the machine or the frame rate.
//
// Touching counts: shapes whose surfaces just meet overlap, in sphere queries
// and in triggers alike.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct RaycastHit {
    Vec3 point;
    float distance = 0;
    Collider* collider = nullptr;
};

// Whether queries see trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // World units per second squared; simulated bodies that use gravity fall by it.
    static Vec3 gravity();
    static void SetGravity(Vec3 g);

    // The nearest collider on a layer of the mask that the ray enters within
    // maxDistance. A collider the ray starts inside is not hit. Equal distances
    // go to the collider made first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders on a layer of the mask that the sphere overlaps or touches, in order of making.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // One fixed step: simulated bodies move, then triggers report what entered
    // and left since the last step (leaves first). A pair counts while one of its
    // colliders is a trigger and one has a body (not the same one). A pair ends
    // when its colliders part or one is disabled or deactivated; one that is
    // destroyed ends its pairs without a word.
    static void Step(float dt);

    // Drops the trigger pairs and restores gravity (shutdown and tests).
    static void Reset();

    // The shape tests, also for tests of their own.
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
    // Distance along a unit direction where the ray enters the shape; false when
    // it misses or starts inside.
    static bool RayEnters(const WorldShape& s, const Ray& unitRay, float& distance);

private:
    friend class Collider;
    friend class Rigidbody;
    // Enabled colliders and bodies on active objects, kept in order of making.
    static void List(Collider* c);
    static void Unlist(Collider* c);
    static void List(Rigidbody* b);
    static void Unlist(Rigidbody* b);
};

}  // namespace engine
