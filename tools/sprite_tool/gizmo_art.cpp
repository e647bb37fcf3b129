// Gizmo, week 4's opponent: a lanky tinkerer whose voice comes through a
// box of his own making. Spiky pale hair, brass goggles pushed up, overalls
// over a rolled-sleeve shirt, a tool belt, chunky work gloves and a brass
// microphone. Sprocket, week 8's, is his rival from the night shift: rust
// overalls, soot-dark hair and a welding mask flipped up instead.
// Both face the screen's right.
#include "tools/sprite_tool/standing_singer.h"

namespace sprite_tool {

namespace {

// Holds what differs between the two characters. Besides the headgear, weldingMask also picks the
// skin, the resting expression, the length of the spikes, the iris and the blush.
struct Outfit {
    const char* id;
    Rgba overalls, shirt, hair, glove, bar;
    bool weldingMask;
};

constexpr Outfit kGizmo = {"gizmo", Hex(0x3f7fd0), Hex(0xf1e6c8), Hex(0xf3e7b0), Hex(0xf29a3a), Hex(0x3f7fd0), false};
constexpr Outfit kSprocket = {"sprocket", Hex(0xb5532e), Hex(0x4a4656), Hex(0x2a2430), Hex(0x5b5b66), Hex(0xb5532e), true};
constexpr Rgba kBrass = Hex(0xd9a441);
constexpr Rgba kLeather = Hex(0x6b4428);

class GizmoArt : public StandingSinger {
public:
    explicit GizmoArt(const Outfit& o) : o_(o) {
        facing_ = 1;
        micHand_ = 1;
        energy_ = 1.2f;
        skin_ = o.weldingMask ? Hex(0xd49a70) : Hex(0xf3cfae);
        // Half of what width() returns, and also the middle of IconBox(); change the three
        // together.
        build_.centreX = 200;
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 46, build_.shin = 46;
        build_.torso = 70;
        build_.shoulderDrop = 8, build_.shoulderHalf = 28, build_.hipHalf = 15;
        build_.upperArm = 40, build_.foreArm = 38;
        build_.neckToHead = 54;
        build_.footSpread = 24;
        shadowHalf_ = 78;
        handSize_ = 13;  // the gloves
        micBody_ = Hex(0x4a3a2a), micHead_ = kBrass;
    }
    std::string id() const override { return o_.id; }
    Rgba healthBarColour() const override { return o_.bar; }
    int width() const override { return 400; }
    int height() const override { return 420; }
    // A square of 190 by 190, from 105 to 295 across, which is centred on x = 200.
    Box IconBox() const override { return {105, 80, 295, 270}; }

