#pragma once
// The frame's drawing in passes: world sprites at order 0, UI canvases at
// 100, overlays above. Each pass draws through Graphics.
#include <functional>

#include "engine/core/math.h"

namespace engine {

class RenderSystem {
public:
    static constexpr int kWorldOrder = 0;
    static constexpr int kUiOrder = 100;
    static constexpr int kOverlayOrder = 1000;

    // Passes run in ascending order each frame; equal orders in the order added.
    static void AddPass(int order, std::function<void()> draw);
    static void SetClearColor(Color c);
    static Color clearColor();
    // BeginFrame, every pass, EndFrame.
    static void RenderFrame();
    static void Reset();
};

}  // namespace engine
