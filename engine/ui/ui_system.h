#pragma once
// Lays out every canvas, keeps the frame's draw order (which is also the
// order pointers test against, topmost last), and draws the UI pass.
//
// Each frame: laid out in EarlyUpdate before pointer events, again in
// LateUpdate for scroll views and lists (ILateLayout), and again just
// before drawing at RenderSystem::kUiOrder.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Graphic;

class UiSystem {
public:
    static void Install();
    static void Shutdown();

    // Lays out every active canvas and rebuilds the draw order.
    static void Resolve();
    // Resolve, then the late-layout pass until it settles (a few rounds at most).
    static void ResolveAndSettle();
    static void Draw();
    // Grows by one with each layout pass.
    static int64_t passId();

    // The topmost raycast target under a screen point (valid within this frame), or null.
    static Graphic* Raycast(Vec2 screenPoint);
    // Every raycast target under the point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    // Graphics in draw order from the last pass.
    static std::vector<Graphic*> DrawOrder();
};

}  // namespace engine
