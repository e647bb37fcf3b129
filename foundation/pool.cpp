/*
 * Hands out copies of a template from a queue and takes them back at its end. Awake fills the
 * queue to the starting amount, and GetItem grows it by one when no living item is left. Items in
 * use are not tracked, so they come back only through ReturnItem.
 */
#include "foundation/pool.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

void Pool::Awake() {
    if (startAmount < 1) return;
    const size_t wanted = static_cast<size_t>(startAmount);
    while (idleItems.size() < wanted) {
        const size_t before = idleItems.size();
        Grow(1);
        // Without a template Grow adds nothing, and the loop would otherwise never end.
        if (idleItems.size() == before) return;  // nothing to copy
    }
}

engine::Object* Pool::GetItem() {
    // An idle item can die with a parent it was moved under; it is skipped.
    while (!idleItems.empty() && !idleItems.front()) idleItems.pop_front();
    if (idleItems.empty()) Grow(1);
    if (idleItems.empty()) return nullptr;
    engine::Object* item = idleItems.front().get();
    idleItems.pop_front();
    item->SetActive(true);
    return item;
}

void Pool::ReturnItem(engine::Object* item, bool active) {
    if (!item) return;
    Rename(item);
    item->SetActive(active);
    Requeue(item);
}

void Pool::ReturnItem(engine::Object* item) {
    if (!item) return;
    Rename(item);
    Requeue(item);
}

// Undoes any name the item was given while in use.
void Pool::Rename(engine::Object* item) const {
    if (itemTemplate) item->SetName(itemTemplate->name());
}

void Pool::Requeue(engine::Object* item) {
    // A trigger set but not yet consumed would otherwise fire when the item is reused. The
    // parameter is looked up first because not every animator need have it.
    if (auto* animator = item->GetComponent<engine::Animator>(); animator && animator->HasParameter(kPerfectTrigger))
        animator->ResetTrigger(kPerfectTrigger);
    idleItems.emplace_back(item);
}

void Pool::Grow(int count) {
    if (!itemTemplate) {
        engine::Log::Error("Pool '" + name() + "' has no item template to copy");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Object* copy = engine::World::Instantiate(itemTemplate.get(), object());
        // Copies wait hidden in the queue; GetItem shows them.
        copy->SetActive(false);
        idleItems.emplace_back(copy);
    }
}
