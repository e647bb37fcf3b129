// Pepper, week 2's opponent: the night market's fastest grill cook. A red
// bandana over a high copper ponytail, a cream cook's jacket with its
// sleeves rolled, a black apron with a chilli on it, checked trousers and
// clogs. She faces the screen's right.
#include "tools/sprite_tool/standing_singer.h"

namespace sprite_tool {

namespace {

constexpr Rgba kHair = Hex(0xc8562a);
constexpr Rgba kBandana = Hex(0xe23a3a);
constexpr Rgba kJacket = Hex(0xfbf2e0);
constexpr Rgba kApron = Hex(0x2b2733);
constexpr Rgba kTrousers = Hex(0x3b3f58);
constexpr Rgba kCheck = Hex(0xd9d2c4);
constexpr Rgba kClog = Hex(0x46b06a);
constexpr Rgba kChilli = Hex(0xf04a2c);

class PepperArt : public StandingSinger {
public:
    PepperArt() {
        // Sideways offsets in Behind, Head and the freckles are multiplied by this sign, so the
        // ponytail and the bandana's knot stay on the side away from her face. Legs, arms and
        // apron don't use it.
        facing_ = 1;
        micHand_ = 1;
        energy_ = 1.15f;
        skin_ = Hex(0xf0bf98);
        // Half of width(), which keeps her in the middle of the 400 pixel picture; change the two
        // together.
        build_.centreX = 200;
        // Taken from the same groundY() that CharacterRecord uses to work out where her feet are,
        // so the drawing and the record agree. A virtual call in a constructor never reaches a
        // class derived from this one.
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 40, build_.shin = 40;
        build_.torso = 66;
        build_.shoulderDrop = 8, build_.shoulderHalf = 29, build_.hipHalf = 16;
        build_.upperArm = 36, build_.foreArm = 34;
        build_.neckToHead = 54;
        build_.footSpread = 22;
        shadowHalf_ = 76;
        handSize_ = 10.5f;
    }
    std::string id() const override { return "pepper"; }
    Rgba healthBarColour() const override { return kBandana; }
    int width() const override { return 400; }
    int height() const override { return 400; }
    // Read as two corners, this is a 190 by 190 square centred on x 200, the same middle line as
    // the figure.
    Box IconBox() const override { return {105, 70, 295, 260}; }

