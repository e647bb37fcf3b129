#pragma once
// Gathers textured triangles and hands them to Graphics in as few calls as
// the texture and blend changes allow, keeping submission order.
#include <vector>

#include "engine/render/graphics.h"

namespace engine {

class SpriteBatch {
public:
    // A convex polygon (a fan from its first vertex); n of 3 or more.
    void AddPolygon(const Texture* tex, BlendMode blend, const Vertex* v, int n);
    // Corners top-left, top-right, bottom-right, bottom-left (any winding draws).
    void AddQuad(const Texture* tex, BlendMode blend, const Vertex v[4]);
    // Draws what is gathered.
    void Flush();
    // Graphics calls made since the last ResetCount.
    int batches() const { return batches_; }
    void ResetCount() { batches_ = 0; }

private:
    void Switch(const Texture* tex, BlendMode blend);

    const Texture* tex_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace engine
