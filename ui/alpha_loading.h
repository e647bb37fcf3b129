#pragma once
// The translucent full-screen loading overlay, made on first use and kept
// across scene loads. Stand-in: it keeps its shown state and texts; drawing
// and fades come with the UI.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class AlphaLoading : public engine::Component {
public:
    static AlphaLoading* Instance();

    // Shows the overlay, fading in over the given seconds.
    void StartLoading(float seconds);
    // Fades out over the given seconds, then closes.
    void EndLoading(float seconds);
    // Shows this text instead of the overlay's own progress text.
    void ShowCustomLoadingText(const std::string& text);

    bool isShown() const { return shown_; }
    const std::string& loadingText() const { return text_; }

private:
    static inline engine::Handle<AlphaLoading> instance_;
    bool shown_ = false;
    std::string text_;
};
