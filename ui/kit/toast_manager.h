#pragma once
// Short messages that rise and vanish ("Unlock song success!", "No ads!
// Please try again later!"), made on first use and kept across scene loads.
// Every call shows its own toast at once under the scene's toast holder;
// toasts shown together overlap, the newest on top. Toast objects are reused.
#include <functional>
#include <string>
#include <vector>

#include "foundation/object_pool.h"
#include "foundation/singleton.h"
#include "ui/kit/i_toast_cache.h"

class ToastManager : public Singleton<ToastManager>, public IToastCache {
public:
    ObjectPool pool;

    // Shows the message; onComplete runs when the toast has finished. flag has no
    // effect. Without a toast holder in the scene: an error line, no toast, no callback.
    void showToast(const std::string& message, bool flag = false, std::function<void()> onComplete = {});
    // For a message that must outlive the scene being left (a reload): shown
    // under the next scene's holder once that scene is in.
    void showToastAfterSceneLoad(const std::string& message, std::function<void()> onComplete = {});
    void backToCache(engine::Object* toast) override;

    // The last message asked for, shown or not.
    const std::string& lastToast() const { return lastToast_; }

    void Update() override;

private:
    struct Waiting {
        std::string message;
        std::function<void()> onComplete;
        int sceneId;
    };
    std::string lastToast_;
    std::vector<Waiting> waiting_;
};
