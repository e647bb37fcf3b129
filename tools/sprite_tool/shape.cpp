/*
 * Builds regions as functions that return a signed distance, each paired with a box that has to
 * hold the whole region. The primitives make such functions directly, while the operators wrap the
 * functions of their operands in a new one and work out the new box. Operands are shared through
 * const pointers and never altered, so shapes can be copied and reused freely. Every wrapper adds
 * a call for each sampled point, so long chains cost time when drawn. Empty shapes are dealt with
 * before any distance is dereferenced.
 */
#include "tools/sprite_tool/shape.h"

#include <cmath>

namespace sprite_tool {

namespace {


// Distance to a segment whose radius changes from ra at a to rb at b.
float TaperedDistance(V2 p, V2 a, V2 b, float ra, float rb) {
    const V2 axis = b - a;
    const float h = Len(axis);
    // Both cases must leave before the code below: a tiny h would be a division by almost zero,
    // and a radius difference above h would put a negative number under the root. With radii 10
    // and 2 at distance 6 the small circle reaches 8 and lies wholly in the big one.
    if (h < 1e-4f || std::fabs(ra - rb) >= h) {
        // One end swallows the other.
        return std::min(Len(p - a) - ra, Len(p - b) - rb);
    }
    const V2 u = axis / h;
    // The capsule is symmetric about its axis, so the point is folded to one side: q.x is the
    // distance from the axis, q.y the way along it from a.
    V2 q{std::fabs(Cross(u, p - a)), Dot(p - a, u)};
    const float slope = (ra - rb) / h;
    const float c = std::sqrt(1 - slope * slope);
    // k measures along the slanted side: below 0 the cap at a is nearest, beyond c * h the cap at
    // b, between them the side. With radii 8 and 2 and h = 10, slope is 0.6 and c is 0.8. Then q =
    // {10, 10} gives k = 2, within 0 to 8, and the distance is 8 + 6 - 8 = 6.
    const float k = Dot(q, V2{-slope, c});
    if (k < 0) return Len(q) - ra;
    if (k > c * h) return Len(q - V2{0, h}) - rb;
    return Dot(q, V2{c, slope}) - ra;
}

Box PointsBox(const std::vector<V2>& pts) {
    Box b;
    for (V2 p : pts) b = b.Including(p);
    return b;
}

}  // namespace

// The box is taken on trust: it must cover every point where the distance is below 0.
Shape::Shape(Distance distance, Box bounds)
    : distance_(std::make_shared<const Distance>(std::move(distance))), bounds_(bounds) {}

std::vector<V2> CurvePoints(V2 a, V2 c, V2 b, int steps) {
    std::vector<V2> out;
    // At least one step avoids dividing by 0; the result has steps + 1 points.
    steps = std::max(1, steps);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        out.push_back(Lerp(Lerp(a, c, t), Lerp(c, b, t), t));
    }
    return out;
}

