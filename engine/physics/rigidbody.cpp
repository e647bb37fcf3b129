/*
 * Lists a body with Physics while it is enabled, which is what makes Step move it. Bodies draw
 * serials from a counter of their own, apart from the colliders'.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace engine {

namespace {
uint64_t NextSerial() {
    static uint64_t next = 0;
    return next++;
}
}  // namespace

Rigidbody::Rigidbody() : serial_(NextSerial()) {}

// listed_ is not copied: the copy is unknown to Physics until its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable<Rigidbody>(other),
      useGravity(other.useGravity),
      kinematic_(other.kinematic_),
      velocity_(other.velocity_),
      serial_(NextSerial()) {}

Rigidbody::~Rigidbody() { OnDisable(); }

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) velocity_ = {};
}

void Rigidbody::OnEnable() {
    if (listed_) return;
    Physics::List(this);
    listed_ = true;
}

void Rigidbody::OnDisable() {
    if (!listed_) return;
    Physics::Unlist(this);
    listed_ = false;
}

}  // namespace engine