    Pose Rest() const override {
        // Starts from the base class's pose and replaces just the smile and the brows, so the
        // limbs stay as the base sets them.
        Pose p = StandingSinger::Rest();
        p.smile = o_.weldingMask ? 0.1f : 0.9f;
        p.browUp = o_.weldingMask ? -0.4f : 0.3f;
        return p;
    }

protected:
    void Legs(Toon& t, const Skeleton& s, const Pose&) const override {
        for (int i = 0; i < 2; ++i) {
            // Each leg is painted before its hem and its boot, so the hem covers the trouser end
            // and the boot comes out on top of both.
            t.Part(Leg(s, i, 15, 13, 13), o_.overalls);
            // Turned-up hems and heavy boots.
            t.Part(Shape::Capsule(s.foot[i] + V2{-13, -8}, s.foot[i] + V2{13, -8}, 6), Lighter(o_.overalls, 0.2f), 0.5f, 0.5f);
            Boot(t, s.foot[i], i == 0 ? -1.0f : 1.0f, {22, 14}, kLeather, Hex(0x2a1d14));
        }
    }
    void Body(Toon& t, const Skeleton& s, const Pose&) const override {
        // The body is built from back to front: shirt, bib, straps, buckles, pocket, then the belt
        // and its tools. Later parts cover earlier ones, so the order of the calls is the depth.
        t.Part(Torso(s, 28, 20, 4, 8), o_.shirt);
        // The bib and its straps, with a brass buckle each side.
        const Shape bib = Shape::Polygon({s.neck - s.up * 26 - s.side * 20, s.neck - s.up * 26 + s.side * 20, s.hip + s.side * 26,
                                          s.hip - s.side * 26})
                              .Grown(5);
        // The bib's corners are offsets along the skeleton's own up and side directions, so it
        // leans with the torso. It is 40 wide at the top and 52 at the hips before it is grown by
        // 5.
        t.Part(bib, o_.overalls);
        // Takes the values -1 and 1, which serve both as the sign of the sideways offset and as
        // the choice between shoulder 0 and shoulder 1.
        for (int side = -1; side <= 1; side += 2) {
            const V2 b = s.neck - s.up * 28 + s.side * (side * 18.0f);
            // The strap starts at the buckle's centre, so the buckle has to be painted after it to
            // hide that end.
            t.Part(Shape::Capsule(b, s.shoulder[side < 0 ? 0 : 1] + s.up * 2, 5), o_.overalls, 0.4f);
            t.Part(Shape::RoundRect(b, {6, 5}, 2, 0), kBrass, 0.3f, 0.6f);
        }
        t.Part(Shape::RoundRect(s.neck - s.up * 46, {11, 8}, 2, 0), Lighter(o_.overalls, -0.15f), 0.3f, 0.3f);
        // The tool belt, a wrench and a screwdriver in it.
        const V2 belt = s.hip + s.up * 2;
        t.Part(Shape::Capsule(belt - s.side * 32, belt + s.side * 32, 6), kLeather, 0.5f);
        t.Part(Shape::RoundRect(belt + s.side * 8, {7, 6}, 2, 0), kBrass, 0.3f, 0.6f);
        t.Part(Shape::RoundRect(belt - s.side * 22 - s.up * 10, {10, 12}, 3, 0), Lighter(kLeather, 0.1f), 0.6f);
        // Shaft and head are joined into one shape before painting, so they count as one part with
        // no seam where they overlap.
        t.Part(Shape::Capsule(belt - s.side * 24 + s.up * 2, belt - s.side * 26 + s.up * 26, 3) | Shape::Circle(belt - s.side * 26 + s.up * 28, 6),
               Hex(0xb9bfcc), 0.3f, 0.6f);
        t.Part(Shape::Capsule(belt + s.side * 24 - s.up * 4, belt + s.side * 24 + s.up * 16, 4), Hex(0xe04848), 0.3f, 0.5f);
    }
    void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        // The whole arm is painted as bare skin first, and the sleeve then covers the upper part.
        // The sleeve's axis stops at 0.8 of the way to the elbow, about 32 of the 40 pixels, which
        // leaves the forearm showing as if rolled up.
        t.Part(ArmShape(s, p, i, 11, 9, 9), skin_);
        t.Part(Shape::Capsule(s.shoulder[i] + s.up * 2, Lerp(s.shoulder[i], s.elbow[i], 0.8f), 13, 11.5f), o_.shirt);
        Cuff(t, s, p, i, 12, o_.glove);
    }
    void HandOf(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        const V2 f = Fore(p, i);
        // The microphone goes down before the glove, so the fingers cover the part of it they
        // hold.
        if (i == micHand_) Held(t, s.hand[i] + f * 2, MicDirection(f), p);
        // The hand with the microphone gets 0 for openness whatever the pose asks, so it stays
        // closed around the handle; the other hand follows the pose.
        Hand(t, s.hand[i] + f * 3, f, handSize_, o_.glove, i == micHand_ ? 0 : Open(p, i));
    }
    void Head(Toon& t, const Skeleton& s, const Pose& p) const override {
        const float ha = s.headAngle;
        // Spikes behind the face, swinging with the hair.
        Shape spikes;
        const float reach = o_.weldingMask ? 62.0f : 74.0f;
        for (int k = 0; k < 6; ++k) {
            // The six spikes fan out at -70, -42, -14, 14, 42 and 70 degrees, and half of the hair
            // swing is added to each.
            const float a = -70 + k * 28.0f + p.hairSwing * 0.5f;
            // Odd spikes reach 8 further, so without the mask the lengths alternate between 74 and
            // 82. The tip is turned by its own angle and then by the head's, which keeps the fan
            // fixed to a tilted head. All six share one base, which the face covers later.
            spikes = spikes | Shape::Polygon({H(s, -24, -16), H(s, 24, -16), s.head + Rotate(Rotate(V2{0, -reach - (k % 2) * 8.0f}, a), ha)});
        }
        t.Part(spikes.Grown(7), o_.hair);
        Ears(t, s, 46, 8, {9, 13});
        const Shape face = Shape::Ellipse(H(s, 0, 4), {46, 50}, ha).Blend(Shape::Ellipse(H(s, 0, 24), {36, 30}, ha), 10);
        t.Part(face, skin_, 0.8f);
        FaceStyle f;
        f.eye.iris = o_.weldingMask ? Hex(0x8a3a22) : Hex(0x2e6fb0);
        f.brow = Lighter(o_.hair, -0.35f);
        f.eyeX = 17, f.eyeY = 6, f.eyeSize = 11;
        f.browY = -13;
        f.blush = o_.weldingMask ? 0 : 0.3f;
        // The face comes before the headgear, so the mask or the goggles lie over whatever they
        // overlap.
        Face(t, s, p, f, 48);
        if (o_.weldingMask) {
            // Soot on a cheek, the mask tipped back over the crown.
            t.canvas().Fill(Shape::Ellipse(H(s, -facing_ * 26, 26), {12, 6}, ha), Hex(0x2a2430), 0.35f);
            const Shape mask = Shape::RoundRect(H(s, 0, -50), {50, 30}, 22, ha);
            t.Part(mask, Hex(0x4a4a58));
            t.Part(Shape::RoundRect(H(s, 0, -60), {30, 10}, 4, ha), Hex(0x1e2b26), 0.2f, 0.8f);
            t.canvas().Fill(Shape::RoundRect(H(s, -10, -62), {10, 3}, 2, ha), Hex(0x7fffb0), 0.5f);
            for (int i = -1; i <= 1; i += 2) t.Part(Shape::Circle(H(s, i * 50.0f, -28), 7), Hex(0x8a8a96), 0.3f, 0.6f);
        } else {
            // Brass goggles on the brow, lenses catching the light.
            t.Part(Shape::Capsule(H(s, -50, -30), H(s, 50, -30), 6), kLeather, 0.4f);
            for (int i = -1; i <= 1; i += 2) {
                const V2 c = H(s, i * 20.0f, -36);
                t.Part(Shape::Circle(c, 17), kBrass, 0.5f, 0.8f);
                // The gradient's centre is shifted up and left by 4 in picture axes, not turned
                // with the head, and the white glint below uses the same shift. The light
                // therefore stays at the upper left when the head tilts.
                t.canvas().Fill(Shape::Circle(c, 11), Radial(c - V2{4, 4}, 14, Hex(0xbff4ff), Hex(0x3b8fb0)));
                t.canvas().Fill(Shape::Circle(c + V2{-4, -4}, 3), Hex(0xffffff), 0.9f);
            }
        }
    }

private:
    // A copy, so the object doesn't depend on the constructor's argument living on.
    Outfit o_;
};

}  // namespace

std::unique_ptr<CharacterArt> MakeGizmo() { return std::make_unique<GizmoArt>(kGizmo); }
std::unique_ptr<CharacterArt> MakeSprocket() { return std::make_unique<GizmoArt>(kSprocket); }

}  // namespace sprite_tool
