#pragma once
// The lighter loading overlay over advertisements, unlocks and conversions: a
// dark veil whose alpha fades in and out, a small spinner and a percentage
// that creeps up to 99 % by itself (or the caller's own text). Made on first
// use and kept across scene loads; closing destroys it, and the next use makes
// a fresh one.
#include "engine/core/handle.h"
#include "ui/kit/loading_overlay.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class AlphaLoading : public LoadingOverlay {
public:
    // The live overlay; made from its template ("AlphaLoadingCanvas") when there is none.
    static AlphaLoading* Instance() { return LiveOrMade(instance); }
    static AlphaLoading* Current() { return instance.get(); }

    // The veil; callers may fade its alpha themselves.
    engine::Handle<engine::Image> bg;
    // Spinner and text, shown at the veil's alpha.
    engine::Handle<engine::CanvasGroup> content;
    // An overlay left open this many seconds closes itself.
    int maxTimeDestroy = 999999;
    // Seconds since the last reset.
    float elapsed = 0;

    // The percentage text, the timer back to 0 and the veil transparent at once.
    void ResetLoading();
    // ResetLoading, then the veil fades in over the given seconds.
    void StartLoading(float time);
    void EndLoading(float time) { CloseLoading(time); }
    // The veil fades out over the given seconds, then the overlay is destroyed.
    void CloseLoading(float time);

    // Started and not closing.
    bool isShown() const { return shown_; }
    bool isClosing() const { return closing_; }
    // The veil's alpha.
    float alpha() const;

    static AlphaLoading* CreateFromTemplate();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<AlphaLoading> instance;

    void FadeTo(float a, float time);

    bool shown_ = false;
    bool closing_ = false;
    bool firstEnable_ = true;
};
