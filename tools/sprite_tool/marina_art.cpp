// Marina, week 3's opponent: a harbour pilot who sings the boats in. A long
// yellow oilskin coat over a striped shirt, a teal knit cap, a thick dark
// braid over one shoulder, a gold hoop and tall rubber boots. She faces the
// screen's right.
#include "tools/sprite_tool/standing_singer.h"

namespace sprite_tool {

namespace {

constexpr Rgba kCoat = Hex(0xf5c431);
constexpr Rgba kCoatDark = Hex(0xd99a1e);
constexpr Rgba kCap = Hex(0x2aa39a);
constexpr Rgba kHair = Hex(0x2a1d2e);
constexpr Rgba kStripe = Hex(0x27406e);
constexpr Rgba kBoot = Hex(0x27406e);
constexpr Rgba kGold = Hex(0xf2c23a);

// Supplies the measurements and four painting steps, Legs, Body, Arm and Head, on top of
// StandingSinger. The steps take their joints from the skeleton they are handed, and within a step
// later parts cover earlier ones. Of the poses, Rest alone is adjusted here.
class MarinaArt : public StandingSinger {
public:
    MarinaArt() {
        facing_ = 1;
        micHand_ = 1;
        energy_ = 0.9f;
        skin_ = Hex(0xb9825a);
        // Half of width(), which keeps her in the middle of the frame.
        build_.centreX = 210;
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 48, build_.shin = 46;
        build_.torso = 84;
        build_.shoulderDrop = 10, build_.shoulderHalf = 32, build_.hipHalf = 17;
        build_.upperArm = 42, build_.foreArm = 38;
        build_.neckToHead = 54;
        build_.footSpread = 24;
        shadowHalf_ = 84;
        handSize_ = 11;
    }
    std::string id() const override { return "marina"; }
    Rgba healthBarColour() const override { return kCap; }
    int width() const override { return 420; }
    int height() const override { return 440; }
    // As corners, a 190 by 190 square centred on x 210, the same as build_.centreX.
    Box IconBox() const override { return {115, 80, 305, 270}; }

