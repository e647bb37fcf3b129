/*
 * Creates the single toast component when it is first asked for, and runs the caller's onClosed
 * inside showToast, before that call returns.
 */
#include "ui/toast_manager.h"

#include "engine/log/log.h"

ToastManager* ToastManager::Instance() {
    if (ToastManager* toasts = instance_.get()) return toasts;
    engine::Object* holder = engine::Object::Create("ToastManager");
    holder->DontDestroyOnLoad();
    instance_ = holder->AddComponent<ToastManager>();
    return instance_.get();
}

void ToastManager::showToast(const std::string& text, bool, std::function<void()> onClosed) {
    lastToast_ = text;
    engine::Log::Info("Toast: " + text);
    if (onClosed) onClosed();
}
