#pragma once
// Copies of one template kept for reuse, first in first out, so things made
// and dropped many times a second are not built each time. It never limits
// the count: an empty pool makes one more copy.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class Pool : public engine::Component {
public:
    // Idle copies made when the pool comes up.
    int startAmount = 1;
    // What every item is a copy of; set with the scene.
    engine::Handle<engine::Object> itemTemplate;
    // Oldest first.
    std::deque<engine::Handle<engine::Object>> idleItems;

    // Prewarms startAmount copies (items already queued count).
    void Awake() override;

    // The oldest idle item, made active; a new copy when none is idle.
    // Absent (after an error line) only when there is no template to copy.
    engine::Object* GetItem();
    // Back to the queue under the template's name, active or not as asked, with
    // the "Perfect" trigger of its animator cleared.
    void ReturnItem(engine::Object* item, bool active);
    // The same, leaving its active state as it is.
    void ReturnItem(engine::Object* item);

    static constexpr const char* kPerfectTrigger = "Perfect";

private:
    void Grow(int count);
    void Rename(engine::Object* item) const;
    void Requeue(engine::Object* item);
};
