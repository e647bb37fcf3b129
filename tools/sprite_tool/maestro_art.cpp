// Maestro, the tutorial's opponent: a tall, thin old conductor in a tailcoat,
// white hair flying, round spectacles, a curled moustache and a baton he
// beats time with. He faces the screen's right.
#include <cmath>

#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/features.h"
#include "tools/sprite_tool/skeleton.h"

namespace sprite_tool {

namespace {

constexpr Rgba kSkin = Hex(0xf1c9a8);
constexpr Rgba kHair = Hex(0xf3f1f7);
constexpr Rgba kCoat = Hex(0x2a2742);
constexpr Rgba kTrousers = Hex(0x5d5b78);
constexpr Rgba kShirt = Hex(0xfbf8f2);
constexpr Rgba kBow = Hex(0xd8324f);
constexpr Rgba kGlove = Hex(0xfdfcff);
constexpr Rgba kShoe = Hex(0x1c1a28);
constexpr Rgba kBaton = Hex(0xfffdf4);

// The pose methods start from the CharacterArt pose and overwrite a few joints, so whatever they
// leave alone keeps the base's value. Draw then turns a pose into pixels: Solve places the joints
// from build_ and the pose, and the parts are painted from back to front. The constructor fills
// build_ once; the const methods here just read it.
class MaestroArt : public CharacterArt {
public:
    MaestroArt() {
        facing_ = 1;
        micHand_ = -1;  // a baton, not a microphone
        energy_ = 1.15f;
        // Half of width(), so the figure stands in the middle of its frame. StagePreview puts the
        // middle of the frame on a stage place, so change the two numbers together.
        build_.centreX = 230;
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 66, build_.shin = 66;
        build_.torso = 102;
        build_.shoulderDrop = 12, build_.shoulderHalf = 30, build_.hipHalf = 13;
        build_.upperArm = 50, build_.foreArm = 46;
        build_.neckToHead = 50;
        build_.footSpread = 20;
    }
    std::string id() const override { return "maestro"; }
    Rgba healthBarColour() const override { return Hex(0xd8324f); }
    int width() const override { return 460; }
    int height() const override { return 440; }
    // Read as left, top, right, bottom this is a 200 by 200 square, centred on build_.centreX:
    // (130 + 330) / 2 = 230.
    Box IconBox() const override { return {130, 42, 330, 242}; }

    Pose Rest() const override {
        Pose p = CharacterArt::Rest();
        p.rUpper = 30, p.rFore = -20;  // baton ready at the waist
        p.lUpper = -10, p.lFore = 4;
        p.smile = 0.25f;
        return p;
    }
    // The beat is strongest at t = 0 and fades smoothly. At t = 0 beat is 1, giving rUpper 48 and
    // rFore 15; at t = 0.5 it is about 0.14, giving roughly 39 and -46; by t = 1 the arm has all
    // but settled at 38 and -55.
    Pose Idle(float t) const override {
        Pose p = CharacterArt::Idle(t);
        // He beats time: the baton drops on the beat and lifts again.
        const float beat = std::exp(-4.0f * t);
        p.rUpper = 38 + 10 * beat, p.rFore = -55 + 70 * beat;
        // The same beat tips the baton and lifts the brows, so wrist, arm and face move together.
        p.extra = 10 * beat;
        p.browUp = 0.3f * beat;
        return p;
    }
    Pose Sing(Dir d) const override {
        Pose p = CharacterArt::Sing(d);
        // Set before the switch, so the round mouth holds for every direction.
        p.mouthRound = 0.7f;  // opera
        switch (d) {
            case Dir::Left:
                // The left arm is not set here and keeps the base's pose for this direction. A
                // negative extra turns the baton the opposite way from the one in the Up case.
                p.rUpper = 120, p.rFore = 150, p.extra = -20;  // baton flung up behind
                break;
            case Dir::Right:
                p.rUpper = 96, p.rFore = 90;  // baton points the way
                p.lUpper = -125, p.lFore = -155, p.lOpen = 1;
                break;
            case Dir::Up:
                p.lUpper = -140, p.lFore = -168, p.lOpen = 1;
                p.rUpper = 140, p.rFore = 168, p.extra = 10;
                break;
            case Dir::Down:
                // Hushing the orchestra: low and wide, head bowed over it.
                p.lUpper = -38, p.lFore = -62, p.lOpen = 1;
                p.rUpper = 38, p.rFore = 62, p.extra = -40;
                // Added to the base's head offset rather than replacing it, so any movement the
                // base gives the head survives.
                p.headY += 4;
                break;
        }
        return p;
    }
    Pose Miss(Dir d) const override {
        Pose p = CharacterArt::Miss(d);
        // Left and Right keep the base's miss pose unchanged.
        if (d == Dir::Up || d == Dir::Down) {
            p.rUpper = 40, p.rFore = -120;  // baton clutched to the chest
            p.extra = 40;
        }
        return p;
    }

