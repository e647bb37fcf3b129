// Otto, the first week's opponent: a big, broad block-party host with a tall
// flat-top, dark shades, a denim vest over an orange tee, a gold chain and a
// gold microphone. He faces the screen's right.
#include <cmath>

#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/features.h"
#include "tools/sprite_tool/skeleton.h"

namespace sprite_tool {

namespace {

// Draws a broad character from a Build and a Pose, and adjusts two of the inherited poses to suit
// him. Rest and Idle start from the CharacterArt versions and change a few fields; Draw then
// solves whatever pose it is given into joints and hangs the shapes on them. Layers go from back
// to front, with lowered arms before the head and raised arms after it. Drawing changes no member,
// so the result depends only on the pose, the headOnly flag and the numbers set in the
// constructor.
constexpr Rgba kSkin = Hex(0xc98a58);
constexpr Rgba kHair = Hex(0x2d221e);
constexpr Rgba kTee = Hex(0xf0663c);
constexpr Rgba kVest = Hex(0x3d62b0);
constexpr Rgba kShorts = Hex(0xb49a66);
constexpr Rgba kShoe = Hex(0xf4f1ec);
constexpr Rgba kShoeAccent = Hex(0xd93a3a);
constexpr Rgba kGold = Hex(0xf2c23a);
constexpr Rgba kShades = Hex(0x1e1b2c);

class OttoArt : public CharacterArt {
public:
    // The lengths are in canvas pixels, the same units as the shape sizes in Draw. Those sizes are
    // fixed numbers, so changing a bone here moves the joints but does not rescale the clothes
    // around them.
    OttoArt() {
        facing_ = 1;
        micHand_ = 1;
        energy_ = 0.95f;
        build_.centreX = 240;
        build_.groundY = groundY();
        build_.ankleLift = 14;
        build_.thigh = 50, build_.shin = 50;
        build_.torso = 104;
        build_.shoulderDrop = 14, build_.shoulderHalf = 58, build_.hipHalf = 26;
        build_.upperArm = 48, build_.foreArm = 44;
        build_.neckToHead = 56;
        build_.footSpread = 36;
    }
    std::string id() const override { return "otto"; }
    Rgba healthBarColour() const override { return Hex(0x3d62b0); }
    int width() const override { return 500; }
    int height() const override { return 440; }
    // A 200-pixel square centred on x = 240, the same as build_.centreX, so the head stays in the
    // middle of the icon.
    Box IconBox() const override { return {140, 56, 340, 256}; }

    // The upper arms mirror each other at 18 degrees, but both forearms get the same -8 and so
    // lean the same way. Fields not set here keep the base pose's values.
    Pose Rest() const override {
        Pose p = CharacterArt::Rest();
        p.lUpper = -18, p.lFore = -8;
        p.rUpper = 18, p.rFore = -8;
        p.smile = 0.7f;
        return p;
    }
    Pose Idle(float t) const override {
        // A heavy nod: the head dips deeper than the body.
        Pose p = CharacterArt::Idle(t);
        // A damped swing: 1 at t = 0, crossing zero near t = 0.43, and about -0.01 at t = 1. The
        // head thus starts 5 pixels lower and 3 degrees further tilted than the base pose, and has
        // all but settled by t = 1.
        const float dip = std::exp(-4.2f * t) * std::cos(t * kPi * 1.15f);
        // Added to what the base idle already set, so its own head movement is kept.
        p.headY += 5 * dip;
        p.headTilt += 3 * dip;
        return p;
    }

