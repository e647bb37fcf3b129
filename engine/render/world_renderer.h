#pragma once
// The world pass (RenderSystem::kWorldOrder): each camera in depth order
// clears its picture, then draws the visible renderers it sees in sorting
// order, clipped to its picture; bars fill the sides of a pillarboxed view.
#include <cstdint>

namespace engine {

class WorldRenderer {
public:
    struct Stats {
        int cameras = 0;
        int drawn = 0;    // renderer draws, summed over cameras
        int culled = 0;   // skipped for lying outside a camera's view
        int batches = 0;  // Graphics calls for renderers
    };

    // Adds the world pass to RenderSystem.
    static void Install();
    // One world pass.
    static void Render();
    static const Stats& lastStats();
    // Grows by one with every pass.
    static uint64_t passCount();
    static void Reset();
};

}  // namespace engine
