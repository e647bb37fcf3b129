#include "tools/sprite_tool/note_skin.h"

#include <cmath>
#include <cstdio>

#include "tools/sprite_tool/character_controller.h"

namespace sprite_tool {

namespace {

constexpr Rgba kInk = Hex(0x1b1430);
constexpr int kNote = 256;      // a note's frame: one unit
constexpr int kReceptor = 320;  // receptors leave room for the glow of a hit
constexpr int kSplash = 384;
constexpr int kHoldWidth = 100, kHoldSlice = 64;
// Which way each lane's arrow points, turned from pointing up.
constexpr float kTurn[4] = {-90, 180, 0, 90};

std::string Named(const std::string& prefix, int lane, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", i);
    return prefix + kLaneNames[lane] + buf;
}

// A chunky arrow pointing up, centred on c, size the width of its head.
Shape Arrow(V2 c, float size, float deg) {
    const float k = size / 2;
    const float r = 0.07f * k;  // the corners' rounding, taken off the points first
    const std::vector<V2> pts = {
        {0, -0.86f * k + r * 1.9f}, {0.9f * k - r * 1.6f, -0.02f * k - r}, {0.36f * k - r, -0.02f * k - r},
        {0.36f * k - r, 0.82f * k - r}, {-0.36f * k + r, 0.82f * k - r}, {-0.36f * k + r, -0.02f * k - r},
        {-0.9f * k + r * 1.6f, -0.02f * k - r},
    };
    std::vector<V2> turned;
    for (V2 p : pts) turned.push_back(c + Rotate(p + V2{0, 0.02f * k}, deg));
    return Shape::Polygon(turned).Grown(r);
}

// The tap note of a lane: a glossy arrow in its colour with a heavy outline.
void PaintNote(Canvas& cv, V2 c, float size, int lane, float glow = 0) {
    const Rgba col = LaneColour(lane);
    const Shape arrow = Arrow(c, size, kTurn[lane]);
    const float u = size / 256;
    if (glow > 0)
        for (int i = 4; i >= 1; --i) cv.Fill(arrow.Grown(u * (10.0f + 9 * i)), Lighter(col, 0.3f), 0.12f * glow);
    cv.Fill(arrow.Grown(13 * u), kInk);
    const Box b = arrow.bounds();
    cv.Fill(arrow, Linear({0, b.y0}, Lighter(col, 0.28f), {0, b.y1}, Lighter(col, -0.22f)));
    // A bevel: a darker lower rim and a light upper rim inside the outline.
    cv.Fill(arrow.Minus(arrow.Moved({0, -7 * u})), Lighter(col, -0.35f), 0.7f);
    cv.Fill(arrow.Grown(-9 * u).Minus(arrow.Grown(-13 * u)), Hex(0xffffff), 0.55f);
    // Gloss over the top half.
    const Shape gloss = arrow.Grown(-16 * u) & Shape::Ellipse(c + V2{-0.12f * size, -0.2f * size}, {0.42f * size, 0.3f * size});
    cv.Fill(gloss, Hex(0xffffff), 0.28f);
    cv.Fill(Shape::Circle(c + V2{-0.18f * size, -0.2f * size}, 6 * u) & arrow.Grown(-10 * u), Hex(0xffffff), 0.9f);
    if (glow > 0) cv.Fill(arrow.Grown(-14 * u), Hex(0xffffff), 0.55f * glow);
}

Canvas Note(int lane) {
    Canvas cv(kNote, kNote);
    PaintNote(cv, {kNote / 2.0f, kNote / 2.0f}, 226, lane);
    return cv;
}

// A receptor: a quiet grey arrow; pressed it sinks and takes on its lane's colour; hit it flares.
Canvas Receptor(int lane, float press, float hit) {
    Canvas cv(kReceptor, kReceptor);
    const V2 c{kReceptor / 2.0f, kReceptor / 2.0f};
    if (hit > 0) {
        PaintNote(cv, c, 226 * (1 + 0.1f * hit), lane, hit);
        return cv;
    }
    const float size = 226 * (1 - 0.1f * press);
    const float u = size / 256;
    const Shape arrow = Arrow(c, size, kTurn[lane]);
    const Rgba grey = Hex(0x8f97bd);
    const Rgba fill = Mix(grey, LaneColour(lane), 0.55f * press);
    cv.Fill(arrow.Grown(12 * u), kInk, 0.92f);
    cv.Fill(arrow, Linear({0, c.y - size / 2}, Lighter(fill, 0.15f), {0, c.y + size / 2}, Lighter(fill, -0.2f)), 0.95f);
    cv.Fill(arrow.Grown(-16 * u), Lighter(fill, -0.32f + 0.12f * press), 0.9f);
    cv.Fill(arrow.Grown(-9 * u).Minus(arrow.Grown(-12 * u)), Hex(0xffffff), 0.35f + 0.2f * press);
    return cv;
}

// A slice of a long note's body: a band in the lane's colour, the same all the way down.
Shape HoldBand(float w, float top, float bottom) {
    return Shape::Polygon({{w / 2 - 36, top}, {w / 2 + 36, top}, {w / 2 + 36, bottom}, {w / 2 - 36, bottom}});
}

// shine > 0 lights the band up (the pulsing skin's beat).
void PaintHold(Canvas& cv, const Shape& band, int lane, float shine = 0) {
    const Rgba col = Lighter(LaneColour(lane), shine);
    cv.Fill(band.Grown(9), kInk, 0.95f);
    cv.Fill(band, Lighter(col, -0.05f), 0.92f);
    const float cx = cv.width() / 2.0f;
    cv.Fill(band & Shape::Polygon({{cx - 36, -1000}, {cx - 24, -1000}, {cx - 24, 1000}, {cx - 36, 1000}}), Lighter(col, -0.3f), 0.8f);
    cv.Fill(band & Shape::Polygon({{cx - 8, -1000}, {cx + 10, -1000}, {cx + 10, 1000}, {cx - 8, 1000}}), Lighter(col, 0.45f), 0.75f);
}

Canvas HoldSlice(int lane, float shine = 0) {
    Canvas cv(kHoldWidth, kHoldSlice);
    PaintHold(cv, HoldBand(kHoldWidth, -100, kHoldSlice + 100), lane, shine);
    return cv;
}

Canvas HoldEnd(int lane, float shine = 0) {
    Canvas cv(kHoldWidth, kHoldWidth);
    const float cx = kHoldWidth / 2.0f;
    // Flat at the top where it meets the body, rounded at the bottom.
    const Shape end = HoldBand(kHoldWidth, -100, 40) | Shape::Capsule({cx, 0}, {cx, 54}, 36);
    PaintHold(cv, end, lane, shine);
    return cv;
}

// Deterministic scatter for the splash's sparks.
float Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

Shape Sparkle(V2 c, float r, float deg) {
    std::vector<V2> pts;
    for (int i = 0; i < 8; ++i) pts.push_back(c + Rotate(V2{i % 2 == 0 ? r : r * 0.28f, 0}, deg + i * 45.0f));
    return Shape::Polygon(pts);
}

// One frame of the burst when a note lands dead on: t runs 0 to 1.
Canvas Splash(int lane, float t) {
    Canvas cv(kSplash, kSplash);
    const V2 c{kSplash / 2.0f, kSplash / 2.0f};
    const float z = kSplash / 448.0f;  // drawn for a 448-pixel frame
    const Rgba col = LaneColour(lane), light = Lighter(col, 0.45f);
    const float out = 1 - (1 - t) * (1 - t);  // fast, then slowing
    const float fade = std::pow(1 - t, 1.2f);
    // A glow in the lane's colour, brightest at the start.
    cv.Fill(Shape::Circle(c, (60 + 100 * out) * z), Radial(c, (60 + 100 * out) * z, WithAlpha(light, 0.75f), WithAlpha(col, 0)), fade);
    // A star that bursts open and is gone by the middle.
    if (t < 0.5f) {
        const float k = 1 - t * 2;
        std::vector<V2> star;
        for (int i = 0; i < 16; ++i)
            star.push_back(c + Rotate(V2{0, -(i % 2 == 0 ? 150.0f : 48.0f) * z * (0.55f + 0.45f * out)}, i * 22.5f + lane * 9));
        cv.Fill(Shape::Polygon(star), light, k);
        cv.Fill(Shape::Polygon(star).Grown(-14 * z), Hex(0xffffff), k);
    }
    // A ring that widens and thins.
    const float r = (50 + 100 * out) * z, w = (6 + 34 * (1 - t)) * z;
    const Shape ring = Shape::Circle(c, r + w / 2).Minus(Shape::Circle(c, r - w / 2));
    cv.Fill(ring.Grown(3), Lighter(col, -0.25f), fade * 0.8f);
    cv.Fill(ring, col, fade);
    cv.Fill(Shape::Circle(c, r + w * 0.2f).Minus(Shape::Circle(c, r - w * 0.2f)), Hex(0xffffff), fade * 0.85f);
    // Shards thrown out past the ring.
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45.0f + 22.5f + lane * 9;
        const V2 dir = Rotate(V2{0, -1}, a);
        const float d0 = r + (8 + 30 * out) * z, len = 70 * z * (1 - 0.6f * t), half = 16 * z * (1 - 0.7f * t);
        const V2 a0 = c + dir * d0, a1 = c + dir * (d0 + len), mid = c + dir * (d0 + len * 0.4f);
        const Shape shard = Shape::Polygon({a0, mid + Perp(dir) * half, a1, mid - Perp(dir) * half});
        cv.Fill(shard.Grown(2.5f), Lighter(col, -0.25f), fade);
        cv.Fill(shard, col, fade);
        cv.Fill(shard.Grown(-half * 0.45f), Hex(0xffffff), fade);
    }
    // Sparks scattered farther out.
    for (int i = 0; i < 7; ++i) {
        const float a = Hash(lane, i) * 360, dist = (120 + 80 * Hash(i, lane + 7)) * z;
        const V2 p = c + Rotate(V2{0, -1}, a) * (dist * (0.45f + 0.55f * out));
        const float sz = (11 + 10 * Hash(i, 3)) * z * (1 - t * 0.8f);
        cv.Fill(Sparkle(p, sz * 1.5f, a + t * 90), col, fade * 0.9f);
        cv.Fill(Sparkle(p, sz, a + t * 90), Hex(0xffffff), fade);
    }
    return cv;
}

// ---- The pulsing skin ----

// How far through its swell frame i of the pulse is: 0 at rest, 1 at the peak.
float Pulse(int i) { return 0.5f - 0.5f * std::cos(6.2831853f * static_cast<float>(i) / kPulseFrames); }

// A pulsing note: it swells a little and glows at the peak; the frame leaves room for the glow.
Canvas PulseNote(int lane, float pulse) {
    Canvas cv(kReceptor, kReceptor);
    PaintNote(cv, {kReceptor / 2.0f, kReceptor / 2.0f}, 226 * (1 + 0.07f * pulse), lane, pulse);
    return cv;
}

// The pulsing skin's receptor: a dim arrow of the lane's colour inside a ring.
Canvas RingReceptor(int lane) {
    Canvas cv(kReceptor, kReceptor);
    const V2 c{kReceptor / 2.0f, kReceptor / 2.0f};
    const Rgba col = LaneColour(lane);
    const float size = 200, u = size / 256;
    const Shape ring = Shape::Circle(c, 140).Minus(Shape::Circle(c, 124));
    cv.Fill(ring.Grown(5), kInk, 0.85f);
    cv.Fill(ring, Lighter(col, -0.1f), 0.9f);
    const Shape arrow = Arrow(c, size, kTurn[lane]);
    cv.Fill(arrow.Grown(12 * u), kInk, 0.9f);
    cv.Fill(arrow, Lighter(col, -0.45f), 0.85f);
    cv.Fill(arrow.Grown(-9 * u).Minus(arrow.Grown(-13 * u)), Lighter(col, 0.3f), 0.8f);
    return cv;
}

// Drawn at the default skin's size, kept at half.
Canvas Half(const Canvas& full) { return full.Resized(full.width() / 2, full.height() / 2); }

}  // namespace

