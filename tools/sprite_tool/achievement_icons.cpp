/*
 * Draws the achievement badges from one table of names, disc colours and mark functions, and saves
 * each as a PNG. DrawBadge calls a row's function to get its mark as a Shape in canvas
 * coordinates, then paints disc, rim, shadow and mark in that order. The name list and the writer
 * both walk the same table, so a new row is enough to add a badge to both.
 */
#include "tools/sprite_tool/achievement_icons.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include "tools/sprite_tool/canvas.h"

namespace sprite_tool {

namespace {

constexpr float S = kAchievementIconSize;
// The canvas centre, (64, 64); the literal coordinates in the marks assume the same 128-pixel
// canvas.
constexpr V2 C{S / 2, S / 2};

// Corners alternate between the two radii, beginning with an outer one: five points give ten
// corners, 36 degrees apart. The cosine is negated because y grows downwards.
Shape Star(V2 centre, float outer, float inner, int points = 5) {
    std::vector<V2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = (180.0f / points) * i;  // 0 points up
        corners.push_back(centre + V2{std::sin(a * kPi / 180) * r, -std::cos(a * kPi / 180) * r});
    }
    return Shape::Polygon(corners);
}

// The radius is the outer edge and the thickness goes inwards: radius 44 with thickness 9 covers
// 35 to 44.
Shape Ring(V2 centre, float radius, float thickness) {
    return Shape::Circle(centre, radius).Minus(Shape::Circle(centre, radius - thickness));
}

// The name doubles as the file name without its extension, so it has to be unique in the table.
struct Badge {
    const char* name;
    unsigned disc;  // 0xRRGGBB
    std::function<Shape()> mark;
};

const std::vector<Badge>& Badges() {
    static const std::vector<Badge> kBadges = {
        {"unlock_mode_icon", 0xE8A93A,
         [] {  // an open padlock: the shackle lifted off to one side
             const Shape body = Shape::RoundRect({64, 80}, {30, 24}, 8);
             // The box sits higher than the ring's centre, so the intersection keeps the upper
             // arc; the leg then extends it on the right side only.
             const Shape shackle = Ring({78, 44}, 20, 8) & Shape::RoundRect({78, 34}, {30, 22}, 0);
             const Shape leg = Shape::Capsule({94, 44}, {94, 56}, 4);
             const Shape keyhole = Shape::Circle({64, 76}, 6) | Shape::Capsule({64, 78}, {64, 90}, 3);
             // Cut out after the union, so the disc's colour shows through the keyhole.
             return (body | shackle | leg).Minus(keyhole);
         }},
        {"trophy", 0xD98B2B,
         [] {
             const Shape cup = Shape::CurvedPolygon({{36, 30}, {64, 30}, {92, 30}, {92, 62}, {64, 80}, {36, 62}});
             const Shape handles = Ring({34, 46}, 14, 6) | Ring({94, 46}, 14, 6);
             const Shape stem = Shape::RoundRect({64, 88}, {6, 10}, 2);
             const Shape base = Shape::RoundRect({64, 102}, {22, 6}, 3);
             return cup | handles | stem | base;
         }},
        {"star", 0x7C5CE6, [] { return Star(C + V2{0, 4}, 46, 20); }},
        {"target", 0xD8465C,
         [] { return Ring(C, 44, 9) | Ring(C, 27, 9) | Shape::Circle(C, 10); }},
        {"heart", 0xE0508E,
         [] {
             return Shape::Circle({46, 52}, 22) | Shape::Circle({82, 52}, 22) |
                    Shape::Polygon({{26, 60}, {102, 60}, {64, 102}});
         }},
        {"note", 0x3A96D6,
         [] {
             const Shape heads = Shape::Ellipse({42, 92}, {15, 11}, -20) | Shape::Ellipse({88, 82}, {15, 11}, -20);
             const Shape stems = Shape::RoundRect({54, 62}, {4, 30}, 2) | Shape::RoundRect({100, 52}, {4, 30}, 2);
             const Shape beam = Shape::Polygon({{50, 30}, {104, 20}, {104, 34}, {50, 44}});
             return heads | stems | beam;
         }},
        {"clock", 0x2AA88C,
         [] {
             return Ring(C, 44, 8) | Shape::Capsule(C, {64, 34}, 5) | Shape::Capsule(C, {86, 72}, 5) |
                    Shape::Circle(C, 7);
         }},
        {"crown", 0xC9A227,
         [] {
             const Shape crown = Shape::Polygon({{24, 92}, {24, 44}, {46, 66}, {64, 32}, {82, 66}, {104, 44}, {104, 92}});
             return crown | Shape::Circle({24, 40}, 7) | Shape::Circle({64, 28}, 7) | Shape::Circle({104, 40}, 7);
         }},
        {"lanes", 0x5A6AD8,
         [] {  // two lanes lit of four
             Shape s;
             for (int i = 0; i < 4; ++i) {
                 // Centres fall at 31, 53, 75 and 97, symmetric about 64.
                 const float x = 31 + 22 * i;
                 const Shape lane = Shape::RoundRect({x, 64}, {7, 40}, 6);
                 // Subtracting the lane shrunk by 3 leaves a 3-pixel outline for the unlit lanes.
                 s = s | (i == 1 || i == 2 ? lane : lane.Minus(lane.Grown(-3)));
             }
             return s;
         }},
        {"rising", 0x9B4FD0,
         [] {  // notes flying up
             const Shape head = Shape::Polygon({{64, 20}, {100, 58}, {80, 58}, {80, 106}, {48, 106}, {48, 58}, {28, 58}});
             return head;
         }},
        {"repeat", 0x3C7FB0,
         [] {  // a counter: three stacked bars, a tick on the top one
             const Shape bars = Shape::RoundRect({64, 90}, {36, 8}, 4) | Shape::RoundRect({64, 68}, {36, 8}, 4) |
                                Shape::RoundRect({64, 46}, {36, 8}, 4);
             // The tick is a cut, so it shows only where it crosses a bar.
             return bars.Minus(Shape::Stroke({{44, 46}, {56, 54}, {82, 36}}, 3, 3));
         }},
        {"microphone", 0x8A6A5A,
         [] {
             const Shape head = Shape::Capsule({64, 38}, {64, 60}, 18);
             // The box is centred below the ring's centre, which leaves the lower arc as a cradle.
             const Shape cradle = Ring({64, 58}, 28, 6) & Shape::RoundRect({64, 76}, {34, 18}, 0);
             const Shape stand = Shape::Capsule({64, 86}, {64, 102}, 4) | Shape::Capsule({48, 104}, {80, 104}, 4);
             return head | cradle | stand;
         }},
        {"bolt", 0x2C2C48,
         [] { return Shape::Polygon({{74, 16}, {36, 72}, {60, 72}, {50, 112}, {92, 52}, {68, 52}}); }},
    };
    return kBadges;
}

Canvas DrawBadge(const Badge& badge) {
    Canvas c(kAchievementIconSize, kAchievementIconSize);
    const Rgba disc = Hex(badge.disc);
    // A radius of 62 leaves a 2-pixel margin around the disc. The gradient's centre is shifted up
    // and left, so the light seems to come from there.
    c.Fill(Shape::Circle(C, 62), Radial(C + V2{-18, -22}, 80, Lighter(disc, 0.25f), Lighter(disc, -0.2f)));
    c.Fill(Ring(C, 62, 4), Lighter(disc, -0.4f));
    const Shape mark = badge.mark();
    // Has to be painted before the white mark, or it would darken it.
    c.Fill(mark.Moved({0, 3}), Hex(0x000000), 0.25f);  // a soft drop under the mark
    c.Fill(mark, Hex(0xFFFFFF));
    return c;
}

}  // namespace

std::vector<std::string> AchievementIconNames() {
    std::vector<std::string> names;
    for (const Badge& b : Badges()) names.push_back(b.name);
    return names;
}

// The error code from creating the folder is not looked at; a folder that could not be made shows
// up as a failed save. Badges saved before a failure stay on disk.
bool WriteAchievementIcons(const std::string& assets, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(assets + "/achievements", ec);
    for (const Badge& b : Badges())
        if (!DrawBadge(b).SavePng(assets + "/achievements/" + b.name + ".png", error)) return false;
    return true;
}

}  // namespace sprite_tool
