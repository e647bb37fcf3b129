#pragma once
// Marks the object of a scene under which its toasts are placed; the latest
// one made wins, and it goes with its scene.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ToastHolder : public engine::Component {
public:
    static inline engine::Handle<ToastHolder> Instance;

    // A canvas over the scene's screens (and its loading screens) that holds its toasts.
    static ToastHolder* Create();

    void Awake() override { Instance = this; }
};
