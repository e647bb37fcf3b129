#pragma once
// A button's click calling a component's step, only while the component lives.
#include "engine/core/handle.h"
#include "engine/ui/button.h"

template <class T, class Fn>
void OnClick(engine::Button* button, T* target, Fn fn) {
    engine::Handle<T> handle(target);
    button->onClick.AddSceneListener([handle, fn] {
        if (T* t = handle.get()) fn(*t);
    });
}