Rgba LaneColour(int lane) {
    static const Rgba colours[4] = {Hex(0xff5aa5), Hex(0xffb12b), Hex(0x27d3bd), Hex(0x5a7dff)};
    return colours[std::clamp(lane, 0, 3)];
}

SpriteSheet BuildNoteSkin() {
    SpriteSheet sheet;
    for (int lane = 0; lane < 4; ++lane) {
        sheet.Add(Named("note", lane, 0), Note(lane));
        sheet.Add(Named("hold", lane, 0), HoldSlice(lane), Trim::None);
        sheet.Add(Named("holdEnd", lane, 0), HoldEnd(lane), Trim::None);
        sheet.Add(Named("static", lane, 0), Receptor(lane, 0, 0));
        for (int i = 0; i < 3; ++i) sheet.Add(Named("press", lane, i), Receptor(lane, 1 - i * 0.25f, 0));
        for (int i = 0; i < 4; ++i) sheet.Add(Named("confirm", lane, i), Receptor(lane, 0, 1 - i * 0.28f));
        for (int i = 0; i < 6; ++i) sheet.Add(Named("splash", lane, i), Splash(lane, i / 6.0f));
    }
    return sheet;
}

SpriteSheet BuildPulseNoteSkin() {
    SpriteSheet sheet;
    for (int lane = 0; lane < 4; ++lane) {
        for (int i = 0; i < kPulseFrames; ++i) {
            const float pulse = Pulse(i);
            sheet.Add(Named("note", lane, i), Half(PulseNote(lane, pulse)));
            sheet.Add(Named("hold", lane, i), Half(HoldSlice(lane, 0.3f * pulse)), Trim::None);
            sheet.Add(Named("holdEnd", lane, i), Half(HoldEnd(lane, 0.3f * pulse)), Trim::None);
        }
        sheet.Add(Named("static", lane, 0), Half(RingReceptor(lane)));
    }
    return sheet;
}

bool WritePulseNoteSkin(const std::string& assetsDir, std::string* error) {
    const char* note =
        "pulsing note skin: 128 pixels a unit. Notes and receptors are 160 x 160 untrimmed, centred, the notes "
        "with room for their glow; hold slices stretch along y; holdEnd's rounded end is at the bottom. The hit "
        "flashes and splashes are the default skin's";
    return BuildPulseNoteSkin().Write(assetsDir + "/notes", kPulseNoteSkinId, kPulseNotePixelsPerUnit, note, error);
}

bool WriteNoteSkin(const std::string& assetsDir, std::string* error) {
    const char* note =
        "note skin: 256 pixels a unit. Notes are 256 x 256 and receptors 320 x 320 untrimmed, centred; a hold slice "
        "stretches along y; holdEnd's rounded end is at the bottom of its picture";
    return BuildNoteSkin().Write(assetsDir + "/notes", kNoteSkinId, kNotePixelsPerUnit, note, error);
}

}  // namespace sprite_tool
