#pragma once
// The live set of objects and components, their update passes, and the
// deferred destroy pass that runs at the end of each frame.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class World {
public:
    // Deferred: the object (with its children) or component goes at the end of the frame.
    static void Destroy(Object* obj);
    static void Destroy(Component* c);
    static void Destroy(Object* obj, float delaySeconds);
    // At once; for scene unloads, shutdown and tests.
    static void DestroyImmediate(Object* obj);
    static void DestroyImmediate(Component* c);

    // Copies an object tree (components that can be cloned, children, placement).
    // The root copy is named original + "(Clone)".
    static Object* Instantiate(const Object* original, Object* parent = nullptr,
                               bool worldPositionStays = false);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Component* c : components())
            if (c && !c->destroying_)
                if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->object()->activeInHierarchy()))
                    return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : components())
            if (c && !c->destroying_)
                if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->object()->activeInHierarchy()))
                    out.push_back(t);
        return out;
    }
    // First root or descendant with this name, active ones only.
    static Object* FindObject(std::string_view name);

    // Passes, run by the loop in this order each frame.
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDestroyPass();
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);
    static void BroadcastApplicationQuit();

    // While a batch is open, Awake and OnEnable of new components wait until it
    // closes, so a scene set-up or a clone is wired before its components wake.
    static void BeginAwakeBatch();
    static void EndAwakeBatch();

    // Scene bookkeeping (SceneManager drives it).
    static int activeSceneId();
    static void SetActiveSceneId(int id);
    // Destroys at once every root that belongs to sceneId and does not survive scene loads.
    static void UnloadScene(int sceneId);

    static const std::vector<Object*>& roots();
    // Components in creation order; destroyed entries are null until the destroy pass.
    static const std::vector<Component*>& components();
    static size_t objectCount();

    // Destroys everything, persistent objects too (shutdown and tests).
    static void Clear();

private:
    friend class Object;
    friend class Component;
    static void AddRoot(Object* o);
    static void RemoveRoot(Object* o);
    static void RegisterComponent(Component* c);
    static void Wake(Component* c);
    static void DeliverEnable(Component* c);
    static void DeliverDisable(Component* c);
    static void DestroyComponentNow(Component* c);
    static void DestroyObjectNow(Object* o);
    static void StartIfNeeded(Component* c);
    static void RunStarts();
};

// Opens an awake batch for its scope.
struct AwakeBatch {
    AwakeBatch() { World::BeginAwakeBatch(); }
    ~AwakeBatch() { World::EndAwakeBatch(); }
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

}  // namespace engine
