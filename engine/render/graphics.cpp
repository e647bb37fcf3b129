/*
 * Keeps one process-wide state record holding the output, its renderer, the clip stack and the
 * frame's counters, and issues the SDL calls that draw onto it. Each of the three Init methods
 * first runs Shutdown, so switching output starts from a released one. A frame runs from
 * BeginFrame through draws and clips to EndFrame, which saves a requested capture and then
 * presents. Quads and filled rectangles both end up in DrawTriangles, the one place that counts
 * and submits geometry. With no renderer, draws still count but nothing reaches SDL.
 */
#include "engine/render/graphics.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

namespace {

struct GraphicsState {
    Graphics::Backend backend = Graphics::Backend::None;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    std::vector<SDL_Rect> clips;
    // Reused between draws: resize keeps the capacity, so allocation stops once the largest batch
    // has been seen.
    std::vector<SDL_Vertex> scratch;
    int64_t drawCalls = 0, triangles = 0;
    std::string capturePath;
    bool lastCaptureOk = false;
    bool imageReady = false;
};

GraphicsState& G() {
    static GraphicsState g;
    return g;
}

SDL_Color ToSdl(Color c) {
    // Clamps first, since a value above 1 would not fit in a byte; adding 0.5 rounds to nearest,
    // so 0.5 becomes 127.5 + 0.5 = 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void EnsureImage() {
    if (G().imageReady) return;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    G().imageReady = true;
}

// Hands the top of the clip stack to SDL. It must run after each change to the stack, or SDL keeps
// clipping to the old rectangle.
void ApplyClip() {
    auto& g = G();
    if (!g.renderer) return;
    if (g.clips.empty()) {
        SDL_RenderSetClipRect(g.renderer, nullptr);
    } else {
        SDL_RenderSetClipRect(g.renderer, &g.clips.back());
    }
}

bool WriteCapture(const std::string& path) {
    auto& g = G();
    if (!g.renderer) {
        Log::Error("Screenshot '" + path + "' not written: nothing is drawn in this mode");
        return false;
    }
    // RGBA32 means bytes in the order R, G, B, A on either endianness, and the read below asks for
    // the same format, so rows copy straight in.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, g.width, g.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) Log::Error("Screenshot '" + path + "' not written: " + SDL_GetError());
    return ok;
}

}  // namespace

bool Graphics::InitWindow(const std::string& title, int width, int height) {
    Shutdown();
    EnsureImage();
    auto& g = G();
    g.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g.window) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return false;
    }
    g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software rendering when no accelerated renderer with vsync can be made.
    if (!g.renderer) g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
    if (!g.renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
    // With high DPI the output can have more pixels than the window size asked for: 800x600 at a
    // scale of 2 gives 1600x1200. Drawing works in output pixels, so that size is stored.
    SDL_GetRendererOutputSize(g.renderer, &g.width, &g.height);
    g.backend = Backend::Window;
    return true;
}

bool Graphics::InitSurface(int width, int height) {
    Shutdown();
    EnsureImage();
    auto& g = G();
    g.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!g.surface) return false;
    // The renderer draws into this surface without owning it, so both are kept and released
    // separately.
    g.renderer = SDL_CreateSoftwareRenderer(g.surface);
    if (!g.renderer) {
        Log::Error(std::string("No software renderer: ") + SDL_GetError());
        SDL_FreeSurface(g.surface);
        g.surface = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
    g.width = width;
    g.height = height;
    g.backend = Backend::Surface;
    return true;
}

void Graphics::InitNull(int width, int height) {
    Shutdown();
    EnsureImage();
    G().width = width;
    G().height = height;
    G().backend = Backend::Null;
}

void Graphics::Shutdown() {
    auto& g = G();
    // Comes before the renderer is destroyed, because SDL frees a renderer's textures along with
    // it and handles to them would then dangle.
    Texture::InvalidateAll();
    // The renderer goes before the surface or window it draws to.
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.surface) SDL_FreeSurface(g.surface);
    if (g.window) SDL_DestroyWindow(g.window);
    g.renderer = nullptr;
    g.surface = nullptr;
    g.window = nullptr;
    g.clips.clear();
    g.backend = Backend::None;
}

