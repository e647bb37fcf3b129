/*
 * Lends pooled toast objects to messages and takes them back through backToCache when they finish.
 * Messages meant for the next scene wait in a list until Update sees another active scene id, then
 * go through showToast like the rest.
 */
#include "ui/kit/toast_manager.h"

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "ui/kit/toast.h"
#include "ui/kit/toast_holder.h"

void ToastManager::showToast(const std::string& message, bool, std::function<void()> onComplete) {
    lastToast_ = message;
    ToastHolder* holder = ToastHolder::Instance.get();
    if (!holder || holder->object()->IsDestroying()) {
        engine::Log::Error("Can not find toast holder. Please add one");
        return;
    }
    engine::Object* object = pool.Get();
    if (!object) {
        object = Toast::CreateFromTemplate();
        pool.Track(object);
    }
    object->SetActive(true);
    object->SetParent(holder->object(), false);
    object->transform().SetLocalScale(engine::Vec3::One());
    object->transform().SetLocalPosition({0, 0, 0});
    if (Toast* toast = object->GetComponent<Toast>()) toast->showToast(this, message, std::move(onComplete));
}

void ToastManager::showToastAfterSceneLoad(const std::string& message, std::function<void()> onComplete) {
    lastToast_ = message;
    // The id of the scene being left is stored, so a change of id is what releases the message.
    waiting_.push_back({message, std::move(onComplete), engine::SceneManager::ActiveSceneId()});
}

void ToastManager::backToCache(engine::Object* toast) { pool.Return(toast); }

void ToastManager::Update() {
    if (waiting_.empty()) return;
    const int scene = engine::SceneManager::ActiveSceneId();
    // Ready messages leave the waiting list before any is shown, so showToast never runs while the
    // list is being erased from; each gets one try, holder or not.
    std::vector<Waiting> ready;
    std::erase_if(waiting_, [&](Waiting& w) {
        if (w.sceneId == scene) return false;
        ready.push_back(std::move(w));
        return true;
    });
    for (Waiting& w : ready) showToast(w.message, false, std::move(w.onComplete));
}
