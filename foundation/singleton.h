#pragma once
// Base of the long-lived services of which one must exist for the whole run:
// Instance finds the one in the loaded scenes or makes it, keeps it across
// scene loads, and says in the log which of the two it did.
//
// Only application quit shuts a type down: once the app is quitting, the
// registered one is still handed out (quit handlers may save through it) but
// none is found or made after it has gone. A destroyed duplicate, or a scene
// copy that goes with its scene, just leaves the type to be found or made
// afresh by the next Instance.
//
// Main thread only, so there is no lock.
#include <string>

#include "engine/app/application.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

template <class T>
class Singleton : public engine::Component {
public:
    // The one T; absent once it is gone while the application is quitting.
    static T* Instance();

    // Creation step: registers this component. A subclass that overrides Awake
    // without calling this is registered by the search in Instance instead.
    void Awake() override { instance = static_cast<T*>(this); }
    // Destruction step: the registration goes with the registered one.
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

protected:
    // Called on a T that Instance has just made.
    virtual void OnInstanceCreated() {}

private:
    static inline engine::Handle<T> instance;
};

template <class T>
T* Singleton<T>::Instance() {
    if (instance) return instance.get();
    const std::string typeName = engine::TypeNameOf<T>();
    if (engine::Application::isShuttingDown()) {
        engine::Log::Warning("[Singleton] Instance '" + typeName +
                             "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }

    T* found = engine::World::FindObjectOfType<T>();
    instance = found;
    if (engine::World::FindObjectsOfType<T>().size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
        return instance.get();
    }
    if (!found) {
        engine::Object* holder = engine::Object::Create("(singleton) " + typeName);
        T* made = holder->AddComponent<T>();
        instance = made;
        static_cast<Singleton<T>*>(made)->OnInstanceCreated();
        holder->DontDestroyOnLoad();
        engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                          holder->ToString() + "' was created with DontDestroyOnLoad.");
        return made;
    }
    engine::Log::Info("[Singleton] Using instance already created: " + found->object()->name());
    found->object()->DontDestroyOnLoad();
    return found;
}
