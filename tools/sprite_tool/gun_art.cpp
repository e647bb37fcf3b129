/*
 * Paints the pictures for the shooting mode and packs them into one named sprite sheet. A small
 * table of looks drives both the guns and their sights, so a gun and its sight share the same
 * glow. Each picture is layered from the back: a dark or faint surround first, then the coloured
 * shapes, then the highlights. Building and writing are separate steps, so the sheet can be made
 * without touching the disk.
 */
#include "tools/sprite_tool/gun_art.h"

#include <cmath>
#include <filesystem>

#include "tools/sprite_tool/shape.h"

namespace sprite_tool {

namespace {

constexpr Rgba kInk = Hex(0x161226);
// Has to equal kGunPixelsPerUnit, which is the scale written with the sheet; the sizes quoted in
// WriteGunSheet's note depend on it as well.
constexpr int kUnit = 128;

// A gun's outline and parts, in a picture one unit wide and two tall.
struct GunLook {
    // The body colour also paints the barrels, trim is used for the grip alone, and glow colours
    // the strip, the muzzle and the matching sight.
    Rgba body, trim, glow;
    int barrels;        // side by side
    float barrelLength; // of the picture's height above the grip
    float bodyWidth;    // of the picture's width
};

// Works in fractions of the canvas, so the drawing scales with it. The body is filled after the
// grip and the barrels to cover the places where they meet.
void PaintGun(Canvas& cv, const GunLook& g) {
    const float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
    const float cx = w / 2;
    const float gripTop = h * 0.62f;
    // The grip and the body behind it.
    const Shape grip = Shape::RoundRect({cx, h * 0.8f}, {w * 0.16f, h * 0.17f}, w * 0.06f);
    const Shape body = Shape::RoundRect({cx, gripTop}, {w * g.bodyWidth / 2, h * 0.12f}, w * 0.1f);
    Shape barrels;
    // For the longest gun on a canvas 256 tall, gripTop is about 158.7 and the barrel takes 140.8,
    // which puts the muzzle near 17.9 and leaves room for the outline above it.
    const float barrelTop = gripTop - h * g.barrelLength;
    const float spacing = w * 0.2f;
    for (int i = 0; i < g.barrels; ++i) {
        // Centres the row of barrels: one barrel gets offset 0, two get -0.5 and 0.5 of the
        // spacing. Dividing by 2.0f matters, since whole-number division would turn that half into
        // 0. The muzzle loop below repeats this formula and must stay the same.
        const float x = cx + (static_cast<float>(i) - (g.barrels - 1) / 2.0f) * spacing;
        const Shape b = Shape::RoundRect({x, (barrelTop + gripTop) / 2}, {w * 0.075f, (gripTop - barrelTop) / 2},
                                         w * 0.04f);
        barrels = i == 0 ? b : (barrels | b);
    }
    // One silhouette serves twice. Grown, it gives a single outline with no dark lines between the
    // parts; shrunk, it keeps the gloss away from the edge.
    const Shape all = grip | body | barrels;
    cv.Fill(all.Grown(w * 0.05f), kInk);
    cv.Fill(grip, Linear({0, gripTop}, Lighter(g.trim, -0.1f), {0, h}, Lighter(g.trim, -0.45f)));
    cv.Fill(barrels, Linear({cx - w * 0.3f, 0}, Lighter(g.body, 0.25f), {cx + w * 0.3f, 0}, Lighter(g.body, -0.35f)));
    cv.Fill(body, Linear({0, gripTop - h * 0.12f}, Lighter(g.body, 0.2f), {0, gripTop + h * 0.12f},
                         Lighter(g.body, -0.3f)));
    // A glowing strip along the body and the muzzle's rim.
    cv.Fill(Shape::RoundRect({cx, gripTop}, {w * g.bodyWidth * 0.32f, h * 0.02f}, h * 0.02f), g.glow);
    for (int i = 0; i < g.barrels; ++i) {
        const float x = cx + (static_cast<float>(i) - (g.barrels - 1) / 2.0f) * spacing;
        cv.Fill(Shape::Circle({x, barrelTop + w * 0.05f}, w * 0.045f), g.glow);
    }
    // Gloss down the left side.
    cv.Fill(all.Grown(-w * 0.03f) & Shape::RoundRect({cx - w * 0.12f, h * 0.55f}, {w * 0.05f, h * 0.4f}, w * 0.04f),
            Hex(0xffffff), 0.25f);
}

// A sight: a ring with four ticks, in the gun's glow.
Canvas Sight(Rgba glow, int style) {
    Canvas cv(kUnit, kUnit);
    const V2 c{kUnit / 2.0f, kUnit / 2.0f};
    const float r = kUnit * 0.36f;
    const Shape ring = Shape::Circle(c, r).Minus(Shape::Circle(c, r - 7));
    Shape ticks;
    for (int i = 0; i < 4; ++i) {
        // The ticks are a quarter turn apart. Style 2 adds an eighth of a turn, which changes the
        // upright cross into a diagonal one.
        const float a = static_cast<float>(i) * 1.5707963f + (style == 2 ? 0.785398f : 0.0f);
        const V2 d{std::cos(a), std::sin(a)};
        const Shape t = Shape::Capsule(c + d * (r - 16), c + d * (r + 14), 4);
        ticks = i == 0 ? t : (ticks | t);
    }
    Shape mark = ring | ticks;
    // Style 1 alone gets this second, smaller ring, 5 pixels wide.
    if (style == 1) mark = mark | Shape::Circle(c, r * 0.45f).Minus(Shape::Circle(c, r * 0.45f - 5));
    cv.Fill(mark.Grown(4), kInk, 0.85f);
    cv.Fill(mark, glow);
    cv.Fill(Shape::Circle(c, 5), Hex(0xffffff));
    return cv;
}

Canvas Spark() {
    Canvas cv(kUnit / 2, kUnit / 2);
    const V2 c{kUnit / 4.0f, kUnit / 4.0f};
    std::vector<V2> star;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 8;
        // Long and short radii alternate, about 29.4 and 10.2 pixels, so 16 corners make a star
        // with 8 points that stays inside the 64-pixel canvas.
        const float r = (i % 2 ? 0.16f : 0.46f) * kUnit / 2;
        star.push_back(c + V2{std::cos(a) * r, std::sin(a) * r});
    }
    cv.Fill(Shape::Polygon(star), Radial(c, kUnit * 0.25f, Hex(0xffffff), Hex(0xffffff, 0.3f)));
    return cv;
}

Canvas TapLine() {
    Canvas cv(kUnit * 6, 28);
    const float w = static_cast<float>(cv.width());
    const Shape bar = Shape::Capsule({14, 14}, {w - 14, 14}, 7);
    // The glow is the widest layer: 7 + 6 = 13 pixels on each side of the middle at y = 14, which
    // just fits the height of 28.
    cv.Fill(bar.Grown(6), Hex(0x6ff3ff), 0.25f);
    cv.Fill(bar.Grown(2), kInk, 0.8f);
    cv.Fill(bar, Linear({0, 0}, Hex(0x7df9ff), {w, 0}, Hex(0xff6ad5)));
    cv.Fill(Shape::Capsule({20, 12}, {w - 20, 12}, 2), Hex(0xffffff), 0.7f);
    return cv;
}

// The position matters: entry i becomes gun-(i + 1), and the same i picks the style of its sight.
const GunLook kLooks[3] = {
    {Hex(0x4a6cff), Hex(0x2b2f4a), Hex(0x7df9ff), 1, 0.42f, 0.5f},   // gun-1: a compact blaster
    {Hex(0xff5a5f), Hex(0x3a2430), Hex(0xffd34a), 2, 0.36f, 0.7f},   // gun-2: twin barrels
    {Hex(0x3ddc84), Hex(0x22352b), Hex(0xe9ff70), 1, 0.55f, 0.42f},  // gun-3: a long rifle
};

}  // namespace

SpriteSheet BuildGunSheet() {
    SpriteSheet sheet;
    for (int i = 0; i < 3; ++i) {
        Canvas gun(kUnit, kUnit * 2);
        PaintGun(gun, kLooks[i]);
        // Trim::None keeps the full canvas, so all guns share one size and the muzzle can be found
        // from the frame.
        sheet.Add("gun-" + std::to_string(i + 1), std::move(gun), Trim::None);
        sheet.Add("sight-" + std::to_string(i + 1), Sight(kLooks[i].glow, i), Trim::None);
    }
    sheet.Add("flash", Spark(), Trim::None);
    sheet.Add("tapLine", TapLine(), Trim::None);
    return sheet;
}

bool WriteGunSheet(const std::string& assetsDir, std::string* error) {
    // With an error_code a failed create_directories doesn't throw; the result reported to the
    // caller is that of Write.
    std::error_code ec;
    std::filesystem::create_directories(assetsDir + "/guns", ec);
    const char* note = "guns: 128 pixels a unit. Guns 128 x 256 with the muzzle at the top, sights 128 x 128, untrimmed";
    return BuildGunSheet().Write(assetsDir + "/guns", kGunSheetId, kGunPixelsPerUnit, note, error);
}

}  // namespace sprite_tool
