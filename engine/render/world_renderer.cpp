/*
 * Draws the world's renderers through the cameras, once per pass. Render first refreshes one
 * shared entry list (a sort key and bounds per renderer), then walks it for each camera, filtering
 * by layer mask and view before drawing into a shared batch. The list, the batch and the counters
 * live in one static state that lasts between passes, so the list is refilled only when Renderer2D
 * reports a new list version.
 */
#include "engine/render/world_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer2d.h"
#include "engine/render/sprite_batch.h"

namespace engine {

namespace {

struct Entry {
    uint64_t key;
    Renderer2D* renderer;
    Bounds bounds;
    float depth;
};

struct PassState {
    std::vector<Entry> entries;  // sorted by key, kept between frames
    std::vector<Entry> byDepth;  // scratch for perspective cameras
    uint64_t listVersion = 0;
    uint64_t passes = 0;
    SpriteBatch batch;
    WorldRenderer::Stats stats;
};

PassState& P() {
    static PassState p;
    return p;
}

// Layer rank, then order, then creation, in one comparable number.
uint64_t SortKey(const Renderer2D& r, uint64_t creation) {
    const uint64_t rank = static_cast<uint64_t>(SortingLayers::Rank(r.sortingLayerId())) & 0xFFFF;
    // The shift by 32768 makes signed orders compare as unsigned: -1 becomes 32767 and 0 becomes
    // 32768, so -1 sorts first. The clamp keeps the value within 16 bits, so it cannot spill into
    // the rank.
    const uint64_t order = static_cast<uint64_t>(std::clamp(r.sortingOrder, -32768, 32767) + 32768);
    return rank << 48 | order << 32 | (creation & 0xFFFFFFFFu);
}

bool ByKey(const Entry& a, const Entry& b) { return a.key < b.key; }

// Fills the sides only: with full 0 to 1920 and shown at 240, 1440 wide, right is 1680 and both
// bars are 240 wide.
void FillBars(const Rect& full, const Rect& shown, Color c) {
    if (shown.x > full.x) Graphics::FillRect({full.x, full.y, shown.x - full.x, full.h}, c);
    const float right = shown.x + shown.w, fullRight = full.x + full.w;
    if (fullRight > right) Graphics::FillRect({right, full.y, fullRight - right, full.h}, c);
}

}  // namespace

void WorldRenderer::Install() {
    RenderSystem::AddPass(RenderSystem::kWorldOrder, [] { Render(); });
}

void WorldRenderer::Render() {
    auto& p = P();
    ++p.passes;
    p.stats = {};
    const std::vector<Camera*> cameras = Camera::allCameras();
    p.stats.cameras = static_cast<int>(cameras.size());
    if (cameras.empty()) return;

    // The entries hold raw renderer pointers, so they are refilled from the list before the loop
    // below follows them.
    if (p.listVersion != Renderer2D::listVersion()) {
        const auto& all = Renderer2D::all();
        p.entries.resize(all.size());
        for (size_t i = 0; i < all.size(); ++i) p.entries[i].renderer = all[i];
        p.listVersion = Renderer2D::listVersion();
    }
    for (Entry& e : p.entries) {
        Renderer2D* r = e.renderer;
        e.key = SortKey(*r, r->creation_);
        // Prepare runs once per pass and its bounds serve every camera; a hidden renderer gets
        // default bounds instead.
        e.bounds = r->visible_ ? r->Prepare() : Bounds{};
    }
    // Keys rarely change between frames, so the last order usually still holds.
    if (!std::is_sorted(p.entries.begin(), p.entries.end(), ByKey)) std::sort(p.entries.begin(), p.entries.end(), ByKey);

    p.batch.ResetCount();
    for (Camera* cam : cameras) {
        const CameraView view = cam->view();
        const Rect shown = view.pixelRect();
        if (shown.w <= 0 || shown.h <= 0) continue;
        FillBars(cam->fullPixelRect(), shown, cam->pillarboxColor);
        Graphics::PushClip(shown);
        if (cam->clearFlags == Camera::ClearFlags::SolidColor) Graphics::FillRect(shown, cam->backgroundColor);

        const std::vector<Entry>* order = &p.entries;
        if (!view.orthographic()) {
            // Far ones first within the same layer and order; stable keeps creation order.
            p.byDepth.clear();
            for (const Entry& e : p.entries)
                if (!e.bounds.empty) p.byDepth.push_back({e.key, e.renderer, e.bounds, view.Depth(e.bounds.center())});
            std::stable_sort(p.byDepth.begin(), p.byDepth.end(), [](const Entry& a, const Entry& b) {
                // Only the upper 32 bits (rank and order) group the entries; comparing whole keys
                // would let creation order decide before depth.
                const uint64_t ga = a.key >> 32, gb = b.key >> 32;
                return ga != gb ? ga < gb : a.depth > b.depth;
            });
            order = &p.byDepth;
        }
        const uint32_t mask = cam->cullingMask;
        for (const Entry& e : *order) {
            if (e.bounds.empty) continue;
            const int layer = e.renderer->object()->layer;
            // The range test must come before the shift, which is undefined for a negative count
            // or one above 31. Layer 3 tests mask bit 8.
            if (layer < 0 || layer > 31 || !(mask & (1u << layer))) continue;
            if (!view.IsVisible(e.bounds)) {
                ++p.stats.culled;
                continue;
            }
            e.renderer->Draw(view, p.batch);
            e.renderer->renderedPass_ = p.passes;
            ++p.stats.drawn;
        }
        // Flushed while the clip is still pushed, or this camera's batched sprites would be drawn
        // without it.
        p.batch.Flush();
        Graphics::PopClip();
    }
    p.stats.batches = p.batch.batches();
}

const WorldRenderer::Stats& WorldRenderer::lastStats() { return P().stats; }
uint64_t WorldRenderer::passCount() { return P().passes; }

void WorldRenderer::Reset() {
    auto& p = P();
    p.entries.clear();
    p.byDepth.clear();
    p.listVersion = 0;
    p.stats = {};
}

}  // namespace engine
