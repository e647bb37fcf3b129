/*
 * Keeps colliders listed with Physics while they are enabled, and turns a local box or sphere into
 * a WorldShape. The shape is worked out from the object's current matrix at each call, so it needs
 * no update when the object moves.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

uint64_t NextSerial() {
    static uint64_t next = 0;
    return next++;
}

Vec3 Column(const Mat4& m, int col) { return {m.m[col * 4], m.m[col * 4 + 1], m.m[col * 4 + 2]}; }

}  // namespace

Collider::Collider() : serial_(NextSerial()) {}

// The copy takes a new serial and starts unlisted, so it joins Physics through its own OnEnable.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center), serial_(NextSerial()) {}

// Physics holds plain pointers, so a collider that is still listed must be taken out here.
Collider::~Collider() { OnDisable(); }

void Collider::OnEnable() {
    if (listed_) return;
    Physics::List(this);
    listed_ = true;
}

void Collider::OnDisable() {
    if (!listed_) return;
    Physics::Unlist(this);
    listed_ = false;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Object* o = object(); o; o = o->parent())
        if (Rigidbody* b = o->GetComponent<Rigidbody>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

WorldShape BoxCollider::worldShape() const {
    const Mat4 m = transform().LocalToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = m.MultiplyPoint(center);
    const float half[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    float* extent[3] = {&s.halfExtent.x, &s.halfExtent.y, &s.halfExtent.z};
    // A matrix column's length is the scale along that axis: size 2 under scale 3 gives half 1 and
    // extent 3.
    for (int i = 0; i < 3; ++i) {
        const Vec3 col = Column(m, i);
        s.axis[i] = col.Normalized();
        *extent[i] = half[i] * col.Length();
    }
    return s;
}

WorldShape SphereCollider::worldShape() const {
    const Mat4 m = transform().LocalToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = m.MultiplyPoint(center);
    const float scale = std::max({Column(m, 0).Length(), Column(m, 1).Length(), Column(m, 2).Length()});
    s.radius = std::fabs(radius) * scale;
    return s;
}

}  // namespace engine
