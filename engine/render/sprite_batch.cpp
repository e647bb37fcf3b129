/*
 * Collects vertices and indices until the texture or blend mode changes, then sends them in one
 * Graphics call. The last group goes out only on an explicit Flush, and the texture is held as a
 * raw pointer, so it must live until then.
 */
#include "engine/render/sprite_batch.h"

namespace engine {

void SpriteBatch::Switch(const Texture* tex, BlendMode blend) {
    if (tex == tex_ && blend == blend_) return;
    // Flushing comes first because the gathered triangles belong to the old texture and blend.
    Flush();
    tex_ = tex;
    blend_ = blend;
}

void SpriteBatch::AddPolygon(const Texture* tex, BlendMode blend, const Vertex* v, int n) {
    if (n < 3) return;
    Switch(tex, blend);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + n);
    // Five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4, each offset by base.
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void SpriteBatch::AddQuad(const Texture* tex, BlendMode blend, const Vertex v[4]) {
    Switch(tex, blend);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    const int q[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), q, q + 6);
}

void SpriteBatch::Flush() {
    if (indices_.empty()) return;
    Graphics::DrawTriangles(tex_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                            static_cast<int>(indices_.size()), blend_);
    ++batches_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