Shape Shape::Circle(V2 centre, float radius) {
    return Shape([=](V2 p) { return Len(p - centre) - radius; },
                 Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

Shape Shape::Ellipse(V2 centre, V2 radii, float deg) {
    // The floor keeps the divisions below finite for a flat ellipse.
    const float rx = std::max(radii.x, 0.01f), ry = std::max(radii.y, 0.01f);
    // The box uses the larger radius both ways, so it holds at any angle.
    const float r = std::max(rx, ry);
    return Shape(
        [=](V2 p) {
            const V2 q = Rotate(p - centre, -deg);
            // Close to the true distance near the edge, which is where it matters.
            const float k0 = Len(V2{q.x / rx, q.y / ry});
            // k1 is the length of the gradient that turns the unitless k0 back into pixels. On an
            // axis this is exact: q = {x, 0} gives x - rx.
            const float k1 = Len(V2{q.x / (rx * rx), q.y / (ry * ry)});
            // At the centre k1 is 0, and the nearest edge is the smaller radius away.
            if (k1 < 1e-6f) return -std::min(rx, ry);
            return k0 * (k0 - 1) / k1;
        },
        Box{centre.x - r, centre.y - r, centre.x + r, centre.y + r});
}

Shape Shape::RoundRect(V2 centre, V2 half, float corner, float deg) {
    // A corner larger than a half size would turn the inner rectangle inside out.
    corner = std::min({corner, half.x, half.y});
    // The half diagonal covers the rectangle at any angle: half sizes 30 and 40 give 50.
    const float reach = Len(half);
    return Shape(
        [=](V2 p) {
            const V2 q = Rotate(p - centre, -deg);
            // This measures to a rectangle shrunk by the corner radius, which is taken off again
            // at the end. With half sizes 10 and corner 2, q = {11, 12} gives d = {3, 4}, length
            // 5, and a distance of 3.
            const V2 d{std::fabs(q.x) - half.x + corner, std::fabs(q.y) - half.y + corner};
            const V2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
            return Len(outside) + std::min(std::max(d.x, d.y), 0.0f) - corner;
        },
        Box{centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach});
}

Shape Shape::Capsule(V2 a, V2 b, float ra, float rb) {
    Box box = Box{a.x - ra, a.y - ra, a.x + ra, a.y + ra}.United(Box{b.x - rb, b.y - rb, b.x + rb, b.y + rb});
    return Shape([=](V2 p) { return TaperedDistance(p, a, b, ra, rb); }, box);
}

Shape Shape::Polygon(std::vector<V2> v) {
    if (v.size() < 3) return {};
    // The box has to be worked out before the lambda's capture moves v away.
    const Box box = PointsBox(v);
    return Shape(
        [v = std::move(v)](V2 p) {
            float d = Dot(p - v[0], p - v[0]);
            float s = 1;
            // j starts at the last corner, so the closing edge is included.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                const V2 e = v[j] - v[i], w = p - v[i];
                const float len2 = Dot(e, e);
                // A repeated corner has no length, and the share 0 then measures to the corner
                // itself.
                const V2 b = w - e * (len2 > 0 ? Clamp01(Dot(w, e) / len2) : 0);
                d = std::min(d, Dot(b, b));
                const bool c0 = p.y >= v[i].y, c1 = p.y < v[j].y, c2 = e.x * w.y > e.y * w.x;
                // An edge that crosses the point's level on the tested side flips the sign,
                // whichever way it runs, so corner order does not matter. Pairing >= with < counts
                // a shared corner once.
                if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
            }
            return s * std::sqrt(d);
        },
        box);
}

Shape Shape::Stroke(const std::vector<V2>& pts, float r0, float r1) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return Circle(pts[0], std::max(r0, r1));
    // Radii by length along the line.
    std::vector<float> at(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i) at[i] = at[i - 1] + Len(pts[i] - pts[i - 1]);
    // The floor avoids 0 / 0 when all the points coincide.
    const float total = std::max(at.back(), 1e-4f);
    Shape out;
    for (size_t i = 1; i < pts.size(); ++i) {
        // Neighbouring pieces get the same radius at their joint, so the outline has no step.
        // Points at lengths 0, 30 and 100 with radii from 10 to 0 get 10, 7 and 0.
        const float ra = Lerp(r0, r1, at[i - 1] / total), rb = Lerp(r0, r1, at[i] / total);
        out = out | Capsule(pts[i - 1], pts[i], ra, rb);
    }
    return out;
}

Shape Shape::Curve(V2 a, V2 c, V2 b, float r0, float r1, int steps) {
    return Stroke(CurvePoints(a, c, b, steps), r0, r1);
}

Shape Shape::CurvedPolygon(const std::vector<V2>& cc, int steps) {
    std::vector<V2> outline;
    // A leftover corner without a control point is ignored.
    const size_t n = cc.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        // The modulo leads the last curve back to the first corner.
        const V2 a = cc[2 * i], c = cc[2 * i + 1], b = cc[(2 * i + 2) % (2 * n)];
        auto pts = CurvePoints(a, c, b, steps);
        // Each curve ends where the next begins, so its last point is dropped to avoid doubled
        // corners.
        outline.insert(outline.end(), pts.begin(), pts.end() - 1);
    }
    return Polygon(std::move(outline));
}

