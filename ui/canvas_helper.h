#pragma once
// Keeps a canvas's "SafeArea" child inside the part of the screen no notch
// covers, and tells the game when the screen turns or changes size. Every
// helper registers itself; only the first one watches the screen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event.h"

namespace engine {
class RectTransform;
}

class CanvasHelper : public engine::Component {
public:
    enum class Orientation { Portrait, Landscape };

    static inline engine::UiEvent<> onOrientationChange;
    static inline engine::UiEvent<> onResolutionChange;
    static inline bool isLandscape = false;
    // Phones follow their orientation and safe area; desktop windows their size.
    static inline bool isMobilePlatform = false;

    // The first helper's rect; nothing when there is no helper.
    static engine::Vec2 GetCanvasSize();
    // The first "SafeArea" child's rect, else the canvas size.
    static engine::Vec2 GetSafeAreaSize();
    // Live helpers in the order they were made.
    static std::vector<CanvasHelper*> helpers();
    // Back to a fresh run (tests).
    static void ResetStatics();

    // Anchors the "SafeArea" child to the safe area as a part of the screen.
    void ApplySafeArea();

    void Awake() override;
    void Start() override { ApplySafeArea(); }
    void Update() override;
    void OnDestroy() override;

private:
    struct Watch {
        bool initialised = false;
        Orientation orientation = Orientation::Portrait;
        engine::Vec2 screenSize{0, 0};
        engine::Rect safeArea{};
    };
    static Watch& watch();
    static std::vector<engine::Handle<CanvasHelper>>& registry();
    static Orientation CurrentOrientation();

    engine::Handle<engine::RectTransform> rect_;
    engine::Handle<engine::RectTransform> safeAreaRect_;
};