    Pose Rest() const override {
        Pose p = StandingSinger::Rest();
        p.smile = 0.45f;
        p.eyeOpen = 0.8f;  // a little sleepy, a little sly
        return p;
    }

protected:
    void Legs(Toon& t, const Skeleton& s, const Pose&) const override {
        for (int i = 0; i < 2; ++i) {
            t.Part(Leg(s, i, 15, 13, 12), Hex(0x3a3550));
            // Boots to just under the knee.
            const V2 top = Lerp(s.knee[i], s.foot[i], 0.25f);
            t.Part(Shape::Capsule(top, s.foot[i], 15, 14), kBoot, 0.8f);
            // The rolled top runs along the shin from 2 pixels above the boot's upper end to 4
            // below it. Its radius of 16.5 against the shaft's 15 makes it stand out on both
            // sides.
            t.Part(Shape::Capsule(top - Norm(s.foot[i] - s.knee[i]) * 2, top + Norm(s.foot[i] - s.knee[i]) * 4, 16.5f), Lighter(kBoot, 0.2f),
                   0.4f);
            Boot(t, s.foot[i], i == 0 ? -1.0f : 1.0f, {21, 13}, kBoot, Hex(0x16213c));
        }
    }
    void Body(Toon& t, const Skeleton& s, const Pose&) const override {
        // The coat flares to the knees; its front edge, toggles and pockets.
        const Shape coat = Torso(s, 34, 44, 62, 8);
        t.Part(coat, kCoat);
        const V2 top = s.neck - s.up * 12;
        // Clipped to a slightly smaller coat, so the front edge stops short of the coat's outline.
        t.canvas().Fill(Shape::Stroke({top + s.side * 6, s.hip - s.up * 66 + s.side * 10}, 1.6f, 1.6f) & coat.Grown(-3), t.ink(), 0.6f);
        for (int k = 0; k < 3; ++k) {
            // The toggles sit 22, 48 and 74 pixels below the top of the opening. They reach from 8
            // to 20 pixels sideways, right beside the front edge, which runs from 6 to 10.
            const V2 at = top - s.up * (22.0f + k * 26) + s.side * 14;
            t.Part(Shape::Capsule(at - s.side * 6, at + s.side * 6, 3), Hex(0x6b4a2a), 0, 0.5f);
        }
        for (int side = -1; side <= 1; side += 2) {
            const V2 pocket = s.hip - s.up * 22 + s.side * (side * 26.0f);
            t.Part(Shape::RoundRect(pocket - s.up * 4, {14, 5}, 2, 0), kCoatDark, 0.3f, 0.3f);
        }
        // A striped shirt in the open collar.
        const Shape collar = Shape::Polygon({s.neck - s.side * 16 + s.up * 2, s.neck + s.side * 16 + s.up * 2, s.neck - s.up * 20});
        t.Part(collar, Hex(0xf4f1ec), 0.3f);
        // The stripes are drawn at full collar width and cut to its triangle, so they shorten
        // towards the point without separate lengths to maintain.
        for (int k = 0; k < 3; ++k)
            t.canvas().Fill(Shape::Capsule(s.neck - s.up * (4.0f + k * 6) - s.side * 16, s.neck - s.up * (4.0f + k * 6) + s.side * 16, 1.8f) & collar,
                            kStripe);
        // The coat's collar flaps come last and cover the cut ends of the stripes.
        for (int side = -1; side <= 1; side += 2)
            t.Part(Shape::Polygon({s.neck + s.side * (side * 14.0f) + s.up * 6, s.neck + s.side * (side * 30.0f),
                                   s.neck + s.side * (side * 8.0f) - s.up * 24}),
                   kCoatDark, 0.5f);
    }
    void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        t.Part(ArmShape(s, p, i, 15, 14, 13), kCoat);
        Cuff(t, s, p, i, 13.5f, kCoatDark);
    }
    // The order matters: the face covers the inner parts of the ears and the hoop, the hair covers
    // the top of the face, and the cap covers the hair.
    void Head(Toon& t, const Skeleton& s, const Pose& p) const override {
        Ears(t, s, 48, 6, {9, 12});
        // A gold hoop on the ear we see.
        t.Part(Shape::Circle(H(s, -facing_ * 48, 22), 7).Minus(Shape::Circle(H(s, -facing_ * 48, 22), 4.5f)), kGold, 0, 0.6f);
        const Shape face = Shape::Ellipse(H(s, 0, 2), {49, 52}, s.headAngle).Blend(Shape::Ellipse(H(s, 0, 22), {40, 34}, s.headAngle), 10);
        t.Part(face, skin_, 0.8f);
        // Collects the looks that set her apart, for Face to draw together with the pose's
        // expression.
        FaceStyle f;
        f.eye.iris = Hex(0x4a2b1a);
        f.eye.lashes = 1;
        f.brow = kHair;
        f.eyeX = 18, f.eyeY = 4, f.eyeSize = 11;
        f.browThick = 3.6f;
        f.blush = 0.2f;
        Face(t, s, p, f, 50);
        // Hair swept under the cap, and the braid over the near shoulder.
        t.Part(Shape::CurvedPolygon({H(s, -50, 8), H(s, -54, -30), H(s, 0, -44), H(s, 54, -30), H(s, 50, 8), H(s, 40, -20), H(s, 0, -26),
                                     H(s, -40, -20)}),
               kHair);
        // From here at walks down the braid, one link per turn of the loop, and ends where the tie
        // goes.
        V2 at = H(s, facing_ * 42, 24);
        for (int k = 0; k < 6; ++k) {
            // Every link steps by the same turned offset, so the braid swings as one straight
            // line. Without swing or lean the six links end 12 pixels forward and 102 down. The
            // head's angle is left out of the step, so the braid still hangs down when she tilts
            // her head.
            const V2 next = at + Rotate(V2{facing_ * 2.0f, 17}, p.hairSwing * 0.4f + p.lean * 0.5f);
            // The tilt alternates between -25 and 25 degrees to suggest plaiting, and the half
            // width tapers from 11 to 7.
            t.Part(Shape::Ellipse(Lerp(at, next, 0.5f), {11.0f - k * 0.8f, 11}, (k % 2 ? 25.0f : -25.0f) + p.lean), kHair, 0.6f);
            at = next;
        }
        t.Part(Shape::RoundRect(at, {7, 4}, 2, p.lean), kCap, 0, 0.5f);
        // The knit cap: a rolled brim and ribs.
        const Shape cap = Shape::Ellipse(H(s, 0, -30), {55, 52}, s.headAngle) & Shape::RoundRect(H(s, 0, -70), {70, 46}, 0, s.headAngle);
        t.Part(cap, kCap);
        for (int k = -4; k <= 4; ++k)
            t.canvas().Fill(Shape::Capsule(H(s, k * 11.0f, -40), H(s, k * 10.0f, -78), 1.4f) & cap.Grown(-2), Lighter(kCap, -0.25f), 0.6f);
        t.Part(Shape::RoundRect(H(s, 0, -26), {56, 10}, 8, s.headAngle), Lighter(kCap, 0.12f), 0.6f);
    }
};

}  // namespace

// The way for other source files to get a Marina, since the class is local to this one; the caller
// owns the object.
std::unique_ptr<CharacterArt> MakeMarina() { return std::make_unique<MarinaArt>(); }

}  // namespace sprite_tool
