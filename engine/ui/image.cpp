/*
 * Builds a textured triangle mesh from the image's rect and sprite and submits it in one UiDraw
 * call. Image::Draw picks sliced, filled or plain geometry; the helpers lay out points in the
 * rect's own space and texture coordinates within the sprite, and Mesh moves each point to the
 * screen as it is added.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ui_draw.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Uv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A 32 by 32 sprite at (64, 0) in a 128 by 64 texture gives u 0.5 to 0.75 and v 0 to 0.5.
Uv SpriteUv(const Sprite* s) {
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return {};
    const float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
    return {s->rect.x / tw, s->rect.y / th, (s->rect.x + s->rect.w) / tw, (s->rect.y + s->rect.h) / th};
}

// Canvas units a sprite pixel takes.
float UnitsPerPixel(const Sprite* s) { return s && s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f; }

class Mesh {
public:
    Mesh(const Mat4& m, Color c) : m_(m), c_(c) {}
    int Add(Vec2 p, Vec2 uv) {
        Vec2 at = m_.MultiplyPoint({p.x, p.y, 0}).xy();
        // Rounding happens here, so SnapToPixels has to be called before the first Add.
        if (snap_) at = {std::round(at.x), std::round(at.y)};
        verts_.push_back({at, c_, uv});
        return static_cast<int>(verts_.size()) - 1;
    }
    // Whole-pixel corners: the software rasteriser leaves hairline gaps between pieces that meet off the grid.
    void SnapToPixels() { snap_ = true; }
    void Tri(int a, int b, int c) { idx_.insert(idx_.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    void Draw(const Texture* tex) const {
        if (!idx_.empty())
            UiDraw::Triangles(tex, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                                    static_cast<int>(idx_.size()));
    }

private:
    Mat4 m_;
    Color c_;
    bool snap_ = false;
    std::vector<Vertex> verts_;
    std::vector<int> idx_;
};

// One t drives both position and texture, so a partly filled image is cut off rather than
// squeezed.
Vec2 Map(const Rect& r, const Uv& uv, Vec2 t, Vec2* uvOut) {
    *uvOut = {Lerp(uv.u0, uv.u1, t.x), Lerp(uv.v0, uv.v1, t.y)};
    return {r.x + r.w * t.x, r.y + r.h * t.y};
}

void AddRectPart(Mesh& mesh, const Rect& r, const Uv& uv, Vec2 t0, Vec2 t1) {
    Vec2 a, b, c, d;
    const Vec2 pa = Map(r, uv, t0, &a), pb = Map(r, uv, {t1.x, t0.y}, &b);
    const Vec2 pc = Map(r, uv, t1, &c), pd = Map(r, uv, {t0.x, t1.y}, &d);
    mesh.Quad(mesh.Add(pa, a), mesh.Add(pb, b), mesh.Add(pc, c), mesh.Add(pd, d));
}

// Point on the rect's edge (0..1 space) in the direction clockwise-angle a from straight up.
Vec2 EdgePoint(float a) {
    const float dx = std::sin(a), dy = -std::cos(a);
    // Stretches the direction until its longer component reaches 0.5, the edge: 45 degrees gives
    // (1, 0), the top right corner.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// Fans triangles out from the centre along the sweep. From Top, clockwise, amount 0.5 runs from 0
// to pi and crosses the corners at pi/4 and 3pi/4, so three triangles cover the right half.
void AddRadial(Mesh& mesh, const Rect& r, const Uv& uv, float amount, Image::FillOrigin origin, bool clockwise) {
    const float start = origin == Image::FillOrigin::Top     ? 0
                        : origin == Image::FillOrigin::Right ? kPi * 0.5f
                        : origin == Image::FillOrigin::Bottom ? kPi
                                                              : kPi * 1.5f;
    const float sweep = amount * 2 * kPi * (clockwise ? 1.0f : -1.0f);
    std::vector<float> angles{start};
    // The rect's corners sit at 45 degrees plus quarter turns; each one crossed is a vertex.
    for (int k = -8; k <= 8; ++k) {
        const float corner = kPi * 0.25f + k * kPi * 0.5f;
        const float rel = corner - start;
        if (clockwise ? (rel > 0 && rel < sweep) : (rel < 0 && rel > sweep)) angles.push_back(corner);
    }
    // The start stays first; the corners are put in sweep order so that neighbours in the list
    // form one triangle.
    std::sort(angles.begin() + 1, angles.end(), [clockwise](float a, float b) { return clockwise ? a < b : a > b; });
    angles.push_back(start + sweep);
    Vec2 cuv;
    const int center = mesh.Add(Map(r, uv, {0.5f, 0.5f}, &cuv), cuv);
    int prev = -1;
    for (float a : angles) {
        Vec2 puv;
        const int v = mesh.Add(Map(r, uv, EdgePoint(a), &puv), puv);
        if (prev >= 0) mesh.Tri(center, prev, v);
        prev = v;
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite_) return;
    // With pixelsPerUnit 50 a pixel takes 2 units, so 64 by 32 pixels become 128 by 64.
    const float k = UnitsPerPixel(sprite_.get());
    rectTransform()->sizeDelta = {sprite_->rect.w * k, sprite_->rect.h * k};
}

void Image::Draw(float alpha) {
    const Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    if (r.w <= 0 || r.h <= 0) return;
    const Sprite* s = sprite_.get();
    const Texture* tex = s && s->texture ? s->texture.get() : Texture::White().get();
    const Uv uv = SpriteUv(s);
    Mesh mesh(rt->localToScreen(), c);

    if (preserveAspect && s && type != Type::Sliced && s->rect.w > 0 && s->rect.h > 0) {
        // Fits the sprite inside the rect and keeps the pivot in place: a square sprite in a 200
        // by 100 rect becomes 100 by 100, centred for pivot 0.5 and at the left edge for pivot 0.
        const float aspect = s->rect.w / s->rect.h;
        const float w = std::min(r.w, r.h * aspect), h = w / aspect;
        const Vec2 pivot{r.x + r.w * rt->pivot.x, r.y + r.h * rt->pivot.y};
        r = {pivot.x - w * rt->pivot.x, pivot.y - h * rt->pivot.y, w, h};
    }

    if (type == Type::Sliced && s) {
        // Borders are left, bottom, right, top in sprite pixels.
        const float k = UnitsPerPixel(s);
        float l = s->border[0] * k, b = s->border[1] * k, rr = s->border[2] * k, t = s->border[3] * k;
        // Too small for its borders: they shrink together.
        const float fx = l + rr > r.w ? r.w / (l + rr) : 1, fy = t + b > r.h ? r.h / (t + b) : 1;
        // Borders of 30 and 30 on a width of 40 are scaled by 2/3 to 20 each, leaving the middle
        // column empty. The texture coordinates below keep the full borders, so corners shrink
        // instead of being cropped.
        l *= fx;
        rr *= fx;
        t *= fy;
        b *= fy;
        const float tw = static_cast<float>(s->texture ? s->texture->width() : 1);
        const float th = static_cast<float>(s->texture ? s->texture->height() : 1);
        const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
        const float ys[4] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
        const float us[4] = {uv.u0, uv.u0 + s->border[0] / tw, uv.u1 - s->border[2] / tw, uv.u1};
        const float vs[4] = {uv.v0, uv.v0 + s->border[3] / th, uv.v1 - s->border[1] / th, uv.v1};
        mesh.SnapToPixels();
        // The nine pieces share 16 vertices, so neighbours meet at the same rounded corner.
        int id[4][4];
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) id[y][x] = mesh.Add({xs[x], ys[y]}, {us[x], vs[y]});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) mesh.Quad(id[y][x], id[y][x + 1], id[y + 1][x + 1], id[y + 1][x]);
    } else if (type == Type::Filled) {
        const float amount = Clamp01(fillAmount);
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            // Any origin but Right fills from the left, and in the vertical case any but Top from
            // the bottom.
            if (fillOrigin == FillOrigin::Right) AddRectPart(mesh, r, uv, {1 - amount, 0}, {1, 1});
            else AddRectPart(mesh, r, uv, {0, 0}, {amount, 1});
        } else if (fillMethod == FillMethod::Vertical) {
            if (fillOrigin == FillOrigin::Top) AddRectPart(mesh, r, uv, {0, 0}, {1, amount});
            else AddRectPart(mesh, r, uv, {0, 1 - amount}, {1, 1});
        } else if (amount >= 1) {
            // A full radial fill is the plain rect, with no fan needed.
            AddRectPart(mesh, r, uv, {0, 0}, {1, 1});
        } else {
            AddRadial(mesh, r, uv, amount, fillOrigin, fillClockwise);
        }
    } else {
        AddRectPart(mesh, r, uv, {0, 0}, {1, 1});
    }
    mesh.Draw(tex);
}

}  // namespace engine
