// Fern, week 5's opponent: the greenhouse keeper who sings to her plants. A
// wide straw hat with a sunflower, auburn curls, a mustard blouse with puffed
// sleeves under a leaf-green pinafore, striped socks and flat shoes, a trowel
// in her belt pocket. She faces the screen's right.
#include "tools/sprite_tool/standing_singer.h"

namespace sprite_tool {

namespace {

constexpr Rgba kHair = Hex(0x9a3f24);
constexpr Rgba kStraw = Hex(0xf0d27a);
constexpr Rgba kBand = Hex(0x4fa45a);
constexpr Rgba kPetal = Hex(0xffc21f);
constexpr Rgba kBlouse = Hex(0xf2b84a);
// Also the health bar's colour, so a change here shows outside the sheet too.
constexpr Rgba kPinafore = Hex(0x5cbf4a);
constexpr Rgba kSock = Hex(0xfff3e0);
constexpr Rgba kSockStripe = Hex(0xe8607a);
constexpr Rgba kShoe = Hex(0x7a3e2a);

// The constructor sets the body's proportions and the overrides paint the costume. Parts hang on
// the skeleton's joints, so they follow a pose without code of their own. Within each override the
// paint order is back to front, and swapping two calls changes what covers what.
class FernArt : public StandingSinger {
public:
    FernArt() {
        facing_ = 1;
        micHand_ = 1;
        energy_ = 1.1f;
        skin_ = Hex(0xf6cfb0);
        // Half of width(). WriteCharacter reports the feet at width / 2, so the two must change
        // together.
        build_.centreX = 220;
        // Inside this constructor virtual calls already reach FernArt's own overrides, so a height
        // asked for here is 420.
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 42, build_.shin = 42;
        build_.torso = 68;
        build_.shoulderDrop = 8, build_.shoulderHalf = 28, build_.hipHalf = 16;
        build_.upperArm = 36, build_.foreArm = 34;
        build_.neckToHead = 54;
        build_.footSpread = 20;
        shadowHalf_ = 76;
        handSize_ = 10.5f;
    }
    std::string id() const override { return "fern"; }
    Rgba healthBarColour() const override { return kPinafore; }
    int width() const override { return 440; }
    int height() const override { return 420; }
    // 200 pixels each way, in full-size coordinates. The sheet's scale must keep the corner and
    // the size whole, or WriteCharacter refuses the character.
    Box IconBox() const override { return {120, 80, 320, 280}; }

