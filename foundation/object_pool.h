#pragma once
// Scene objects kept for reuse in two lists: the ones handed out and the
// free ones. The pool makes no copies itself: when Get finds nothing free the
// caller makes one and tracks it. Objects that died with their scene stay in
// the lists as empty handles and are skipped.
#include <deque>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

class ObjectPool {
public:
    // Kept with the pool for its users; the pool itself never copies it.
    engine::Handle<engine::Object> objectTemplate;

    // The first free object that still exists, shown and moved to the handed-out
    // list; none when the free list runs empty.
    engine::Object* Get();
    // A copy the caller just made, counted as handed out.
    void Track(engine::Object* object);
    // Back to the free list; shown or hidden as it is. An object already free
    // stays there once (with a warning).
    void Return(engine::Object* object);
    void ReturnAndSetActive(engine::Object* object, bool active);
    // Hides every handed-out object and frees them all, in order.
    void ReturnAll();
    // Destroys every object of both lists now and empties them.
    void DestroyAll();

    size_t freeCount() const { return freeObjects_.size(); }
    size_t usedCount() const { return usedObjects_.size(); }
    // The handed-out objects, oldest first (entries may have died with their scene).
    const std::vector<engine::Handle<engine::Object>>& usedObjects() const { return usedObjects_; }

private:
    std::deque<engine::Handle<engine::Object>> freeObjects_;
    std::vector<engine::Handle<engine::Object>> usedObjects_;
};
