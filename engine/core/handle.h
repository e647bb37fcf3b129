#pragma once
// Generation-checked references to objects and components. A handle to
// something that has been destroyed reads as absent, so game code can keep
// references across frames and test them the way it tests for null.
#include <cstdint>
#include <cstddef>
#include <vector>

namespace engine {

// Base of everything a Handle can point at.
class Instance {
public:
    Instance() = default;
    Instance(const Instance&) {}  // a copy is a new identity
    Instance& operator=(const Instance&) { return *this; }
    virtual ~Instance();

    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }
    // True from registration until the destroy pass frees it.
    bool IsAlive() const { return slot_ != kNoSlot; }

    static constexpr uint32_t kNoSlot = UINT32_MAX;

private:
    friend struct Registry;
    uint32_t slot_ = kNoSlot;
    uint32_t generation_ = 0;
};

// The slot table behind every handle.
struct Registry {
    struct Slot {
        Instance* ptr = nullptr;
        uint32_t generation = 1;
    };
    static void Register(Instance* inst);
    static void Unregister(Instance* inst);  // the slot's generation moves on
    static Instance* Lookup(uint32_t index, uint32_t generation) {
        auto& s = slots();
        if (index >= s.size()) return nullptr;
        const Slot& slot = s[index];
        return slot.generation == generation ? slot.ptr : nullptr;
    }
    static size_t LiveCount();
    static std::vector<Slot>& slots();
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {
        if (p && p->Instance::IsAlive()) {  // a component may have an IsAlive of its own
            index_ = p->SlotIndex();
            generation_ = p->SlotGeneration();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    // The target, or nullptr once it has been destroyed.
    T* get() const { return static_cast<T*>(Registry::Lookup(index_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { index_ = Instance::kNoSlot; generation_ = 0; }

private:
    uint32_t index_ = Instance::kNoSlot;
    uint32_t generation_ = 0;
};

}  // namespace engine