    Pose Rest() const override {
        // Starts from the shared stance and changes the left arm and the smile; the rest follows
        // the base class.
        Pose p = StandingSinger::Rest();
        p.lUpper = -14, p.lFore = 10;
        p.smile = 0.9f;
        return p;
    }

protected:
    void Behind(Toon& t, const Skeleton& s, const Pose& p, bool) const override {
        // Curls fall behind the shoulders and bounce.
        for (int k = 0; k < 6; ++k) {
            // Three curls a side: 40, 50 and 60 out from the head's middle, each 22 lower than the
            // last, with radii 20, 18 and 16.
            const float x = (k < 3 ? -1.0f : 1.0f) * (40 + (k % 3) * 10.0f);
            // Turning the offset about the head makes the curls swing as a group. They take half
            // of hairSwing, so the 4 added on a held note moves them 2 degrees.
            const V2 c = s.head + Rotate(V2{x, 20.0f + (k % 3) * 22}, s.headAngle + p.hairSwing * 0.5f);
            t.Part(Shape::Circle(c, 20 - (k % 3) * 2.0f), kHair, 0.7f);
        }
    }
    void Legs(Toon& t, const Skeleton& s, const Pose&) const override {
        for (int i = 0; i < 2; ++i) {
            // The bare leg is painted first; the sock, its stripes and the shoe then cover it from
            // the knee down.
            const Shape leg = Leg(s, i, 12, 11, 10);
            t.Part(leg, skin_);
            // Knee socks in stripes.
            const Shape sock = Shape::Capsule(Lerp(s.knee[i], s.foot[i], 0.2f), s.foot[i], 11.5f, 10.5f);
            t.Part(sock, kSock, 0.6f);
            for (int k = 0; k < 4; ++k) {
                // Stripe centres lie at 0.30, 0.47, 0.64 and 0.81 of the way from knee to foot, so
                // they spread with the shin.
                const V2 c = Lerp(s.knee[i], s.foot[i], 0.3f + k * 0.17f);
                // Each stripe is wider than the leg and cut to the sock's shape. It runs level
                // across the screen even when the shin leans.
                t.canvas().Fill(Shape::Capsule(c - V2{14, 0}, c + V2{14, 0}, 2.6f) & sock, kSockStripe);
            }
            // Mirrors the shoes: each is pushed outward from its own foot.
            const float out = i == 0 ? -1.0f : 1.0f;
            const V2 f = s.foot[i] + V2{out * 5, 6};
            const Shape shoe = Shape::Ellipse(f + V2{out * 3, 0}, {20, 10}) | Shape::RoundRect(f + V2{out * 3, 5}, {21, 5}, 4);
            t.Part(shoe, kShoe, 0.8f);
            t.Part(Shape::Capsule(f + V2{-8, -6}, f + V2{8, -6}, 2), Lighter(kShoe, -0.2f), 0, 0);
        }
    }
    void Body(Toon& t, const Skeleton& s, const Pose& p) const override {
        t.Part(Torso(s, 26, 22, 0, 8), kBlouse);
        // The pinafore: a bib on the chest, a full skirt to the knees with a pocket and a trowel.
        const Shape bib = Shape::RoundRect(s.neck - s.up * 40, {20, 20}, 6, p.lean);
        const V2 waist = s.hip + s.up * 14;
        // Half-width 30 at the waist, 14 above the hip, flaring to 50 at the hem, 56 below it;
        // growing by 6 widens it all round. Built from up and side, the skirt leans with the body.
        const Shape skirt = Shape::Polygon({waist - s.side * 30, waist + s.side * 30, s.hip - s.up * 56 + s.side * 50, s.hip - s.up * 56 - s.side * 50})
                                .Grown(6);
        // Joined before painting, so bib and skirt share one outline with no line at the waist.
        t.Part(skirt | bib, kPinafore);
        for (int side = -1; side <= 1; side += 2) {
            // side -1 picks shoulder 0 and +1 shoulder 1, so a strap doesn't cross to the other
            // side.
            t.Part(Shape::Capsule(s.neck - s.up * 24 + s.side * (side * 16.0f), s.shoulder[side < 0 ? 0 : 1] + s.up * 2, 4), kPinafore, 0.4f);
            t.canvas().Fill(Shape::Circle(s.neck - s.up * 26 + s.side * (side * 16.0f), 3.5f), Hex(0xfff3d0));
        }
        // Five folds spread from 18 apart at the hip to 26 at the hem, clipped 3 inside the skirt
        // to keep off its outline.
        for (int k = -2; k <= 2; ++k)
            t.canvas().Fill(Shape::Capsule(s.hip + s.side * (k * 18.0f) - s.up * 4, s.hip + s.side * (k * 26.0f) - s.up * 56, 1.4f) & skirt.Grown(-3),
                            Lighter(kPinafore, -0.2f), 0.5f);
        const V2 pocket = s.hip - s.up * 22 - s.side * 22;
        // Handle and blade come before the pocket, which then covers the handle's lower end, so
        // the trowel looks tucked in.
        t.Part(Shape::Capsule(pocket + s.up * 8 + s.side * 4, pocket + s.up * 30 + s.side * 10, 3), Hex(0x8a5a3a), 0.3f, 0.3f);
        t.Part(Shape::Ellipse(pocket + s.up * 36 + s.side * 12, {6, 10}, p.lean + 15), Hex(0xb9bfcc), 0.3f, 0.6f);
        t.Part(Shape::RoundRect(pocket, {14, 12}, 4, p.lean), Lighter(kPinafore, 0.15f), 0.5f);
        Leaf(t, pocket + s.side * 2, 8, p.lean - 30);
    }
    void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        // The arm goes first, so the sleeve hides its top. The sleeve sits 40% of the way to the
        // elbow and stays upright as the arm turns.
        t.Part(ArmShape(s, p, i, 10, 9, 8.5f), skin_);
        // A puffed sleeve to the elbow.
        t.Part(Shape::Ellipse(Lerp(s.shoulder[i], s.elbow[i], 0.4f), {17, 22}, 0), kBlouse);
    }
    void Head(Toon& t, const Skeleton& s, const Pose& p) const override {
        const float ha = s.headAngle;
        // Before the face, which covers the ears' inner edges.
        Ears(t, s, 48, 8, {8, 11});
        // A round skull blended with a narrower ellipse 18 lower, which gives soft cheeks and a
        // chin.
        const Shape face = Shape::Ellipse(H(s, 0, 2), {50, 50}, ha).Blend(Shape::Ellipse(H(s, 0, 20), {42, 34}, ha), 10);
        t.Part(face, skin_, 0.8f);
        // Freckles, four to a cheek: x runs from -30 to -18 and from 18 to 30, shifted 5 toward
        // the side she faces, with y switching between 16 and 20. They go on before the features,
        // which may cover them.
        for (int k = 0; k < 8; ++k)
            t.canvas().Fill(Shape::Circle(H(s, (k < 4 ? -30.0f : 18.0f) + (k % 4) * 4 + facing_ * 5, 16 + (k % 2) * 4), 1.5f), Hex(0xc9784e), 0.6f);
        FaceStyle f;
        f.eye.iris = Hex(0x3f8a4a);
        f.eye.lashes = 1;
        f.brow = kHair;
        f.eyeX = 19, f.eyeY = 4, f.eyeSize = 12;
        f.blush = 0.4f;
        Face(t, s, p, f, 50);
        // Curls on the brow, then the hat with its band and flower.
        for (int k = 0; k < 5; ++k) t.Part(Shape::Circle(H(s, -36.0f + k * 18, -28 - (k % 2) * 4), 14), kHair, 0.6f);
        // The hat sits 4 degrees off the head's own angle, the way given by facing_. Brim, crown
        // and band share this tilt so they stay lined up.
        const float tilt = ha + 4 * facing_;
        const Shape brim = Shape::Ellipse(H(s, 0, -42), {108, 22}, tilt);
        t.Part(brim, kStraw, 0.6f);
        const Shape crown = Shape::RoundRect(H(s, 0, -64), {50, 30}, 22, tilt);
        t.Part(crown, kStraw);
        for (int k = -3; k <= 3; ++k)
            t.canvas().Fill(Shape::Capsule(H(s, k * 28.0f, -52), H(s, k * 34.0f, -34), 1.2f) & brim.Grown(-2), Lighter(kStraw, -0.2f), 0.6f);
        // Painted after the straw lines, so it hides their upper ends where they run over the
        // crown.
        t.Part(Shape::RoundRect(H(s, 0, -46), {50, 7}, 3, tilt), kBand, 0.4f);
        const V2 flower = H(s, facing_ * 34, -50);
        // Eight petals 45 degrees apart. Each is moved out 11 and turned by the same angle, so its
        // long side points away from the middle; the disc painted next hides the inner tips.
        for (int k = 0; k < 8; ++k) t.Part(Shape::Ellipse(flower + Rotate(V2{0, -11}, k * 45.0f), {5, 9}, k * 45.0f), kPetal, 0.3f, 0.3f);
        t.Part(Shape::Circle(flower, 7), Hex(0x6b3a1a), 0.3f, 0.3f);
        // On the side of the flower away from where she faces; both offset and angle flip with
        // facing_.
        Leaf(t, flower + V2{-facing_ * 16, 8}, 9, -60 * facing_);
    }

private:
    // size is half the leaf's length and twice its half-width. The vein runs along 80% of the
    // length, turned by the same angle, so it stops short of the tips.
    static void Leaf(Toon& t, V2 at, float size, float deg) {
        t.Part(Shape::Ellipse(at, {size * 0.5f, size}, deg), kBand, 0.3f, 0.4f);
        t.canvas().Fill(Shape::Capsule(at - Rotate(V2{0, size * 0.8f}, deg), at + Rotate(V2{0, size * 0.8f}, deg), 0.8f), Lighter(kBand, -0.3f));
    }
};

}  // namespace

// FernArt is local to this file, so callers get it through CharacterArt and own the result.
std::unique_ptr<CharacterArt> MakeFern() { return std::make_unique<FernArt>(); }

}  // namespace sprite_tool
