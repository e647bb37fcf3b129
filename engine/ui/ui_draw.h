#pragma once
// Where UI graphics send their triangles. Under a mask the triangles are
// cut to the mask's rect here, on the CPU, rather than by the renderer's
// clip rect: SDL's software renderer drops textured triangles that stick
// far out of its clip rect, and offscreen frames use that renderer.
#include "engine/core/math.h"
#include "engine/render/graphics.h"

namespace engine {

class UiDraw {
public:
    // Null: no clip. The UI pass sets it for each graphic.
    static void SetClip(const Rect* clip);
    static void Triangles(const Texture* tex, const Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount, BlendMode blend = BlendMode::Alpha);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    static void Quad(const Texture* tex, const Vertex corners[4], BlendMode blend = BlendMode::Alpha);
};

}  // namespace engine
