/*
 * Draws eyes, brows, mouths, hands, a microphone and sweat straight onto the caller's Toon,
 * keeping nothing between calls. Sizes are mostly fractions of one radius or half-width, and the
 * face parts are laid out along up and right axes turned by the head's angle, so a feature scales
 * and tilts as a whole. Pose values both move the points and choose between forms, such as an open
 * eye or a shut one. Later fills cover earlier ones, so the order of calls is the layering.
 */
#include "tools/sprite_tool/features.h"

#include <cmath>

namespace sprite_tool {

void Eye(Toon& t, V2 c, float r, float deg, const Pose& p, const EyeStyle& style) {
    Canvas& cv = t.canvas();
    // Squeezing closes the eye on top of the lid: eyeOpen 0.9 with squeeze 0.4 leaves 0.54.
    const float open = Clamp01(p.eyeOpen) * (1 - Clamp01(p.squeeze));
    const V2 up = Rotate(V2{0, -1}, deg), right = Rotate(V2{1, 0}, deg);
    // Tested before open: squeeze 0.6 with eyeOpen 0.4 gives open 0.16, which would otherwise draw
    // the soft shut curve.
    if (p.squeeze > 0.5f) {
        // Screwed shut: a chevron pointing at the nose.
        const float s = style.outerIsLeft ? 1.0f : -1.0f;
        const V2 tip = c + right * (r * 0.45f * s);
        const Shape chevron = Shape::Stroke({c - right * (r * 0.55f * s) + up * (r * 0.6f), tip,
                                             c - right * (r * 0.55f * s) - up * (r * 0.55f)},
                                            r * 0.2f, r * 0.2f);
        t.Inked(chevron);
        return;
    }
    if (open < 0.18f) {
        // Shut: a soft curve, smiling or flat.
        const float bow = p.smile > 0 ? r * 0.35f : -r * 0.1f;
        t.Inked(Shape::Curve(c - right * r * 0.8f, c - up * bow, c + right * r * 0.8f, r * 0.16f, r * 0.16f));
        return;
    }
    // The floor of 0.25 keeps the white from thinning to a sliver just above the shut limit of
    // 0.18.
    const V2 radii{r * 0.82f, r * 1.05f * std::max(open, 0.25f)};
    const V2 centre = c + up * (r * 1.05f * (1 - open) * 0.5f) * -1.0f;  // lids close from the top
    const Shape white = Shape::Ellipse(centre, radii, deg);
    // Ink goes first and slightly larger, so the rim left showing around the white is the outline.
    cv.Fill(white.Grown(t.inkWidth() * 0.8f), t.ink());
    cv.Fill(white, Linear(centre - up * radii.y, Hex(0xfdfbff), centre + up * radii.y, Hex(0xe4def0)));
    // Iris and pupil follow the look, clipped to the white.
    const V2 look = right * (p.lookX * r * 0.32f) - up * (p.lookY * r * 0.35f);
    // Measured from c, not from the lowered centre, so a closing lid covers the iris instead of
    // pushing it down.
    const V2 ic = c + look;
    const Shape iris = Shape::Circle(ic, r * 0.62f) & white;
    cv.Fill(iris, Linear(ic - up * r * 0.6f, Lighter(style.iris, -0.25f), ic + up * r * 0.6f, Lighter(style.iris, 0.25f)));
    cv.Fill(Shape::Circle(ic, r * 0.3f) & white, t.ink());
    // Both highlights use the head's axes and ignore which corner is the outer one, so the two
    // eyes catch the light on the same side.
    cv.Fill(Shape::Circle(ic - right * (r * 0.22f) + up * (r * 0.26f), r * 0.17f) & white, Hex(0xffffff));
    cv.Fill(Shape::Circle(ic + right * (r * 0.2f) - up * (r * 0.22f), r * 0.08f) & white, Hex(0xffffff), 0.8f);
    // Upper lid: a heavier line across the top.
    const V2 top = centre + up * radii.y;
    t.Inked(Shape::Curve(centre - right * (radii.x * 1.05f) + up * (radii.y * 0.25f), top + up * (r * 0.1f),
                         centre + right * (radii.x * 1.05f) + up * (radii.y * 0.25f), r * 0.13f, r * 0.13f));
    if (style.lashes > 0) {
        const float s = style.outerIsLeft ? -1.0f : 1.0f;
        // The sign is the reverse of the chevron's: lashes point away from the nose, the chevron
        // toward it.
        const V2 corner = centre + right * (radii.x * s) + up * (radii.y * 0.3f);
        t.Inked(Shape::Capsule(corner, corner + right * (r * 0.45f * s) + up * (r * 0.35f), r * 0.12f, r * 0.04f),
                style.lashes);
    }
}

void Brow(Toon& t, V2 c, float half, float thick, float deg, const Pose& p, float side, Rgba colour) {
    const V2 up = Rotate(V2{0, -1}, deg), right = Rotate(V2{1, 0}, deg);
    const V2 mid = c + up * (p.browUp * half * 0.45f);
    // Worry lifts the inner end; anger (browUp below 0) drops it.
    const float inner = p.browWorry * half * 0.6f + std::min(p.browUp, 0.0f) * half * 0.5f;
    // side turns the offset so that innerEnd lies toward the nose for either eye. With half 10,
    // full worry and browUp 0, the inner end rises 6 and the outer drops 1.8; with browUp -1 and
    // no worry, the whole brow drops 4.5, the inner end 5 more.
    const V2 innerEnd = mid - right * (half * side) + up * inner;
    const V2 outerEnd = mid + right * (half * side) - up * (inner * 0.3f);
    const Shape s = Shape::Curve(innerEnd, mid + up * (half * 0.18f), outerEnd, thick, thick * 0.6f);
    t.Part(s, colour, 0, 0);
}

void Mouth(Toon& t, V2 c, float hw, float deg, const Pose& p, Rgba inside) {
    Canvas& cv = t.canvas();
    const V2 up = Rotate(V2{0, -1}, deg), right = Rotate(V2{1, 0}, deg);
    const float open = Clamp01(p.mouthOpen), round = Clamp01(p.mouthRound);
    // Rounding narrows the mouth in step with its opening: half-width 20 shrinks to 11 when fully
    // round and open, and a closed mouth keeps its width.
    const float w = hw * (1 - 0.45f * round * open);
    const float lift = p.smile * hw * 0.28f;  // corners up for a smile
    const V2 l = c - right * w + up * lift, r = c + right * w + up * lift;
    if (open < 0.08f) {
        // The middle moves against the corners: at half-width 20 a full smile lifts the corners
        // 5.6 and lowers this control point 9. A negative smile turns both round into a frown.
        const V2 ctrl = c - up * (p.smile * hw * 0.45f);
        t.Inked(Shape::Curve(l, ctrl, r, hw * 0.09f, hw * 0.09f));
        return;
    }
    const V2 topCtrl = c + up * (open * hw * (0.25f + 0.35f * round)) - up * (p.smile * hw * 0.1f);
    // The jaw does most of the opening: at half-width 20, fully open with no smile or rounding,
    // the lower control point drops 18 while the upper rises 5.
    const V2 bottomCtrl = c - up * (open * hw * (0.9f + 0.6f * round)) - up * (p.smile * hw * 0.35f);
    const Shape hole = Shape::CurvedPolygon({l, topCtrl, r, bottomCtrl});
    cv.Fill(hole.Grown(t.inkWidth() * 0.85f), t.ink());
    cv.Fill(hole, inside);
    const Box b = hole.bounds();
    // Teeth along the top, tongue at the bottom.
    if (open > 0.3f) cv.Fill(hole & Shape::Ellipse(topCtrl * 0.5f + (l + r) * 0.25f + up * (hw * 0.05f), {w * 0.8f, hw * 0.22f}, deg), Hex(0xfdf7f2));
    const V2 tongue = bottomCtrl * 0.55f + c * 0.45f;
    // Clipped to the hole, so the tongue can't spill over the lip; its height has a floor of 4
    // pixels.
    cv.Fill(hole & Shape::Ellipse(tongue + up * (hw * 0.05f), {w * 0.62f, std::max(4.0f, (b.y1 - b.y0) * 0.3f)}, deg),
            Hex(0xe0647e));
}

void Hand(Toon& t, V2 c, V2 dir, float r, Rgba skin, float open) {
    // With unit length, the distances below depend on r alone, however long dir was.
    dir = Norm(dir);
    const V2 side = Perp(dir);
    if (open > 0.5f) {
        // Palm with four fingers spread along dir and a thumb off one side.
        Shape hand = Shape::Ellipse(c, {r * 0.95f, r * 0.85f}, std::atan2(dir.y, dir.x) * 180 / kPi);
        for (int i = 0; i < 4; ++i) {
            // Fingers fan out at -21, -7, 7 and 21 degrees; the inner two reach 1.49 r, the outer
            // two 1.37 r. All are joined into one shape before inking, so no outline cuts across
            // the palm.
            const float a = (i - 1.5f) * 14.0f;
            const V2 f = Rotate(dir, a);
            hand = hand | Shape::Capsule(c + f * (r * 0.5f), c + f * (r * (1.55f - 0.12f * std::fabs(i - 1.5f))), r * 0.26f, r * 0.22f);
        }
        hand = hand | Shape::Capsule(c + side * (r * 0.4f), c + side * (r * 1.1f) + dir * (r * 0.4f), r * 0.28f, r * 0.22f);
        t.Part(hand, skin, 0.7f, 0.6f);
        return;
    }
    const Shape fist = Shape::Circle(c, r).Blend(Shape::Circle(c + side * (r * 0.55f) - dir * (r * 0.2f), r * 0.45f), r * 0.3f);
    t.Part(fist, skin, 0.8f, 0.6f);
    // Knuckle creases.
    for (int i = -1; i <= 1; i += 2)
        t.Inked(Shape::Capsule(c + dir * (r * 0.35f) + side * (r * 0.3f * i), c + dir * (r * 0.75f) + side * (r * 0.3f * i),
                               r * 0.07f, r * 0.07f), 0.6f);
}

void Microphone(Toon& t, V2 grip, V2 dir, float s, Rgba body, Rgba head) {
    dir = Norm(dir);
    const V2 base = grip - dir * (14 * s), top = grip + dir * (16 * s);
    t.Part(Shape::Capsule(base, top, 5 * s, 7 * s), body, 1, 1);
    // The head's centre sits 25 s from the grip with radius 11 s, so it overlaps the end of the
    // body.
    const V2 hc = top + dir * (9 * s);
    t.Part(Shape::Circle(hc, 11 * s), head, 1, 1);
    // Grille lines.
    const V2 side = Perp(dir);
    // Bars at -5.5, 0 and 5.5 s, clipped to a circle 1 s inside the head so they stay clear of its
    // outline.
    for (int i = -1; i <= 1; ++i)
        t.canvas().Fill(Shape::Capsule(hc + side * (i * 5.5f * s) - dir * (8 * s), hc + side * (i * 5.5f * s) + dir * (8 * s), 0.9f * s) &
                            Shape::Circle(hc, 10 * s),
                        Lighter(head, -0.35f), 0.7f);
    t.canvas().Fill(Shape::Circle(hc - side * (4 * s) - dir * (3 * s) + V2{-2 * s, -3 * s}, 3 * s), Hex(0xffffff), 0.8f);
}

void Sweat(Toon& t, V2 c, float r, float amount, float side) {
    if (amount <= 0.05f) return;
    const Rgba water = Hex(0x9fd8ff);
    for (int i = 0; i < 2; ++i) {
        // The second drop hangs further out, lower and smaller: at r 50 and amount 1 the radii are
        // 8 and 6.
        const V2 d = c + V2{side * r * (1.05f + 0.18f * i), -r * (0.55f - 0.45f * i)};
        const float s = r * (0.16f - 0.04f * i) * amount;
        // A triangle reaching 2.4 s above the centre turns the circle into a teardrop; it points
        // up the screen whatever the head's tilt.
        const Shape drop = Shape::Circle(d, s) | Shape::Polygon({d + V2{-s * 0.92f, -s * 0.3f}, d + V2{0, -s * 2.4f}, d + V2{s * 0.92f, -s * 0.3f}});
        t.Part(drop, water, 0.4f, 0);
        t.canvas().Fill(Shape::Circle(d + V2{-s * 0.35f, -s * 0.2f}, s * 0.3f), Hex(0xffffff));
    }
}

}  // namespace sprite_tool
