#pragma once
// Immediate drawing onto the output: a window, an offscreen surface (for
// screenshots headless) or nothing at all (headless, counting only).
// Positions are output pixels, y down. Everything else draws through here.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

class Graphics {
public:
    enum class Backend { None, Null, Window, Surface };

    // A resizable window with a renderer (vsync on); false when it cannot open.
    static bool InitWindow(const std::string& title, int width, int height);
    // An offscreen software renderer whose pixels can be saved.
    static bool InitSurface(int width, int height);
    // Draw calls are counted and dropped.
    static void InitNull(int width, int height);
    static void Shutdown();

    static Backend backend();
    static int width();
    static int height();
    static SDL_Window* window();
    static SDL_Renderer* renderer();

    static void BeginFrame(Color clear);
    // Triangles from vertices and indices; tex null draws plain colour.
    static void DrawTriangles(const Texture* tex, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount, BlendMode blend = BlendMode::Alpha);
    // A quad from four corners in order top-left, top-right, bottom-right, bottom-left.
    static void DrawQuad(const Texture* tex, const Vertex corners[4], BlendMode blend = BlendMode::Alpha);
    static void FillRect(Rect r, Color c);
    // Clips nest: each one is intersected with the one around it.
    static void PushClip(Rect r);
    static void PopClip();
    static void EndFrame();

    // Writes the frame being drawn as a PNG when it ends (before it is shown).
    static void CaptureAtEndOfFrame(const std::string& path);
    // True when the last capture was written.
    static bool lastCaptureOk();
    // The colour of one pixel of the last frame (Surface backend), for tests.
    static bool ReadPixel(int x, int y, Color& out);

    static int64_t drawCalls();      // this frame
    static int64_t triangles();      // this frame
};

}  // namespace engine