    Pose Rest() const override {
        // Starting from the base pose means that whatever isn't set here follows StandingSinger.
        // The upper arm leans 20 degrees to the screen's left and the forearm turns back 30 to the
        // right, which brings the hand in to the hip.
        Pose p = StandingSinger::Rest();
        p.lUpper = -20, p.lFore = 30;  // a fist on the hip
        p.smile = 0.8f;
        return p;
    }

protected:
    void Behind(Toon& t, const Skeleton& s, const Pose& p, bool) const override {
        // The ponytail springs from the crown and trails as she moves.
        const V2 root = H(s, -8 * facing_, -58);
        // The tip turns by one and a half times the swing, while the curve's middle point turns
        // with the head alone, so a swing bends the tail instead of turning it whole. A hairSwing
        // of 10 with the head level turns the tip 15 degrees and the middle none.
        const V2 tip = root + Rotate(V2{-facing_ * 96, 50}, p.hairSwing * 1.5f + s.headAngle);
        const Shape tail = Shape::Curve(root, root + Rotate(V2{-facing_ * 70, -40}, s.headAngle), tip, 20, 6);
        t.Part(tail, kHair);
        // The lighter strand is cut to the tail shrunk by 3, so it stays off the tail's edge
        // however far the tip swings.
        t.canvas().Fill(Shape::Curve(root + V2{-facing_ * 12, 4}, root + V2{-facing_ * 38, 6}, tip - V2{0, 14}, 2, 1) & tail.Grown(-3),
                        Lighter(kHair, 0.3f), 0.7f);
    }
    void Legs(Toon& t, const Skeleton& s, const Pose&) const override {
        // Each leg is finished before the next: trouser, checks over it, then the clog over the
        // trouser's end.
        for (int i = 0; i < 2; ++i) {
            const Shape leg = Leg(s, i, 15, 13, 12);
            t.Part(leg, kTrousers);
            // Checks: a grid clipped to the trouser leg.
            for (int k = -6; k <= 6; ++k) {
                // The lines start at the hip joint but run straight down the screen, so the checks
                // move with the hip and don't turn with the leg.
                const V2 o = s.hipJoint[i] + V2{k * 10.0f, 0};
                t.canvas().Fill(Shape::Capsule(o, o + V2{0, 120}, 1.4f) & leg.Grown(-2), kCheck, 0.35f);
            }
            for (int k = 0; k < 9; ++k)
                t.canvas().Fill(Shape::Capsule(s.hipJoint[i] + V2{-30, k * 10.0f}, s.hipJoint[i] + V2{30, k * 10.0f}, 1.4f) & leg.Grown(-2),
                                kCheck, 0.35f);
            Boot(t, s.foot[i], i == 0 ? -1.0f : 1.0f, {20, 12}, kClog, Hex(0x2b2733));
        }
    }
    void Body(Toon& t, const Skeleton& s, const Pose& p) const override {
        const Shape jacket = Torso(s, 30, 28, 6, 8);
        t.Part(jacket, kJacket);
        // Double-breasted: two rows of buttons, and the collar.
        for (int side = -1; side <= 1; side += 2)
            Buttons(t, s, s.hip + s.up * 34 + s.side * (side * 10.0f), 14, 3, 3, Hex(0xc9b48a));
        t.Part(Shape::Polygon({s.neck - s.side * 14 + s.up * 4, s.neck + s.side * 14 + s.up * 4, s.neck - s.up * 10}).Grown(2), kJacket, 0.6f);
        // The apron ties at the waist and hangs to the knees, a chilli on its front.
        const V2 waist = s.hip + s.up * 12;
        // The hem's corners lie a fifth of the way from each knee to its foot, so the apron
        // follows both legs. The corners go round in order, left waist, right waist, right knee,
        // left knee; any other order would cross the sides.
        const Shape apron = Shape::Polygon({waist - s.side * 30, waist + s.side * 30, Lerp(s.knee[1], s.foot[1], 0.2f) + s.side * 6,
                                            Lerp(s.knee[0], s.foot[0], 0.2f) - s.side * 6})
                                .Grown(3);
        t.Part(apron, kApron, 0.7f, 0.5f);
        // The tie reaches 34 to each side against the apron's 30, so it covers the whole top edge.
        t.Part(Shape::Capsule(waist - s.side * 34, waist + s.side * 34, 4), kApron, 0.3f, 0.5f);
        const V2 chilli = s.hip - s.up * 22 + s.side * 6;
        t.Part(Shape::Curve(chilli + Rotate(V2{-12, -8}, p.lean), chilli + Rotate(V2{6, -4}, p.lean), chilli + Rotate(V2{8, 14}, p.lean), 6, 2),
               kChilli, 0.4f);
        // The stalk starts at the chilli's first curve point, {-12, -8}, and turns by the same
        // lean. Move both together or they come apart.
        t.Part(Shape::Capsule(chilli + Rotate(V2{-12, -8}, p.lean), chilli + Rotate(V2{-18, -14}, p.lean), 2.2f), kClog, 0, 0);
    }
    void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        // Bare forearms under sleeves rolled to the elbow.
        t.Part(ArmShape(s, p, i, 11, 10, 9), skin_);
        // With an upper arm of 36 the roll sits about 30.6 pixels from the shoulder, just short of
        // the elbow.
        const V2 roll = Lerp(s.shoulder[i], s.elbow[i], 0.85f);
        t.Part(Shape::Capsule(s.shoulder[i] + s.up * 2, roll, 14, 12.5f), kJacket);
        // Norm gives the arm's direction at length 1, so the rolled cuff runs 3 pixels to each
        // side of the roll whatever the upper arm's length.
        t.Part(Shape::Capsule(roll - Norm(s.elbow[i] - s.shoulder[i]) * 3, roll + Norm(s.elbow[i] - s.shoulder[i]) * 3, 13.5f), Hex(0xe9dcc2),
               0.5f, 0.3f);
    }
    void Head(Toon& t, const Skeleton& s, const Pose& p) const override {
        // Ears go first so that the face covers their inner edge; the hair and bandana come after
        // the face for the same reason.
        Ears(t, s, 50, 6, {9, 12});
        // A second, smaller ellipse 18 lower is blended in to fill out the cheeks and chin.
        const Shape face = Shape::Ellipse(H(s, 0, 0), {52, 52}, s.headAngle).Blend(Shape::Ellipse(H(s, 0, 18), {44, 36}, s.headAngle), 10);
        t.Part(face, skin_, 0.8f);
        // Freckles across the nose.
        for (int k = 0; k < 6; ++k)
            t.canvas().Fill(Shape::Circle(H(s, (k < 3 ? -24.0f : 16.0f) + (k % 3) * 5 + facing_ * 5, 16 + (k % 2) * 4), 1.6f), Hex(0xb0673e),
                            0.7f);
        FaceStyle f;
        f.eye.iris = Hex(0x3f7a3a);
        f.eye.lashes = 0.8f;
        f.brow = Lighter(kHair, -0.3f);
        f.eyeX = 19, f.eyeY = 4, f.eyeSize = 12;
        f.browY = -15;
        Face(t, s, p, f, 52);
        // A fringe, then the bandana over the crown and its knot at the back.
        const Shape fringe = Shape::CurvedPolygon({H(s, -52, 4), H(s, -56, -30), H(s, 0, -48), H(s, 56, -30), H(s, 52, 4), H(s, 44, -14),
                                                   H(s, 24, -24), H(s, 10, -16), H(s, -6, -26), H(s, -26, -16), H(s, -42, -20), H(s, -48, -6)});
        t.Part(fringe, kHair);
        // Painted over the fringe, so it hides the hair's upper edge and leaves the locks showing
        // below its rim.
        const Shape band = Shape::CurvedPolygon({H(s, -54, -22), H(s, -50, -64), H(s, 0, -74), H(s, 50, -64), H(s, 54, -22), H(s, 0, -40)});
        t.Part(band, kBandana);
        // Dots run from -34 to 34 in steps of 17, every second one 8 higher, and are cut to the
        // band so none spills off the cloth.
        for (int k = 0; k < 5; ++k)
            t.canvas().Fill(Shape::Circle(H(s, -34.0f + k * 17, -50 - (k % 2) * 8), 3.2f) & band.Grown(-2), Hex(0xfff3e6), 0.85f);
        // On the side away from the face: with facing_ at 1 this is x -52.
        const V2 knot = H(s, -facing_ * 52, -36);
        for (int k = -1; k <= 1; k += 2)
            t.Part(Shape::Polygon({knot, knot + Rotate(V2{-facing_ * 26, k * 12.0f + 8}, s.headAngle + p.hairSwing),
                                   knot + Rotate(V2{-facing_ * 20, k * 3.0f + 18}, s.headAngle + p.hairSwing)})
                       .Grown(2),
                   kBandana, 0.6f);
        // Last, to cover the point where the two loose ends meet.
        t.Part(Shape::Circle(knot, 7), kBandana, 0.5f);
    }
};

}  // namespace

std::unique_ptr<CharacterArt> MakePepper() { return std::make_unique<PepperArt>(); }

}  // namespace sprite_tool
