/*
 * Moves object handles between a queue of free objects and a list of handed-out ones. Get takes
 * from the front of the queue and the returning methods add to its back, so the object free the
 * longest is reused first. When Get gives null, the caller makes a copy and passes it to Track.
 */
#include "foundation/object_pool.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"

engine::Object* ObjectPool::Get() {
    while (!freeObjects_.empty()) {
        engine::Object* object = freeObjects_.front().get();
        freeObjects_.pop_front();
        // An object already being destroyed can still be reached through its handle, so both cases
        // are checked; the entry is gone from the queue either way.
        if (!object || object->IsDestroying()) continue;
        usedObjects_.emplace_back(object);
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void ObjectPool::Track(engine::Object* object) {
    if (object) usedObjects_.emplace_back(object);
}

void ObjectPool::Return(engine::Object* object) {
    if (!object) return;
    auto it = std::find_if(usedObjects_.begin(), usedObjects_.end(), [&](const auto& h) { return h.get() == object; });
    if (it != usedObjects_.end()) {
        usedObjects_.erase(it);
    } else if (std::any_of(freeObjects_.begin(), freeObjects_.end(), [&](const auto& h) { return h.get() == object; })) {
        // Returned twice (a ReturnAll, then its own end): a second free entry
        // would hand one object to two users.
        engine::Log::Warning("ObjectPool: " + object->ToString() + " is already free");
        return;
    }
    // Reached by a handed-out object and also by one the pool has never seen, which joins the free
    // list here.
    freeObjects_.emplace_back(object);
}

// The active state is set even when the object turns out to be free already.
void ObjectPool::ReturnAndSetActive(engine::Object* object, bool active) {
    if (!object) return;
    object->SetActive(active);
    Return(object);
}

void ObjectPool::ReturnAll() {
    for (auto& handle : usedObjects_) {
        if (engine::Object* object = handle.get()) {
            object->SetActive(false);
            // Only living objects move over; empty handles vanish with the clear below.
            freeObjects_.push_back(handle);
        }
    }
    usedObjects_.clear();
}

void ObjectPool::DestroyAll() {
    for (auto& handle : freeObjects_)
        if (engine::Object* object = handle.get()) engine::World::DestroyImmediate(object);
    for (auto& handle : usedObjects_)
        if (engine::Object* object = handle.get()) engine::World::DestroyImmediate(object);
    freeObjects_.clear();
    usedObjects_.clear();
}