Graphics::Backend Graphics::backend() { return G().backend; }
int Graphics::width() { return G().width; }
int Graphics::height() { return G().height; }
SDL_Window* Graphics::window() { return G().window; }
SDL_Renderer* Graphics::renderer() { return G().renderer; }

void Graphics::BeginFrame(Color clear) {
    auto& g = G();
    g.drawCalls = 0;
    g.triangles = 0;
    g.clips.clear();
    if (!g.renderer) return;
    // Picks up a resize since the last frame; an offscreen surface keeps its initial size.
    if (g.window) SDL_GetRendererOutputSize(g.renderer, &g.width, &g.height);
    // The stack was just emptied, so this lifts any clip that a push without its pop left set in
    // SDL.
    ApplyClip();
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(g.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(g.renderer);
}

void Graphics::DrawTriangles(const Texture* tex, const Vertex* v, int nv, const int* idx, int ni, BlendMode blend) {
    auto& g = G();
    ++g.drawCalls;
    // Without indices, each three vertices in a row form a triangle. Counting comes before the
    // renderer check so that the Null backend reports the same numbers.
    g.triangles += (idx ? ni : nv) / 3;
    if (!g.renderer || nv <= 0) return;
    g.scratch.resize(static_cast<size_t>(nv));
    for (int i = 0; i < nv; ++i)
        g.scratch[i] = {{v[i].position.x, v[i].position.y}, ToSdl(v[i].color), {v[i].uv.x, v[i].uv.y}};
    SDL_Texture* t = tex ? tex->GetFor(g.renderer) : nullptr;
    if (t) SDL_SetTextureBlendMode(t, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(g.renderer, t, g.scratch.data(), nv, idx, idx ? ni : 0);
}

void Graphics::DrawQuad(const Texture* tex, const Vertex corners[4], BlendMode blend) {
    // Two triangles share the diagonal from top-left to bottom-right, so a quad counts as one draw
    // call and two triangles.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(tex, corners, 4, kIndices, 6, blend);
}

void Graphics::FillRect(Rect r, Color c) {
    Vertex q[4] = {{{r.x, r.y}, c, {0, 0}},
                   {{r.x + r.w, r.y}, c, {1, 0}},
                   {{r.x + r.w, r.y + r.h}, c, {1, 1}},
                   {{r.x, r.y + r.h}, c, {0, 1}}};
    DrawQuad(nullptr, q);
}

void Graphics::PushClip(Rect r) {
    auto& g = G();
    SDL_Rect next{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    // Intersecting with the top entry alone is enough, as it was already cut by those below it.
    if (!g.clips.empty()) {
        SDL_Rect out;
        // When the two do not overlap, a zero-size clip is still pushed, so that the matching
        // PopClip removes this entry and not its parent's.
        if (!SDL_IntersectRect(&g.clips.back(), &next, &out)) out = {next.x, next.y, 0, 0};
        next = out;
    }
    g.clips.push_back(next);
    ApplyClip();
}

void Graphics::PopClip() {
    auto& g = G();
    // A pop on an empty stack is ignored.
    if (!g.clips.empty()) g.clips.pop_back();
    ApplyClip();
}

void Graphics::EndFrame() {
    auto& g = G();
    if (!g.capturePath.empty()) {
        // The capture reads the back buffer, whose contents are undefined once presented, so it
        // has to precede the present call. Clearing the path makes each request good for one
        // frame.
        g.lastCaptureOk = WriteCapture(g.capturePath);
        g.capturePath.clear();
    }
    if (g.window && g.renderer) SDL_RenderPresent(g.renderer);
}

// A second request in the same frame replaces the first; an empty path means no capture.
void Graphics::CaptureAtEndOfFrame(const std::string& path) { G().capturePath = path; }
bool Graphics::lastCaptureOk() { return G().lastCaptureOk; }

bool Graphics::ReadPixel(int x, int y, Color& out) {
    auto& g = G();
    if (!g.renderer || x < 0 || y < 0 || x >= g.width || y >= g.height) return false;
    SDL_Rect r{x, y, 1, 1};
    uint8_t px[4];
    if (SDL_RenderReadPixels(g.renderer, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return false;
    out = Color::FromRGBA8(px[0], px[1], px[2], px[3]);
    return true;
}

int64_t Graphics::drawCalls() { return G().drawCalls; }
int64_t Graphics::triangles() { return G().triangles; }

}  // namespace engine
