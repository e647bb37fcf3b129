/*
 * Builds box and sphere colliders for tests, each on a new object of its own. Both builders go
 * through one private helper that names, places and layers the object, then hand back the
 * collider, so a test can still set its trigger flag, centre or body.
 */
#pragma once
// A fresh engine with helpers that put colliders in the world.
#include <string>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_fixture.h"

namespace physics_test {

class PhysicsTest : public testing_support::EngineTest {
protected:
    // Size is the full edge length, not half: 1 deep at z = 5.5 spans 5 to 6.
    static engine::BoxCollider* Box(const std::string& name, engine::Vec3 at, engine::Vec3 size, int layer = 0) {
        engine::Object* o = Place(name, at, layer);
        auto* b = o->AddComponent<engine::BoxCollider>();
        b->size = size;
        return b;
    }
    static engine::SphereCollider* Sphere(const std::string& name, engine::Vec3 at, float radius, int layer = 0) {
        engine::Object* o = Place(name, at, layer);
        auto* s = o->AddComponent<engine::SphereCollider>();
        s->radius = radius;
        return s;
    }

private:
    static engine::Object* Place(const std::string& name, engine::Vec3 at, int layer) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetLocalPosition(at);
        o->layer = layer;
        return o;
    }
};

}  // namespace physics_test
