/*
 * Keeps the beat's listeners in the order they were added and calls them with the tempo. Entries
 * whose owner is gone count as dead at once in Contains and count, but are erased at the next
 * Invoke.
 */
#include "music/beat_tick_event.h"

#include <algorithm>
#include <utility>

int BeatTickEvent::Add(Listener fn, const engine::Instance* owner) {
    if (!fn) return 0;
    Entry e;
    e.id = ++lastId_;
    e.fn = std::move(fn);
    // An empty handle alone could not tell a listener without an owner from one whose owner was
    // destroyed.
    e.owned = owner != nullptr;
    e.owner = engine::Handle<engine::Instance>(const_cast<engine::Instance*>(owner));
    entries_.push_back(std::move(e));
    return lastId_;
}

void BeatTickEvent::Add(IBeatTickListener* listener) {
    if (!listener || Contains(listener)) return;
    // A listener that is not an engine instance gives null here and stays until it is removed.
    const auto* owner = dynamic_cast<const engine::Instance*>(listener);
    const int id = Add([listener](int bpm) { listener->Tick(bpm); }, owner);
    // Relies on the Add above having just put its entry last.
    entries_.back().listener = listener;
    (void)id;
}

void BeatTickEvent::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void BeatTickEvent::Remove(IBeatTickListener* listener) {
    std::erase_if(entries_, [listener](const Entry& e) { return listener && e.listener == listener; });
}

void BeatTickEvent::RemoveAll(const engine::Instance* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return owner && e.owned && e.owner.get() == owner; });
}

bool BeatTickEvent::Contains(const IBeatTickListener* listener) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [listener](const Entry& e) { return e.listener == listener && e.Alive(); });
}

int BeatTickEvent::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Alive(); }));
}

void BeatTickEvent::Invoke(int bpm) {
    std::erase_if(entries_, [](const Entry& e) { return !e.Alive(); });
    // Listeners may change entries_ while they run, which would break a loop over it; ids are
    // looked up afresh for each call.
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || !it->Alive()) continue;
        Listener fn = it->fn;  // the listener may remove itself while it runs
        fn(bpm);
    }
}