Shape Shape::operator|(const Shape& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    auto a = distance_, b = o.distance_;
    return Shape([a, b](V2 p) { return std::min((*a)(p), (*b)(p)); }, bounds_.United(o.bounds_));
}

Shape Shape::operator&(const Shape& o) const {
    if (empty() || o.empty()) return {};
    auto a = distance_, b = o.distance_;
    // Outside a corner the larger distance is less than the true one: 3 and 4 pixels past two
    // square edges read 4, not 5. A later Grown therefore keeps such corners sharp.
    return Shape([a, b](V2 p) { return std::max((*a)(p), (*b)(p)); }, bounds_.Intersected(o.bounds_));
}

Shape Shape::Minus(const Shape& o) const {
    if (empty() || o.empty()) return *this;
    auto a = distance_, b = o.distance_;
    // Negating a distance swaps inside and outside. Cutting cannot enlarge the region, so the
    // first box still holds.
    return Shape([a, b](V2 p) { return std::max((*a)(p), -(*b)(p)); }, bounds_);
}

Shape Shape::Blend(const Shape& o, float k) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    auto a = distance_, b = o.distance_;
    return Shape(
        [a, b, k](V2 p) {
            const float da = (*a)(p), db = (*b)(p);
            // k must be above 0. Where the distances differ by k or more, h is 0 or 1 and this is
            // a plain union; where they are equal the result drops by k / 4, so 2 pixels for k =
            // 8.
            const float h = Clamp01(0.5f + 0.5f * (db - da) / k);
            return Lerp(db, da, h) - k * h * (1 - h);
        },
        bounds_.United(o.bounds_));
}

Shape Shape::Grown(float d) const {
    if (empty()) return *this;
    auto a = distance_;
    // Shrinking leaves the box as it is, larger than needed but still valid.
    return Shape([a, d](V2 p) { return (*a)(p)-d; }, bounds_.Grown(std::max(d, 0.0f)));
}

Shape Shape::Moved(V2 d) const {
    if (empty()) return *this;
    auto a = distance_;
    return Shape([a, d](V2 p) { return (*a)(p - d); }, bounds_.Moved(d));
}

Shape Shape::Rotated(V2 pivot, float deg) const {
    if (empty()) return *this;
    auto a = distance_;
    Box box;
    // All four corners are needed, since after a turn any of them can be the outermost.
    for (V2 c : {V2{bounds_.x0, bounds_.y0}, V2{bounds_.x1, bounds_.y0}, V2{bounds_.x0, bounds_.y1},
                 V2{bounds_.x1, bounds_.y1}})
        box = box.Including(pivot + Rotate(c - pivot, deg));
    return Shape([a, pivot, deg](V2 p) { return (*a)(pivot + Rotate(p - pivot, -deg)); }, box);
}

Shape Shape::Scaled(V2 pivot, V2 f) const {
    if (empty()) return *this;
    auto a = distance_;
    // Distances come back in unscaled pixels, and multiplying by the smaller factor keeps them
    // from being overstated. For {2, 1} a point 4 pixels off along x reads 2. Neither factor may
    // be 0.
    const float m = std::min(std::fabs(f.x), std::fabs(f.y));
    Box box;
    for (V2 c : {V2{bounds_.x0, bounds_.y0}, V2{bounds_.x1, bounds_.y1}}) box = box.Including(pivot + (c - pivot) * f);
    return Shape([a, pivot, f, m](V2 p) { return (*a)(pivot + (p - pivot) / f) * m; }, box);
}

Shape Shape::Mirrored(float x) const {
    if (empty()) return *this;
    auto a = distance_;
    // Mirroring swaps the left and right edges: 10 to 30 about x = 50 becomes 70 to 90.
    const Box box{2 * x - bounds_.x1, bounds_.y0, 2 * x - bounds_.x0, bounds_.y1};
    return Shape([a, x](V2 p) { return (*a)(V2{2 * x - p.x, p.y}); }, box);
}

}  // namespace sprite_tool
