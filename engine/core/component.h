#pragma once
// Behaviour attached to an object. Lifecycle, in this order for each component:
//   Awake       once, when its object is first active in the hierarchy
//               (after the whole scene or clone has been built)
//   OnEnable    each time it becomes enabled and active
//   Start       once, before its first Update
//   FixedUpdate every fixed step (0.02 s of scaled time), just before the
//               physics step (engine/physics: bodies move, triggers report)
//   Update      every frame, components in creation order
//   LateUpdate  every frame, after every Update and the task pass
//   OnDisable   each time it stops being enabled and active
//   OnDestroy   once, in the destroy pass at the end of the frame
// Tasks started on a component stop when its object is deactivated or the
// component is destroyed.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

class Task;
struct TaskHandle;

// Readable name of a type ("engine::SpriteRenderer", "GameController"), as log lines show it.
std::string TypeNameOf(const std::type_info& type);
template <class T>
std::string TypeNameOf() {
    return TypeNameOf(typeid(T));
}

class Component;
void AdjustTaskCount(Component* host, int delta);

// Maps originals to their copies during Instantiate, so a component can
// point its references at the copied tree.
class CloneMap {
public:
    void Add(const Instance* original, Instance* copy) { map_[original] = copy; }
    // The copy of original when it was part of the cloned tree, else original itself.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Handle<T> Map(const Handle<T>& original) const {
        return Handle<T>(Map(original.get()));
    }

private:
    std::unordered_map<const Instance*, Instance*> map_;
};

class Component : public Instance {
public:
    Component() = default;
    Component(const Component& other) : Instance(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object* object() const { return object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const { return object_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

    // Stable name of the concrete class ("engine::SpriteRenderer", "GameController").
    std::string TypeName() const;

    // Starts a task hosted by this component; it runs at once until its first wait.
    TaskHandle StartTask(Task task);
    void StopTask(const TaskHandle& handle);
    void StopAllTasks();

    // Copy for Instantiate; components that return nullptr are left out of clones.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on each copy once the whole tree is cloned.
    virtual void OnCloned(const CloneMap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable sent without its OnDisable yet
    bool destroying_ = false;
    bool batched_ = false;       // waiting for its awake batch to close
    uint32_t order_ = 0;         // index in World::components()
    int taskCount_ = 0;
    friend class Scheduler;
    friend void AdjustTaskCount(Component* host, int delta);
};

// Makes a component copyable by Instantiate through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
