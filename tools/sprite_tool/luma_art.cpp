// Luma, the friend who watches every battle: she sits on her big coral
// boombox, mint bob swinging, feet kicking, and sways to the beat while its
// speakers thump.
#include <cmath>

#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/features.h"
#include "tools/sprite_tool/skeleton.h"

namespace sprite_tool {

namespace {

constexpr Rgba kSkin = Hex(0xf5c7a5);
constexpr Rgba kHair = Hex(0x63d6bf);
constexpr Rgba kSweater = Hex(0xa890ee);
constexpr Rgba kLeggings = Hex(0x2c2942);
constexpr Rgba kBoot = Hex(0x8c2f52);
constexpr Rgba kStar = Hex(0xffcf3a);
constexpr Rgba kBox = Hex(0xef5d5d);
constexpr Rgba kPanel = Hex(0xfbe6cf);
constexpr Rgba kGrille = Hex(0x2b2538);
constexpr Rgba kCone = Hex(0xc3cad8);

class LumaArt : public CharacterArt {
public:
    LumaArt() {
        facing_ = 1;
        micHand_ = -1;
        build_.centreX = 220;
        build_.groundY = groundY();
        build_.thigh = 40, build_.shin = 40;
        build_.crouch = 0.96f;
        // The hip's height above the ground is the ankle lift plus the bent legs, 40 * 2 * 0.96 =
        // 76.8, so this solves for the lift that brings the hips to kSeatY. Change the thigh, the
        // shin or the crouch above and the same numbers must change here.
        build_.ankleLift = groundY() - kSeatY - 40 * 2 * 0.96f;  // puts the hips on the seat
        build_.torso = 72;
        build_.shoulderDrop = 10, build_.shoulderHalf = 27, build_.hipHalf = 18;
        build_.upperArm = 34, build_.foreArm = 32;
        build_.neckToHead = 54;
    }
    std::string id() const override { return "luma"; }
    Rgba healthBarColour() const override { return Hex(0x63d6bf); }
    int width() const override { return 440; }
    int height() const override { return 420; }
    // A square of 196 by 196, centred on build_.centreX at 220.
    Box IconBox() const override { return {122, 38, 318, 234}; }
    bool isBystander() const override { return true; }

    Pose Rest() const override {
        Pose p;
        p.lUpper = -35, p.lFore = -10, p.rUpper = 35, p.rFore = 10;  // hands on the boombox
        p.lookX = 0.1f;
        p.smile = 0.6f;
        return p;
    }
    // One beat, with t running from 0 to 1. The caller swaps right to make her sway; s is the sign
    // that mirrors the pose.
    Pose Dance(bool right, float t) const override {
        // The beat lands at t 0: a dip and a snap to one side, easing as the beat goes on.
        const float s = right ? 1.0f : -1.0f;
        // Falls quickly: 1 on the beat, about 0.11 halfway and 0.01 at the end. Everything
        // multiplied by it is a short accent.
        const float dip = std::exp(-4.5f * t);
        // Eases from 1 down to 0.65 and not to 0, so she is still leaning when the beat ends.
        const float lean = 1 - 0.35f * Smooth(Clamp01(t));
        Pose p = Rest();
        p.lean = 7 * s * lean;
        p.headTilt = 9 * s * lean;
        p.headX = 5 * s * lean;
        p.hipY = 6 * dip;
        p.stretch = 1 - 0.04f * dip;
        // On the beat the hair is at -8 * s, trailing behind the lean, and it swings through to
        // nearly 4 * s as the dip fades.
        p.hairSwing = -12 * s * dip + 4 * s;
        p.lookX = 0.5f * s;
        p.lFootX = -10 * s * lean, p.rFootX = 10 * s * lean * 0.6f;
        // The foot opposite the leaning side kicks up by 8 on the beat and drops back with the
        // dip.
        p.lFootY = right ? -8 * dip : 0, p.rFootY = right ? 0 : -8 * dip;
        // The hand on the leaning side pats the boombox.
        (right ? p.rFore : p.lFore) += 25 * s * dip;
        p.eyeOpen = t < 0.17f ? 0.1f : 1;  // a happy blink on the beat
        p.smile = 0.8f;
        p.mouthOpen = 0.25f * dip;
        p.extra = dip;  // the speakers thump
        return p;
    }
    Pose Cheer(float t) const override {
        Pose p = Rest();
        // Rises from 0 to 1 at the middle and returns to 0. The clamp holds her down for any t
        // outside 0 to 1 instead of starting another hop.
        const float up = std::sin(Clamp01(t) * kPi);
        p.hipY = -12 * up;
        // The arms don't depend on up, so they are raised for the whole cheer. At these angles
        // both hands end above the neck, which makes Draw() paint them in front of the head.
        p.lUpper = -140, p.lFore = -170, p.rUpper = 140, p.rFore = 170;
        p.lOpen = p.rOpen = 1;
        p.mouthOpen = 0.8f, p.mouthRound = 0.2f, p.smile = 1;
        p.eyeOpen = 0.1f;
        p.lFootY = p.rFootY = -14 * up;
        p.lFootX = -8 * up, p.rFootX = 8 * up;
        p.hairSwing = 8 * up;
        p.extra = up;
        return p;
    }