    // Later parts cover earlier ones, so the order of the calls is the depth order: hair, shadow,
    // tails, legs, coat, neck, lowered arms, head, raised arms. With headOnly the body and both
    // arm passes are skipped, while the head is still placed by the full skeleton and so lands on
    // the same spot.
    void Draw(Canvas& canvas, const Pose& p, bool headOnly) const override {
        Toon t(canvas, 4);
        const Skeleton s = Solve(build_, p);
        const float ha = s.headAngle;
        // Maps a point given relative to the head's centre, y downwards, onto the canvas, turned
        // with the head. With no tilt H(0, 29) is 29 pixels below s.head. It moves the point
        // alone, so ellipses drawn with it must also be given ha to tilt along.
        auto H = [&](float x, float y) { return s.head + Rotate(V2{x, y}, ha); };

        // Hair: white tufts flying out at the sides and back, behind the head.
        const float swing = p.hairSwing;
        for (int i = -1; i <= 1; i += 2) {
            // Multiplying the x offsets by i mirrors one outline to both sides. The swing is not
            // mirrored: both tufts turn the same way, as hair does when the head moves. The pivot
            // lies near the roots, so the tips travel farthest.
            const Shape tuft = Shape::CurvedPolygon({H(i * 30.0f, -30), H(i * 62.0f, -50), H(i * 66.0f, -18), H(i * 80.0f, -8),
                                                     H(i * 60.0f, 6), H(i * 70.0f, 22), H(i * 40.0f, 20), H(i * 34.0f, -4)})
                                   .Rotated(H(i * 34.0f, -10), swing * 0.8f);
            t.Part(tuft, kHair, 0.7f);
        }
        // Turns by the full swing where the side tufts take 0.8 of it, about a point low in the
        // quiff so that its base stays on the scalp.
        const Shape quiff = Shape::CurvedPolygon({H(-30, -34), H(-34, -70), H(-6, -66), H(10, -98), H(22, -60), H(46, -66),
                                                  H(34, -30), H(0, -44)})
                                .Rotated(H(0, -40), swing);
        t.Part(quiff, kHair, 0.7f);

        if (!headOnly) {
            // The shadow follows half of the hip's sideways shift: a hipX of 20 moves it 10
            // pixels, and its height stays on the ground.
            t.GroundShadow({build_.centreX + p.hipX * 0.5f, groundY()}, 70);
            // Coat tails hang behind the legs.
            for (int i = 0; i < 2; ++i) {
                const float o = i == 0 ? -1.0f : 1.0f;
                const V2 top = s.hipJoint[i] + s.side * (o * 4) - s.up * 4;
                // The tip is tied to the leg, a fifth of the way from knee to foot, so the tail
                // moves with the step. Lean pulls it the other way: a lean of 10 drags it 6 pixels
                // back. From 28 pixels wide at the hip it narrows to 6 at the tip.
                const V2 tip = Lerp(s.knee[i], s.foot[i], 0.2f) + V2{o * 10 - p.lean * 0.6f, 0};
                t.Part(Shape::Polygon({top - s.side * 14, top + s.side * 14, tip + V2{o * 6, 0}, tip}), kCoat, 1, 0.5f);
            }
            // Legs in striped trousers, and pointed shoes.
            for (int i = 0; i < 2; ++i) {
                // Thigh and shin are united before drawing and share radius 10 at the knee, so the
                // joint shows no step or seam.
                const Shape leg = Shape::Capsule(s.hipJoint[i], s.knee[i], 11, 10) | Shape::Capsule(s.knee[i], s.foot[i], 10, 9);
                t.Part(leg, kTrousers);
                for (int k = -1; k <= 1; ++k) {
                    // The stripes sit 4.5 pixels apart across the line from hip to foot. The same
                    // offset is used at hip, knee and foot, so they stay beside each other when
                    // the knee bends. Clipping to the shrunken leg keeps them off its edge.
                    const V2 off = Perp(Norm(s.foot[i] - s.hipJoint[i])) * (k * 4.5f);
                    canvas.Fill(Shape::Stroke({s.hipJoint[i] + off, s.knee[i] + off, s.foot[i] + off}, 0.9f, 0.9f) & leg.Grown(-2),
                                Lighter(kTrousers, -0.25f), 0.7f);
                }
                const float out = i == 0 ? -1.0f : 1.0f;
                const V2 f = s.foot[i] + V2{out * 8, 6};
                // The offsets are multiplied by out, so both shoes point away from the body. For
                // the left foot out is -1: the toe reaches 26 pixels left of f, which itself lies
                // 8 pixels left of the foot joint.
                const Shape shoe = Shape::CurvedPolygon({f + V2{-out * 12, 6}, f + V2{-out * 14, -10}, f + V2{out * 4, -7},
                                                         f + V2{out * 22, -6}, f + V2{out * 26, 5}, f + V2{out * 6, 8}});
                t.Part(shoe, kShoe, 0.6f, 1);
                canvas.Fill(Shape::Ellipse(f + V2{out * 6, -3}, {6, 2.5f}, out * -12), Hex(0xffffff), 0.55f);
            }
            // The coat over a white shirt front and a red bow tie.
            const V2 sl = s.shoulder[0], sr = s.shoulder[1];
            // Built on the skeleton's up and side rather than on screen axes, so the coat and
            // everything pinned to it tilt with the torso.
            const V2 waistL = s.hip + s.up * 16 - s.side * 20, waistR = s.hip + s.up * 16 + s.side * 20;
            const Shape coat = Shape::Polygon({sl + s.up * 6, sr + s.up * 6, waistR, s.hip + s.side * 18 - s.up * 6,
                                               s.hip - s.side * 18 - s.up * 6, waistL})
                                   .Grown(6);
            t.Part(coat, kCoat);
            const Shape shirt = Shape::Polygon({s.neck - s.side * 12 - s.up * 2, s.neck + s.side * 12 - s.up * 2,
                                                s.neck - s.up * 62});
            t.Part(shirt, kShirt, 0.5f, 0);
            // The buttons fall 26, 38 and 50 pixels below the neck, inside the shirt front, which
            // comes to a point at 62.
            for (int k = 1; k <= 3; ++k) t.Inked(Shape::Circle(s.neck - s.up * (14.0f + k * 12), 1.8f));
            // Lapels.
            for (int i = -1; i <= 1; i += 2)
                t.Part(Shape::Polygon({s.neck + s.side * (i * 13.0f), s.neck + s.side * (i * 24.0f) - s.up * 10,
                                       s.neck - s.up * 64 + s.side * (i * 3.0f)}),
                       Lighter(kCoat, 0.12f), 0.3f, 0.8f);
            // The two wings meet at one point 5 pixels below the neck, and the knot drawn next
            // covers that point.
            t.Part(Shape::Polygon({s.neck - s.up * 5, s.neck - s.up * 16 - s.side * 16, s.neck + s.up * 4 - s.side * 16}) |
                       Shape::Polygon({s.neck - s.up * 5, s.neck - s.up * 16 + s.side * 16, s.neck + s.up * 4 + s.side * 16}),
                   kBow);
            t.Part(Shape::Circle(s.neck - s.up * 5, 5), Lighter(kBow, -0.15f), 0.5f);
            // A neck, thin as the rest of him.
            t.Part(Shape::Capsule(s.neck, s.neck + s.headUp * 20, 9), kSkin, 0.8f, 0);
        }

        // Arms: black sleeves, white cuffs and gloves; the baton in his right hand.
        const float fore[2] = {p.lFore, p.rFore}, open[2] = {p.lOpen, p.rOpen};
        // Paints one arm, 0 left and 1 right, from sleeve to glove. It is a lambda because the
        // call may come before or after the head, depending on how high the hand is.
        auto arm = [&](int i) {
            // The sleeve stops 9 pixels short of the hand, which leaves room for the cuff and the
            // glove.
            const V2 wrist = s.hand[i] - Limb(fore[i]) * 9;
            t.Part(Shape::Capsule(s.shoulder[i], s.elbow[i], 11, 10).Blend(Shape::Capsule(s.elbow[i], wrist, 10, 9), 3), kCoat);
            t.Part(Shape::Capsule(wrist - Limb(fore[i]) * 2, wrist + Limb(fore[i]) * 3, 9.5f), kShirt, 0.5f, 0.3f);
            if (i == 1) {
                // The baton: along the forearm, turned by its own swing.
                const V2 dir = Rotate(Limb(fore[i]), -p.extra);
                const V2 grip = s.hand[i] + Limb(fore[i]) * 3;
                // The shaft reaches 62 pixels ahead of the grip and 8 behind. The handle goes over
                // its lower end, and the glove drawn last closes over both.
                t.Part(Shape::Capsule(grip - dir * 8, grip + dir * 62, 3.2f, 1.4f), kBaton, 0.4f, 0);
                t.Part(Shape::Capsule(grip - dir * 9, grip + dir * 5, 4.5f, 3.6f), Hex(0xb5835a), 0.6f);
            }
            // The right hand is passed 0 whatever rOpen holds, so it stays closed round the baton.
            Hand(t, s.hand[i] + Limb(fore[i]) * 2, Limb(fore[i]), 9.5f, kGlove, i == 1 ? 0 : open[i]);
        };
        // y grows downwards, so a smaller y means the hand is above the neck. Such an arm is
        // painted after the face and passes in front of it. The two passes test opposite
        // conditions, so an arm is painted once.
        const bool raised[2] = {s.hand[0].y < s.neck.y, s.hand[1].y < s.neck.y};
        for (int i = 0; i < 2 && !headOnly; ++i)
            if (!raised[i]) arm(i);

        // A long face, big ears, a proud nose.
        for (int i = -1; i <= 1; i += 2) t.Part(Shape::Ellipse(H(i * 37.0f, 4), {8, 13}, ha), kSkin, 0.7f);
        const Shape face = Shape::Ellipse(H(0, 0), {37, 47}, ha).Blend(Shape::Ellipse(H(0, 22), {30, 28}, ha), 8);
        t.Part(face, kSkin, 0.8f);
        // Shifts the features 5 pixels towards the side he faces while skull and ears stay put.
        // The nose below moves 1.8 times as far, 9 pixels, and that difference makes the head look
        // turned.
        const float turn = facing_ * 5;
        canvas.Fill(Shape::Ellipse(H(-20 + turn, 16), {7, 4}, ha), Hex(0xff8a8a), 0.3f);
        canvas.Fill(Shape::Ellipse(H(22 + turn, 16), {7, 4}, ha), Hex(0xff8a8a), 0.3f);
        const EyeStyle eyes{Hex(0x3c5a8a), 0, true};
        EyeStyle right = eyes;
        right.outerIsLeft = false;
        Eye(t, H(-13 + turn, -2), 8.5f, ha, p, eyes);
        Eye(t, H(15 + turn, -2), 8.5f, ha, p, right);
        // Round spectacles.
        for (int i = -1; i <= 1; i += 2) {
            // The lenses are centred on the eyes: -14 + 1 and 14 + 1 give the -13 and 15 used
            // above. Move an eye and this must follow.
            const V2 c = H(i * 14.0f + turn + 1, -2);
            canvas.Fill(Shape::Circle(c, 13).Minus(Shape::Circle(c, 10.5f)), Hex(0x8a6a2a));
            // The glass is faint enough for the eye painted beneath it to show through.
            canvas.Fill(Shape::Circle(c, 10.5f), Hex(0xdff3ff), 0.18f);
            canvas.Fill(Shape::Capsule(c + Rotate(V2{-6, -2}, ha), c + Rotate(V2{-2, -6}, ha), 1.6f), Hex(0xffffff), 0.7f);
        }
        canvas.Fill(Shape::Capsule(H(-3 + turn, -4), H(4 + turn, -4), 1.4f), Hex(0x8a6a2a));
        // Bushy white brows, cocked when he sings high.
        Brow(t, H(-15 + turn, -21), 9, 3.2f, ha, p, -1, kHair);
        Brow(t, H(17 + turn, -21), 9, 3.2f, ha, p, 1, kHair);
        Mouth(t, H(turn, 29), 10, ha, p);
        // The nose sits over the moustache.
        t.Part(Shape::Ellipse(H(turn * 1.8f, 11), {7.5f, 9}, ha), Lighter(kSkin, -0.05f), 0.8f, 1);
        // The moustache curls up as the mouth opens: curl runs from 2 when shut to 8 when
        // mouthOpen is 1, lifting the tips by 6 pixels.
        const float curl = 2 + 6 * p.mouthOpen;
        for (int i = -1; i <= 1; i += 2) {
            const Shape half = Shape::Curve(H(turn + i * 2.0f, 19), H(turn + i * 13.0f, 18 + curl * 0.3f), H(turn + i * 23.0f, 15 - curl), 4.6f, 1.8f) |
                               Shape::Circle(H(turn + i * 24.0f, 12 - curl), 2.4f);
            t.Part(half, kHair, 0.8f, 0.5f);
        }
        Sweat(t, s.head, 40, p.sweat, -facing_);

        for (int i = 0; i < 2 && !headOnly; ++i)
            if (raised[i]) arm(i);
    }

private:
    Build build_;
};

}  // namespace

// The class sits in an unnamed namespace, so other source files get their Maestro through this
// function, and the caller owns the result.
std::unique_ptr<CharacterArt> MakeMaestro() { return std::make_unique<MaestroArt>(); }

}  // namespace sprite_tool