    void Draw(Canvas& canvas, const Pose& p, bool headOnly) const override {
        Toon t(canvas, 4.5f);
        const Skeleton s = Solve(build_, p);
        const float ha = s.headAngle;
        auto H = [&](float x, float y) { return s.head + Rotate(V2{x, y}, ha); };

        if (!headOnly) {
            t.GroundShadow({build_.centreX + p.hipX * 0.5f, groundY()}, 110);
            // Legs: bare shins under baggy shorts, big high-tops.
            for (int i = 0; i < 2; ++i) {
                // Both shins and shoes are finished before the shorts' loop starts, so the baggy
                // legs cover the knees and neither shin lands on top of the other leg's shorts.
                t.Part(Shape::Capsule(s.knee[i], s.foot[i], 15, 13), kSkin);
                const float out = i == 0 ? -1.0f : 1.0f;
                const V2 f = s.foot[i] + V2{out * 6, 2};
                const Shape shoe = Shape::RoundRect(f + V2{out * 4, 4}, {30, 14}, 12) | Shape::RoundRect(f + V2{0, -10}, {19, 14}, 8);
                t.Part(shoe, kShoe, 0.8f);
                canvas.Fill(Shape::RoundRect(f + V2{out * 4, 14}, {30, 4}, 3) & shoe, Hex(0x3a3550));
                // Multiplying x by out mirrors the stripe for the other foot, and the intersection
                // stops it at the shoe's edge.
                canvas.Fill(Shape::Curve(f + V2{-out * 14, -6}, f + V2{out * 2, 4}, f + V2{out * 26, -2}, 3.5f, 2) & shoe, kShoeAccent);
                canvas.Fill(Shape::RoundRect(f + V2{0, -20}, {19, 4}, 3) & shoe.Grown(1), kShoeAccent);
            }
            for (int i = 0; i < 2; ++i) {
                // The shorts' centre line ends 4 pixels before the knee. Norm needs hip and knee
                // to be apart, which the thigh length of 50 provides.
                const Shape shorts = Shape::Capsule(s.hipJoint[i] - s.up * 4, s.knee[i] - Norm(s.knee[i] - s.hipJoint[i]) * 4, 27, 22);
                t.Part(shorts, kShorts);
                // Just past halfway down the thigh, then 10 outward, with the sign chosen by leg.
                const V2 pocket = Lerp(s.hipJoint[i], s.knee[i], 0.55f) + s.side * (i == 0 ? -10.0f : 10.0f);
                canvas.Fill(Shape::RoundRect(pocket, {9, 11}, 3, p.lean).Grown(1.5f).Minus(Shape::RoundRect(pocket, {9, 11}, 3, p.lean)),
                            t.ink(), 0.6f);
            }
            // The belly in the tee, the vest open over it.
            const V2 sl = s.shoulder[0], sr = s.shoulder[1];
            // The belly ellipse reaches 62 to each side, beyond the hem's 46 plus 10 of growth, so
            // the tee bulges above the waist. The union makes it a single shape for shading.
            const Shape tee = Shape::Polygon({sl + s.up * 8, sr + s.up * 8, s.hip + s.side * 46, s.hip - s.side * 46}).Grown(10) |
                              Shape::Ellipse(s.hip + s.up * 34, {62, 50}, p.lean);
            t.Part(tee, kTee);
            for (int i = -1; i <= 1; i += 2) {
                // i picks the shoulder and mirrors every sideways offset. The front edges stand 14
                // from the middle at the neck and 30 at the hip; after growing by 6 the opening
                // widens from about 16 to 48, and the tee shows through.
                const Shape flap = Shape::Polygon({(i < 0 ? sl : sr) + s.up * 12 - s.side * (i * 4.0f), s.neck + s.side * (i * 14.0f),
                                                   s.hip + s.up * 6 + s.side * (i * 30.0f), s.hip + s.up * 2 + s.side * (i * 60.0f)})
                                       .Grown(6);
                t.Part(flap, kVest);
                // Stitching along the front edge.
                canvas.Fill(Shape::Stroke({s.neck + s.side * (i * 20.0f) - s.up * 6, s.hip + s.up * 10 + s.side * (i * 34.0f)}, 1.1f, 1.1f) &
                                flap.Grown(-3),
                            Hex(0xf0d7a0), 0.8f);
                canvas.Fill(Shape::RoundRect(s.hip + s.up * 44 + s.side * (i * 44.0f), {10, 7}, 2, p.lean).Grown(1.5f).Minus(
                                Shape::RoundRect(s.hip + s.up * 44 + s.side * (i * 44.0f), {10, 7}, 2, p.lean)),
                            t.ink(), 0.6f);
            }
            // Thick neck and a gold chain with a note on it.
            t.Part(Shape::Capsule(s.neck - s.up * 4, s.neck + s.headUp * 20, 22), kSkin, 0.8f, 0);
            const Shape chain = Shape::Curve(s.neck - s.side * 22 + s.up * 4, s.neck - s.up * 40, s.neck + s.side * 22 + s.up * 4, 2.6f, 2.6f);
            t.Part(chain, kGold, 0, 0.8f);
            // Repeats the middle point of the chain's curve, so the two have to move together. The
            // pendant's offsets are plain canvas ones, so it hangs upright when the body leans.
            const V2 pend = s.neck - s.up * 40;
            t.Part(Shape::Circle(pend + V2{-4, 6}, 6) | Shape::Capsule(pend + V2{1, 6}, pend + V2{1, -10}, 2) |
                       Shape::Capsule(pend + V2{1, -10}, pend + V2{8, -6}, 2),
                   kGold, 0.5f, 0.8f);
        }

        // Arms: thick, bare, with a sweatband; the gold microphone in the right hand.
        const float fore[2] = {p.lFore, p.rFore}, open[2] = {p.lOpen, p.rOpen};
        // Skin goes first, then the sleeve over the top 45 percent of the upper arm, then the
        // sweatband at the wrist, so each layer hides the edge beneath it.
        auto sleeveAndArm = [&](int i) {
            const V2 wrist = s.hand[i] - Limb(fore[i]) * 10;
            t.Part(Shape::Capsule(s.shoulder[i], s.elbow[i], 20, 17).Blend(Shape::Capsule(s.elbow[i], wrist, 17, 14), 4), kSkin);
            const V2 cuff = Lerp(s.shoulder[i], s.elbow[i], 0.45f);
            t.Part(Shape::Capsule(s.shoulder[i] + s.up * 2, cuff, 22, 20.5f), kTee, 0.8f);
            t.Part(Shape::Capsule(wrist - Limb(fore[i]) * 4, wrist + Limb(fore[i]) * 2, 14.5f), Hex(0xffffff), 0.5f, 0.3f);
            // The red stripe's radius of 15 exceeds the band's 14.5 so that it spans the full
            // width; intersecting with the band cuts off the excess.
            canvas.Fill(Shape::Capsule(wrist - Limb(fore[i]) * 1.5f, wrist - Limb(fore[i]) * 0.5f, 15) &
                            Shape::Capsule(wrist - Limb(fore[i]) * 4, wrist + Limb(fore[i]) * 2, 14.5f),
                        kShoeAccent);
        };
        auto hand = [&](int i) {
            if (i == micHand_) {
                // A lowered forearm has its microphone tipped upward: a direction of (0.6, 0.8)
                // becomes (0.6, -0.96) before normalising. With f.y at or below zero nothing is
                // added and the microphone follows the arm.
                const V2 f = Limb(fore[i]);
                Microphone(t, s.hand[i] + f * 3, Norm(f + V2{0, -2.2f * std::max(0.0f, f.y)}), 1.35f, Hex(0x3a3550), kGold);
            }
            Hand(t, s.hand[i] + Limb(fore[i]) * 3, Limb(fore[i]), 14, kSkin, i == micHand_ ? 0 : open[i]);
        };
        // Smaller y is higher on the canvas; the margin of 10 means a hand level with the shoulder
        // still counts as lowered.
        const bool raised[2] = {s.hand[0].y < s.shoulder[0].y - 10, s.hand[1].y < s.shoulder[1].y - 10};
        for (int i = 0; i < 2 && !headOnly; ++i)
            if (!raised[i]) {
                sleeveAndArm(i);
                // The microphone hand waits until after the head, so the microphone is never
                // hidden behind the chin.
                if (i != micHand_) hand(i);
            }

        // Head: a broad jaw, ears, the flat-top on top.
        for (int i = -1; i <= 1; i += 2) t.Part(Shape::Ellipse(H(i * 47.0f, 4), {9, 13}, ha), kSkin, 0.7f);
        const Shape face = Shape::RoundRect(H(0, 2), {46, 46}, 30, ha).Blend(Shape::RoundRect(H(0, 22), {44, 30}, 20, ha), 8);
        t.Part(face, kSkin, 0.8f);
        const Shape top = Shape::RoundRect(H(0, -60), {46, 26}, 9, ha).Minus(Shape::Ellipse(H(0, -18), {50, 14}, ha)) |
                          Shape::RoundRect(H(-43, -18), {6, 14}, 3, ha) | Shape::RoundRect(H(43, -18), {6, 14}, 3, ha);
        t.Part(top, kHair, 0.8f);
        canvas.Fill(Shape::RoundRect(H(-10, -80), {24, 3.5f}, 2, ha) & top, Lighter(kHair, 0.25f), 0.8f);
        // A short beard along the jaw and chin.
        const Shape beard = Shape::CurvedPolygon({H(-44, 14), H(-44, 52), H(0, 54), H(44, 52), H(44, 14), H(40, 36), H(0, 40), H(-40, 36)});
        // The opening is cut at height 30, the same as the Mouth call further down, so skin
        // surrounds the lips. Move both together.
        t.Part(beard.Minus(Shape::Ellipse(H(facing_ * 3, 30), {20, 9}, ha)), kHair, 0.6f, 0.5f);

        const float turn = facing_ * 5;
        // Brows over the shades say what his eyes would.
        Brow(t, H(-19 + turn, -21), 12, 4, ha, p, -1, kHair);
        Brow(t, H(21 + turn, -21), 12, 4, ha, p, 1, kHair);
        // Shades, knocked crooked by a flinch.
        const float crooked = p.squeeze * 8 + p.browWorry * 3;
        // A full squeeze of 1 slides the shades down 3 pixels and tilts them 8 degrees beyond the
        // head; a browWorry of 1 adds 3 degrees more.
        const V2 shadesAt = H(turn, -4 + p.squeeze * 3);
        Shape lenses;
        for (int i = -1; i <= 1; i += 2)
            lenses = lenses | Shape::RoundRect(shadesAt + Rotate(V2{i * 20.0f, 0}, ha + crooked), {17, 11}, 7, ha + crooked);
        // The lenses' inner edges are 3 from the middle, leaving a gap of 6; the bridge runs from
        // -6 to 6 and so overlaps both.
        lenses = lenses | Shape::Capsule(shadesAt + Rotate(V2{-6, -4}, ha + crooked), shadesAt + Rotate(V2{6, -4}, ha + crooked), 3);
        t.Part(lenses, kShades, 0, 0);
        // The glare's corners are not rotated, so its slant stays put on screen while the shades
        // tilt. Shrinking the lenses by 3 keeps a dark rim around it.
        canvas.Fill(lenses.Grown(-3) & Shape::Polygon({shadesAt + V2{-40, -12}, shadesAt + V2{-16, -12}, shadesAt + V2{-34, 12},
                                                      shadesAt + V2{-50, 12}}),
                    Hex(0x7fe3ff), 0.45f);
        canvas.Fill(lenses.Grown(-3) & Shape::Polygon({shadesAt + V2{4, -12}, shadesAt + V2{14, -12}, shadesAt + V2{0, 12},
                                                      shadesAt + V2{-10, 12}}),
                    Hex(0xff8fe0), 0.35f);
        // Painted after the shades because the nose starts at about 5 and the lenses reach down to
        // 7, so it overlaps their lower edge.
        t.Part(Shape::Ellipse(H(turn * 1.8f, 12), {8, 7}, ha), Lighter(kSkin, -0.06f), 0.8f, 0.8f);
        Mouth(t, H(turn * 1.2f, 30), 16, ha, p);
        Sweat(t, s.head, 48, p.sweat, -facing_);

        // Completes what the first pass left: whole raised arms, and the microphone hand in either
        // case. In a head-only picture neither loop runs.
        for (int i = 0; i < 2 && !headOnly; ++i) {
            if (raised[i]) sleeveAndArm(i);
            if (raised[i] || i == micHand_) hand(i);
        }
    }

private:
    Build build_;
};

}  // namespace

// Hands ownership to the caller as a CharacterArt; OttoArt itself cannot be named outside this
// file.
std::unique_ptr<CharacterArt> MakeOtto() { return std::make_unique<OttoArt>(); }

}  // namespace sprite_tool