    // Paints from back to front: back hair, boombox, legs, sweater, lowered arms, face, fringe,
    // raised arms. With headOnly just the hair, the face and their ornaments are drawn.
    void Draw(Canvas& canvas, const Pose& p, bool headOnly) const override {
        Toon t(canvas, 4);
        const Skeleton s = Solve(build_, p);
        const float ha = s.headAngle;
        // Turns an offset from the head's centre into a canvas position, tilted with the head.
        // Features placed through it stay put on the face in any pose.
        auto H = [&](float x, float y) { return s.head + Rotate(V2{x, y}, ha); };

        // The bob, behind the head.
        const Shape back = (Shape::Circle(H(0, -4), 64) & Shape::RoundRect(H(0, -20), {80, 62}, 10, ha)).Rotated(H(0, -50), p.hairSwing * 0.5f);
        // The rectangle's lower edge at 42 cuts the circle, which would reach 60, and gives the
        // bob its straight hem. It takes half of the hair swing and the fringe 0.3, both about the
        // same pivot, so the back moves more.
        t.Part(back, Lighter(kHair, -0.08f), 0.9f);

        if (!headOnly) {
            DrawBoombox(t, p.extra);
            // Sitting: thighs come toward us over the edge, shins hang in front of the box.
            for (int i = 0; i < 2; ++i) {
                const float o = i == 0 ? -1.0f : 1.0f;
                const V2 hip = s.hipJoint[i] + s.side * (o * 2);
                // The knee is placed from the seat rather than taken from the skeleton, whose legs
                // just serve to set the hip height. It takes half of the hip's vertical movement,
                // so a dip of 6 lowers the knees by 3 and they seem to rest on the edge.
                const V2 knee = V2{build_.centreX + o * 30 + p.hipX, kSeatY + 16 + p.hipY * 0.5f};
                // The shin hangs 70 below the knee. A negative foot offset shortens it: a kick of
                // -8 leaves 62.
                const V2 foot = knee + V2{o * 4 + (i == 0 ? p.lFootX : p.rFootX), 70 + (i == 0 ? p.lFootY : p.rFootY)};
                t.Part(Shape::Capsule(hip, knee, 18, 16), kLeggings);
                t.Part(Shape::Capsule(knee, foot, 15, 12), kLeggings);
                const Shape boot = Shape::RoundRect(foot + V2{o * 2, 6}, {17, 18}, 9) | Shape::RoundRect(foot + V2{o * 6, 20}, {21, 10}, 8);
                t.Part(boot, kBoot);
                // Cutting the sole with the boot's shape keeps the strip inside its rounded
                // outline.
                canvas.Fill(Shape::RoundRect(foot + V2{o * 6, 27}, {21, 3}, 2) & boot, Hex(0x3a2430));
                for (int k = 0; k < 2; ++k)
                    canvas.Fill(Shape::Capsule(foot + V2{-7, 1.0f + k * 7}, foot + V2{7, 3.0f + k * 7}, 1.6f), kPanel);
            }
            // An oversized sweater with a star on it.
            const V2 sl = s.shoulder[0], sr = s.shoulder[1];
            const Shape body = Shape::Polygon({sl + s.up * 4, sr + s.up * 4, s.hip + s.side * 36 - s.up * 6, s.hip - s.side * 36 - s.up * 6}).Grown(9);
            t.Part(body, kSweater);
            // The hem band is limited to the sweater's shape, so it can't stick out at the sides
            // when she leans.
            canvas.Fill(Shape::RoundRect(s.hip - s.up * 2, {40, 5}, 4, p.lean) & body, Lighter(kSweater, -0.18f), 0.8f);
            Star(t, s.neck - s.up * 34, 13, kStar, p.lean);
            t.Part(Shape::Ellipse(s.neck + s.up * 2, {17, 8}, p.lean), Lighter(kSweater, 0.3f), 0.3f, 0);
        }

        // Index 0 is left and 1 is right, matching the order in the skeleton's arrays.
        const float fore[2] = {p.lFore, p.rFore}, open[2] = {p.lOpen, p.rOpen};
        auto arm = [&](int i) {
            // The sleeve stops 6 short of the hand point and the hand is centred 2 beyond it, so
            // the hand comes out of the cuff. Painting the hand second hides the end of the
            // sleeve.
            const V2 wrist = s.hand[i] - Limb(fore[i]) * 6;
            t.Part(Shape::Capsule(s.shoulder[i], s.elbow[i], 13, 12).Blend(Shape::Capsule(s.elbow[i], wrist, 12, 12.5f), 3), kSweater);
            Hand(t, s.hand[i] + Limb(fore[i]) * 2, Limb(fore[i]), 9.5f, kSkin, open[i]);
        };
        // With y pointing down, a smaller y is higher. This test sends each arm to one of two
        // loops, so it is painted exactly once: before the face when lowered, after the fringe
        // when raised.
        const bool raised[2] = {s.hand[0].y < s.neck.y, s.hand[1].y < s.neck.y};
        for (int i = 0; i < 2 && !headOnly; ++i)
            if (!raised[i]) arm(i);

        // Face.
        const Shape face = Shape::Ellipse(H(0, 0), {51, 50}, ha).Blend(Shape::Ellipse(H(0, 18), {42, 36}, ha), 10);
        t.Part(face, kSkin, 0.8f);
        canvas.Fill(Shape::Ellipse(H(-27, 20), {10, 6}, ha), Hex(0xff7d98), 0.4f);
        canvas.Fill(Shape::Ellipse(H(29, 20), {10, 6}, ha), Hex(0xff7d98), 0.4f);
        const EyeStyle left{Hex(0x4a7be0), 1, true};
        // Both eyes share one style, and just the side of the outer corner differs. Change the
        // iris in left and the right eye follows.
        EyeStyle right = left;
        right.outerIsLeft = false;
        // The eyes at -18 and 20 are centred on 1, like the brows and the mouth, which turns the
        // face slightly to the screen's right.
        Eye(t, H(-18, 6), 14, ha, p, left);
        Eye(t, H(20, 6), 14, ha, p, right);
        Brow(t, H(-19, -15), 9, 2.6f, ha, p, -1, Lighter(kHair, -0.35f));
        Brow(t, H(21, -15), 9, 2.6f, ha, p, 1, Lighter(kHair, -0.35f));
        t.Inked(Shape::Capsule(H(1, 17), H(3, 19), 1.4f), 0.6f);
        Mouth(t, H(1, 30), 11, ha, p);
        // Earrings, then the fringe and the clip.
        for (int i = -1; i <= 1; i += 2) Star(t, H(i * 50.0f, 34), 6, kStar, ha);
        const Shape fringe = Shape::CurvedPolygon({H(-58, 30), H(-66, -40), H(0, -62), H(62, -44), H(58, 24), H(52, -10),
                                                   H(30, -22), H(12, -12), H(-2, -26), H(-30, -16), H(-44, -24), H(-50, 4)})
                                 .Rotated(H(0, -50), p.hairSwing * 0.3f);
        // Goes on after the eyes and brows, so the strands hang over them.
        t.Part(fringe, kHair, 0.9f);
        canvas.Fill(Shape::Curve(H(-30, -44), H(-6, -56), H(18, -48), 3.5f, 1.5f) & fringe.Grown(-2), Lighter(kHair, 0.35f), 0.8f);
        Star(t, H(-38, -30), 12, kStar, ha - 15);

        for (int i = 0; i < 2 && !headOnly; ++i)
            if (raised[i]) arm(i);
    }

private:
    // The top of the boombox. The ankle lift, the knees and every part of the box are measured
    // from it, so she stays seated if it moves.
    static constexpr float kSeatY = 258;

