#pragma once
// The quiet find-or-create service: Instance is never absent, keeps the one
// it hands out across scene loads, and a second T removes its own component
// when it is created, so the first one keeps working.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

template <class T>
class SimpleSingleton : public engine::Component {
public:
    static T* Instance() {
        if (instance) return instance.get();
        instance = engine::World::FindObjectOfType<T>();
        if (!instance) {
            engine::Object* holder = engine::Object::Create(engine::TypeNameOf<T>());
            T* made = holder->AddComponent<T>();
            // Its creation step may already have registered it.
            if (!instance) instance = made;
        }
        instance->object()->DontDestroyOnLoad();
        return instance.get();
    }

    // True when this is the one; otherwise this component (not its object) goes.
    bool EnsureSingleInstance() {
        if (Instance() == this) return true;
        engine::World::Destroy(this);
        return false;
    }

    // Creation step; subclasses that extend it call this first.
    void Awake() override { EnsureSingleInstance(); }

private:
    static inline engine::Handle<T> instance;
};
