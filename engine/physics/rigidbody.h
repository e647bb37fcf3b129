#pragma once
// A body that is either kinematic (moved by code through its transform) or
// simulated: each fixed step gravity adds to its velocity, then the velocity
// moves its object (semi-implicit Euler). Bodies do not collide with anything;
// they carry their colliders into triggers and fall freely.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Rigidbody : public Cloneable<Rigidbody> {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool useGravity = true;

    bool isKinematic() const { return kinematic_; }
    // Turning kinematic stops the body: code moves it from here on. Turning
    // simulated keeps the velocity it has, so it may be set before or after.
    void SetKinematic(bool kinematic);

    Vec3 velocity() const { return velocity_; }
    void SetVelocity(Vec3 v) { velocity_ = v; }

    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    bool kinematic_ = false;
    Vec3 velocity_;
    uint64_t serial_;
    bool listed_ = false;
};

}  // namespace engine