    // The pulse is the pose's extra value: 0 leaves the speakers at rest, and Dance() and Cheer()
    // drive it up to 1.
    void DrawBoombox(Toon& t, float pulse) const {
        Canvas& canvas = t.canvas();
        const float cx = build_.centreX;
        // The handle arcs up behind her.
        t.Part(Shape::Curve({cx - 112, kSeatY + 4}, {cx, kSeatY - 82}, {cx + 112, kSeatY + 4}, 8, 8), Hex(0x3a3550), 0.5f);
        for (int i = -1; i <= 1; i += 2)
            t.Part(Shape::RoundRect({cx + i * 118.0f, groundY() - 3}, {14, 5}, 3), Hex(0x3a3550), 0.4f, 0);
        // The centre is 76 below the seat and the half-height is 76, so the top edge falls exactly
        // on kSeatY.
        const Shape body = Shape::RoundRect({cx, kSeatY + 76}, {154, 76}, 22);
        t.Part(body, kBox);
        const Shape face = Shape::RoundRect({cx, kSeatY + 84}, {140, 60}, 16);
        canvas.Fill(face, Lighter(kBox, -0.12f));
        // Buttons along the top edge.
        for (int k = 0; k < 5; ++k)
            t.Part(Shape::RoundRect({cx - 60 + k * 30.0f, kSeatY + 12}, {9, 4}, 2), k == 2 ? kStar : kPanel, 0.4f, 0);
        // The tape deck.
        const Shape deck = Shape::RoundRect({cx, kSeatY + 70}, {40, 25}, 6);
        t.Part(deck, kPanel, 0.5f, 0.5f);
        canvas.Fill(Shape::RoundRect({cx, kSeatY + 70}, {30, 14}, 5), kGrille);
        for (int i = -1; i <= 1; i += 2) {
            const V2 reel{cx + i * 14.0f, kSeatY + 70};
            canvas.Fill(Shape::Circle(reel, 7).Minus(Shape::Circle(reel, 3)), kPanel, 0.9f);
        }
        // Speakers: cones thump out on the beat.
        for (int i = -1; i <= 1; i += 2) {
            const V2 c{cx + i * 92.0f, kSeatY + 84};
            t.Part(Shape::Circle(c, 52), kGrille, 0.6f, 0.4f);
            // The cone grows from 38 to 43 at full pulse, which stays within the grille's radius
            // of 52.
            const float r = 38 + 5 * pulse;
            canvas.Fill(Shape::Circle(c, r + 3), Lighter(kGrille, 0.2f));
            canvas.Fill(Shape::Circle(c, r), Radial(c - V2{8, 10}, r * 1.4f, Lighter(kCone, 0.3f), Lighter(kCone, -0.35f)));
            canvas.Fill(Shape::Circle(c, r * 0.62f).Minus(Shape::Circle(c, r * 0.56f)), Lighter(kCone, -0.4f), 0.5f);
            t.Part(Shape::Circle(c, 12 + 2 * pulse), Lighter(kGrille, 0.35f), 0.5f, 0.8f);
            // Shows the sound ring for the strong part of a beat alone. In Dance() the pulse
            // passes below 0.3 at about t = 0.27, and the ring has been shrinking and fading until
            // then.
            if (pulse > 0.3f)
                canvas.Fill(Shape::Circle(c, 58 + 10 * pulse).Minus(Shape::Circle(c, 55 + 10 * pulse)), Hex(0xffffff), 0.5f * pulse);
        }
    }

    static void Star(Toon& t, V2 c, float r, Rgba colour, float deg) {
        std::vector<V2> pts;
        // Ten corners, 36 degrees apart, alternate between the full radius and 0.48 of it. The -90
        // turns the first outer corner straight up when deg is 0.
        for (int i = 0; i < 10; ++i) pts.push_back(c + Rotate(V2{i % 2 == 0 ? r : r * 0.48f, 0}, -90 + deg + i * 36.0f));
        t.Part(Shape::Polygon(pts).Grown(r * 0.08f), colour, 0.4f, 0);
    }

    // Filled in by the constructor and only read afterwards; each pose is solved against it afresh
    // in Draw().
    Build build_;
};

}  // namespace

std::unique_ptr<CharacterArt> MakeLuma() { return std::make_unique<LumaArt>(); }

}  // namespace sprite_tool
