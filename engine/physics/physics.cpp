/*
 * Moves bodies, answers ray and sphere queries and reports trigger changes, working from one
 * shared state held in P(). Colliders and bodies come and go through List and Unlist and stay
 * sorted by serial, which gives queries and events a stable order. Step moves the bodies first,
 * then finds the overlapping pairs anew and compares them with those of the last step; Report and
 * Deliver pass the differences to the handlers. Queries work shapes out from the current
 * transforms, so they also see moves made between steps.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

namespace {

constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

// Pairs are compared by serial, not by address, because a new collider may get the address of a
// destroyed one. The handles tell Report whether both colliders are still alive.
struct Pair {
    uint64_t a = 0, b = 0;  // serials, a < b
    Handle<Collider> ca, cb;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
};

struct PhysicsState {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Pair> pairs;  // overlapping at the last step, sorted
    Vec3 gravity = kDefaultGravity;
};

PhysicsState& P() {
    static PhysicsState p;
    return p;
}

// A component enabled again goes back to its place by serial, not to the end, so switching it off
// and on does not change the order of results.
template <class T>
void InsertBySerial(std::vector<T*>& list, T* item) {
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->serial() < y->serial(); });
    list.insert(at, item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

bool Seen(const Collider* c, uint32_t mask, QueryTriggers triggers) {
    if (!(Physics::LayerBit(c->layer()) & mask)) return false;
    return !(c->isTrigger && triggers == QueryTriggers::Ignore);
}

// The point of a box nearest to p (p itself when inside).
Vec3 ClosestOnBox(const WorldShape& box, Vec3 p) {
    const Vec3 d = p - box.center;
    const float ext[3] = {box.halfExtent.x, box.halfExtent.y, box.halfExtent.z};
    Vec3 q = box.center;
    // Clamps the offset along each box axis on its own: with extent 1, an offset of 3 gives 1 and
    // an offset of 0.5 stays 0.5.
    for (int i = 0; i < 3; ++i) q += box.axis[i] * std::clamp(d.Dot(box.axis[i]), -ext[i], ext[i]);
    return q;
}

bool SphereTouchesBox(const WorldShape& box, Vec3 c, float r) {
    const Vec3 off = c - ClosestOnBox(box, c);
    return off.Dot(off) <= r * r;
}

// Half the length of the box's shadow on the axis. It grows with the axis's own length, so callers
// may pass one that is not unit length.
float BoxReach(const WorldShape& box, Vec3 axis) {
    return box.halfExtent.x * std::fabs(box.axis[0].Dot(axis)) + box.halfExtent.y * std::fabs(box.axis[1].Dot(axis)) +
           box.halfExtent.z * std::fabs(box.axis[2].Dot(axis));
}

// Separating axes: the faces of both boxes and the crossings of their edges.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const Vec3 t = b.center - a.center;
    // Strictly greater, so boxes that just touch are not separated. Both sides scale with the axis
    // length, which is why the edge crossings below need no normalising.
    auto separated = [&](Vec3 axis) { return std::fabs(t.Dot(axis)) > BoxReach(a, axis) + BoxReach(b, axis); };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axis[i]) || separated(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vec3 axis = a.axis[i].Cross(b.axis[j]);
            // Nearly parallel edges give a cross product close to zero, on which rounding would
            // decide; such an axis is skipped and the face axes settle the matter.
            if (axis.Dot(axis) > 1e-6f && separated(axis)) return false;
        }
    return true;
}

void Deliver(Object* obj, Collider& other, bool enter) {
    if (!obj || !obj->activeInHierarchy()) return;
    // Handlers may add, remove or destroy components, so the list is taken first and held by
    // handles. Each is checked again just before its call, as an earlier handler may have
    // destroyed or disabled it, or destroyed the other collider.
    std::vector<Handle<Component>> handlers;
    for (auto& c : obj->components())
        if (dynamic_cast<ITriggerHandler*>(c.get())) handlers.emplace_back(c.get());
    Handle<Collider> otherAlive(&other);
    for (auto& h : handlers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled() || !otherAlive) continue;
        auto* t = dynamic_cast<ITriggerHandler*>(c);
        if (enter)
            t->OnTriggerEnter(other);
        else
            t->OnTriggerExit(other);
    }
}

// Tells both sides: the colliders' objects and their bodies' objects where those differ.
void Report(const Pair& p, bool enter) {
    Collider* a = p.ca.get();
    Collider* b = p.cb.get();
    // A destroyed collider has an empty handle, so its pair ends here unreported. A disabled one
    // is still alive and passes.
    if (!a || !b) return;
    Rigidbody* ba = a->attachedRigidbody();
    Rigidbody* bb = b->attachedRigidbody();
    // Left null when the body sits on the collider's own object, so that object is not told twice.
    // The receivers are all found before the first delivery, since handlers may change the
    // hierarchy.
    Handle<Object> bodyA(ba && ba->object() != a->object() ? ba->object() : nullptr);
    Handle<Object> bodyB(bb && bb->object() != b->object() ? bb->object() : nullptr);
    Handle<Object> objA(a->object()), objB(b->object());
    Deliver(objA.get(), *b, enter);
    if (p.cb) Deliver(bodyA.get(), *b, enter);
    if (p.ca && p.cb) Deliver(objB.get(), *a, enter);
    if (p.ca && p.cb) Deliver(bodyB.get(), *a, enter);
}

std::vector<Pair> CurrentPairs() {
    auto& cols = P().colliders;
    std::vector<Pair> out;
    if (std::none_of(cols.begin(), cols.end(), [](const Collider* c) { return c->isTrigger; })) return out;
    // Shapes only for colliders that can be in a pair: most of a track has no body and meets no trigger that has one.
    std::vector<WorldShape> shapes(cols.size());
    // Shapes are filled in on first use. The vector has its full size from the start, so the
    // references shape(i) and shape(j) stay valid side by side.
    std::vector<char> shaped(cols.size(), 0);
    auto shape = [&](size_t i) -> const WorldShape& {
        if (!shaped[i]) {
            shapes[i] = cols[i]->worldShape();
            shaped[i] = 1;
        }
        return shapes[i];
    };
    std::vector<Rigidbody*> bodies;
    bodies.reserve(cols.size());
    // Looked up once per collider, because attachedRigidbody climbs the parents and the loops
    // below would repeat that for many pairs.
    for (Collider* c : cols) bodies.push_back(c->attachedRigidbody());
    for (size_t i = 0; i < cols.size(); ++i) {
        if (!cols[i]->isTrigger) continue;
        for (size_t j = 0; j < cols.size(); ++j) {
            if (j == i) continue;
            // Two triggers: the pair is met once, from the one made first.
            if (cols[j]->isTrigger && j < i) continue;
            if (!bodies[i] && !bodies[j]) continue;
            if (bodies[i] == bodies[j]) continue;  // parts of one body
            if (!Physics::Overlaps(shape(i), shape(j))) continue;
            Pair p;
            const bool iFirst = cols[i]->serial() < cols[j]->serial();
            p.a = iFirst ? cols[i]->serial() : cols[j]->serial();
            p.b = iFirst ? cols[j]->serial() : cols[i]->serial();
            p.ca = iFirst ? cols[i] : cols[j];
            p.cb = iFirst ? cols[j] : cols[i];
            out.push_back(std::move(p));
        }
    }
    // The set differences in Step need both lists sorted by this same operator.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

void Physics::List(Collider* c) { InsertBySerial(P().colliders, c); }
void Physics::Unlist(Collider* c) { Remove(P().colliders, c); }
void Physics::List(Rigidbody* b) { InsertBySerial(P().bodies, b); }
void Physics::Unlist(Rigidbody* b) { Remove(P().bodies, b); }

Vec3 Physics::gravity() { return P().gravity; }
void Physics::SetGravity(Vec3 g) { P().gravity = g; }

bool Physics::Overlaps(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        const Vec3 d = a.center - b.center;
        const float r = a.radius + b.radius;
        // Compares squares, which saves the root; equality counts as touching.
        return d.Dot(d) <= r * r;
    }
    if (a.kind == K::Box && b.kind == K::Box) return BoxesOverlap(a, b);
    const WorldShape& box = a.kind == K::Box ? a : b;
    const WorldShape& sphere = a.kind == K::Box ? b : a;
    return SphereTouchesBox(box, sphere.center, sphere.radius);
}

bool Physics::RayEnters(const WorldShape& s, const Ray& ray, float& distance) {
    if (s.kind == WorldShape::Kind::Sphere) {
        // Solves for the distance t with a unit direction, so the quadratic's leading factor is 1.
        // Radius 1 at the origin and a ray from z = -3 along +z give c = 8, b = -3, disc = 1 and t
        // = 3 - 1 = 2.
        const Vec3 m = ray.origin - s.center;
        const float c = m.Dot(m) - s.radius * s.radius;
        if (c < 0) return false;  // starts inside
        const float b = m.Dot(ray.direction);
        const float disc = b * b - c;
        if (disc < 0) return false;
        const float t = -b - std::sqrt(disc);
        if (t < 0) return false;  // behind
        distance = t;
        return true;
    }
    // Slabs along the box's own axes.
    const Vec3 rel = ray.origin - s.center;
    const float ext[3] = {s.halfExtent.x, s.halfExtent.y, s.halfExtent.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float o = rel.Dot(s.axis[i]);
        const float d = ray.direction.Dot(s.axis[i]);
        if (std::fabs(d) < 1e-9f) {
            if (std::fabs(o) > ext[i]) return false;  // parallel and outside this slab
            continue;
        }
        // Distances to the two faces of this slab. With extent 1, o = 3 and d = -1 they come out
        // as 4 and 2, so they are swapped to put the entry first.
        float t1 = (-ext[i] - o) / d;
        float t2 = (ext[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        // The ray is inside the box only where the stretches of all slabs overlap; once the latest
        // entry lies past the earliest exit, there is no such place.
        if (enter > exit) return false;
    }
    // Starting inside (or on the way out) is no hit.
    if (enter < 0) return false;
    distance = enter;
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
    const Vec3 dir = ray.direction.Normalized();
    // A direction that normalises to zero points nowhere. When the cast returns false, hit keeps
    // what it held before.
    if (dir == Vec3{} || maxDistance < 0) return false;
    const Ray unit{ray.origin, dir};
    Collider* best = nullptr;
    float bestDistance = 0;
    for (Collider* c : P().colliders) {
        if (!Seen(c, layerMask, triggers)) continue;
        float t = 0;
        if (!RayEnters(c->worldShape(), unit, t) || t > maxDistance) continue;
        // Strictly less: the list runs in order of making, so on equal distances the earlier
        // collider stays.
        if (!best || t < bestDistance) {
            best = c;
            bestDistance = t;
        }
    }
    if (!best) return false;
    hit.collider = best;
    hit.distance = bestDistance;
    hit.point = unit.GetPoint(bestDistance);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    WorldShape probe;
    probe.kind = WorldShape::Kind::Sphere;
    probe.center = center;
    probe.radius = std::fabs(radius);
    for (Collider* c : P().colliders)
        if (Seen(c, layerMask, triggers) && Overlaps(c->worldShape(), probe)) out.push_back(c);
    return out;
}

void Physics::Step(float dt) {
    auto& st = P();
    const Vec3 g = st.gravity;
    for (Rigidbody* b : st.bodies) {
        if (b->kinematic_) continue;
        // Velocity changes before position: from rest, with gravity -9.81 and dt 0.1, it becomes
        // -0.981 and the body drops 0.0981 in this same step.
        if (b->useGravity) b->velocity_ += g * dt;
        Transform& t = b->transform();
        t.SetPosition(t.position() + b->velocity_ * dt);
    }

    std::vector<Pair> now = CurrentPairs();
    std::vector<Pair> before = std::move(st.pairs);
    // Stored before the reports, which run from local lists, so handlers may enable or disable
    // colliders without upsetting the loops below. What they change shows up in the next step.
    st.pairs = now;
    std::vector<Pair> left, entered;
    // With before {1-2, 1-3} and now {1-3, 2-4}, left is {1-2} and entered is {2-4}; 1-3 goes on
    // and is not reported.
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(left));
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(entered));
    for (const Pair& p : left) Report(p, false);
    for (const Pair& p : entered) Report(p, true);
}

// Forgets the pairs without reporting them. Colliders and bodies stay listed, so pairs that still
// overlap are reported as entered at the next Step.
void Physics::Reset() {
    P().pairs.clear();
    P().gravity = kDefaultGravity;
}

}  // namespace engine
