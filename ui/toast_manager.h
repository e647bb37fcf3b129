#pragma once
// Short messages at the bottom of the screen, made on first use and kept
// across scene loads. Stand-in: a toast is a log line and the last text is
// kept; the toast views come with the UI, so a toast closes at once.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ToastManager : public engine::Component {
public:
    static ToastManager* Instance();

    void showToast(const std::string& text, bool flag = false, std::function<void()> onClosed = {});
    const std::string& lastToast() const { return lastToast_; }

private:
    static inline engine::Handle<ToastManager> instance_;
    std::string lastToast_;
};
