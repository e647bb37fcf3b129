#pragma once
// The full-screen loading screen shown across scene changes and level loads:
// a background, a spinning record, a progress bar and a percentage that
// creeps up to 99 % by itself until the caller ends the loading (then 100 %),
// or the caller's own text instead. Made on first use and kept across scene
// loads; the entered scene's controller ends it once its set-up is done.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/loading_overlay.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class SceneLoading : public LoadingOverlay {
public:
    // The live overlay; made from its template ("SceneLoadingCanvas") when there is none.
    static SceneLoading* Instance() { return LiveOrMade(instance); }
    // The live overlay without making one.
    static SceneLoading* Current() { return instance.get(); }

    engine::Handle<engine::Object> bg;
    engine::Handle<engine::Object> content;
    // Raised when the loading ends.
    engine::UiEvent<> onHide;
    // Seconds between the end of loading and hiding.
    float animTime = 0.2f;
    engine::Handle<engine::Image> loadingImage;
    std::vector<engine::SpritePtr> loadingSprites;
    // Follows the percentage.
    engine::Handle<engine::Image> progressFill;
    // Fades the screen out as it hides.
    engine::Handle<engine::CanvasGroup> group;
    // A screen nobody has spoken to for this long (real seconds) ends itself,
    // so a scene that forgets to end it cannot leave the player behind it.
    float maxTimeShow = 30;

    // Shows the screen at 0 % with a picture drawn from loadingSprites.
    void StartLoading();
    // 100 %, then hides after animTime.
    void EndLoading();

    // Shown, and not on its way out.
    bool isLoading() const { return loading_; }
    // Background and content are up (also during the hide).
    bool isVisible() const;

    // A new overlay as the template lays it out, kept across scene loads.
    static SceneLoading* CreateFromTemplate();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // A custom text stays until the next StartLoading, and counts as word from the game.
    void OnCustomText() override { idle_ = 0; }

private:
    static inline engine::Handle<SceneLoading> instance;

    void ShowProgress();
    void SetShown(bool shown);

    bool loading_ = false;
    float idle_ = 0;
};
