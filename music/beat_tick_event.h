#pragma once
// The listeners of a beat. A listener may name the object or component it
// belongs to; it is dropped once that owner is destroyed, so a character
// replaced on the stage never hears a beat after it is gone. A listener
// added or removed while the beat is being handed out counts from the next
// beat, except that a removed one is never called again.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "music/i_beat_tick_listener.h"

class BeatTickEvent {
public:
    using Listener = std::function<void(int bpm)>;

    // Returns an id for Remove.
    int Add(Listener fn, const engine::Instance* owner = nullptr);
    // A listener component's Tick, owned by the component; added once however often it is asked.
    void Add(IBeatTickListener* listener);
    void Remove(int id);
    void Remove(IBeatTickListener* listener);
    // Every listener that belongs to the owner.
    void RemoveAll(const engine::Instance* owner);
    void Clear() { entries_.clear(); }

    bool Contains(const IBeatTickListener* listener) const;
    // Listeners whose owner (if any) is still there.
    int count() const;

    void Invoke(int bpm);

private:
    struct Entry {
        int id = 0;
        Listener fn;
        engine::Handle<engine::Instance> owner;
        bool owned = false;
        const IBeatTickListener* listener = nullptr;
        bool Alive() const { return !owned || owner; }
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};
