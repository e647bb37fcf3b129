#pragma once
// A filled region as a signed distance in pixels (below 0 inside), with the
// box it lies in. Shapes combine into new shapes; the canvas draws them with
// smooth edges from the distance.
#include <functional>
#include <memory>
#include <vector>

#include "tools/sprite_tool/geometry.h"

namespace sprite_tool {

class Shape {
public:
    using Distance = std::function<float(V2)>;

    Shape() = default;  // empty: nowhere inside
    Shape(Distance distance, Box bounds);

    float operator()(V2 p) const { return distance_ ? (*distance_)(p) : 1e9f; }
    const Box& bounds() const { return bounds_; }
    bool empty() const { return !distance_ || bounds_.empty(); }

    static Shape Circle(V2 centre, float radius);
    // Axis radii, turned by deg.
    static Shape Ellipse(V2 centre, V2 radii, float deg = 0);
    // Half sizes, corner radius, turned by deg about the centre.
    static Shape RoundRect(V2 centre, V2 half, float corner, float deg = 0);
    // A segment with a radius at each end.
    static Shape Capsule(V2 a, V2 b, float ra, float rb);
    static Shape Capsule(V2 a, V2 b, float r) { return Capsule(a, b, r, r); }
    // Any simple polygon, corners in either order.
    static Shape Polygon(std::vector<V2> corners);
    // A line through the points whose radius runs from r0 to r1.
    static Shape Stroke(const std::vector<V2>& points, float r0, float r1);
    // A quadratic curve from a to b pulled toward c, as a stroke.
    static Shape Curve(V2 a, V2 c, V2 b, float r0, float r1, int steps = 14);
    // The closed region inside a quadratic-curved outline: each corner is
    // followed by the control point of the curve to the next corner.
    static Shape CurvedPolygon(const std::vector<V2>& cornersAndControls, int steps = 10);

    Shape operator|(const Shape& o) const;  // union
    Shape operator&(const Shape& o) const;  // intersection
    Shape Minus(const Shape& o) const;
    // Union that melts the seam over k pixels.
    Shape Blend(const Shape& o, float k) const;
    // Grows outward by d pixels (inward when d < 0).
    Shape Grown(float d) const;
    Shape Moved(V2 d) const;
    Shape Rotated(V2 pivot, float deg) const;
    Shape Scaled(V2 pivot, V2 factor) const;
    // Mirrored left to right about x.
    Shape Mirrored(float x) const;

private:
    std::shared_ptr<const Distance> distance_;
    Box bounds_;
};

// Points along a quadratic curve, ends included.
std::vector<V2> CurvePoints(V2 a, V2 c, V2 b, int steps);

}  // namespace sprite_tool
