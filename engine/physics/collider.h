#pragma once
// Shapes that ray casts, sphere overlaps and triggers see. A collider sits on
// its object's layer (Object::layer, bit n of a mask) and follows the object's
// world transform: position, rotation and scale (boxes scale per axis, spheres
// by their largest axis). Only enabled colliders on active objects count.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Rigidbody;

// A shape as it stands in the world this moment.
struct WorldShape {
    enum class Kind : uint8_t { Box, Sphere } kind = Kind::Box;
    Vec3 center;
    Vec3 axis[3];     // box: unit axes
    Vec3 halfExtent;  // box: half size along each axis
    float radius = 0;  // sphere
};

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports who enters and leaves it instead of being solid.
    bool isTrigger = false;
    // Local offset of the shape's centre from the object.
    Vec3 center;

    int layer() const { return object()->layer; }
    // The enabled body on this object or the nearest ancestor that has one, else null.
    Rigidbody* attachedRigidbody() const;
    // Order of making, for a stable order of query results and events.
    uint64_t serial() const { return serial_; }

    virtual WorldShape worldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t serial_;
    bool listed_ = false;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    // Full size along the local axes, before the object's scale.
    Vec3 size = Vec3::One();
    WorldShape worldShape() const override;
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;
    WorldShape worldShape() const override;
};

// Components that hear about triggers: the ones on either collider's object and,
// when it stands elsewhere, on the object of the collider's body.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace engine
