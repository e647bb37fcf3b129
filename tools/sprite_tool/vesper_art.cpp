// Vesper, week 7's opponent: the theatre's stage magician. A short top hat
// tipped over one eye, long wavy black hair, a violet tailcoat with a cape
// behind it, a domino mask and white gloves. Maxim, week 9's, is the old
// showman who taught her: the same cut in crimson and gold, a tall hat with a
// gold band, short grey hair, a monocle and a curled moustache.
// Both face the screen's right.
#include <cmath>

#include "tools/sprite_tool/standing_singer.h"

namespace sprite_tool {

namespace {

// One set of colours and proportions for the shared figure. The constants below fill it by
// position, and the seven colours in a row have the same type, so swapping two of them still
// compiles. showman picks the build, the hat and the face details.
struct Act {
    const char* id;
    Rgba coat, lining, hat, band, hair, skin, bar;
    bool showman;
};

constexpr Act kVesper = {"vesper", Hex(0x6a3aa8), Hex(0x2fb8a0), Hex(0x2a2038), Hex(0x2fb8a0), Hex(0x1e1826), Hex(0xf0c8b0), Hex(0x9a5ae8), false};
constexpr Act kMaxim = {"maxim", Hex(0xb02a3a), Hex(0xf2c23a), Hex(0x1e1a24), Hex(0xf2c23a), Hex(0xb8b4c4), Hex(0xe2a882), Hex(0xb02a3a), true};
constexpr Rgba kGlove = Hex(0xfdfcff);
constexpr Rgba kShirt = Hex(0xfbf8f2);

class VesperArt : public StandingSinger {
public:
    explicit VesperArt(const Act& a) : a_(a) {
        facing_ = 1;
        // An index into the skeleton's hands. HandOf compares against it, so hand 1 gets the
        // microphone and hand 0 may show the card.
        micHand_ = 1;
        energy_ = 1.05f;
        skin_ = a.skin;
        build_.centreX = 220;
        build_.groundY = groundY();
        build_.ankleLift = 12;
        // The showman has shorter legs and a longer torso, which nearly cancel out: 46 + 46 + 86 =
        // 178 against 50 + 50 + 76 = 176.
        build_.thigh = a.showman ? 46.0f : 50.0f, build_.shin = a.showman ? 46.0f : 50.0f;
        build_.torso = a.showman ? 86.0f : 76.0f;
        build_.shoulderDrop = 10, build_.shoulderHalf = a.showman ? 34.0f : 28.0f, build_.hipHalf = 15;
        build_.upperArm = 42, build_.foreArm = 38;
        build_.neckToHead = 52;
        build_.footSpread = 20;
        shadowHalf_ = 80;
        handSize_ = 11;
        micBody_ = Hex(0x1e1a24), micHead_ = a.band;
    }
    std::string id() const override { return a_.id; }
    Rgba healthBarColour() const override { return a_.bar; }
    int width() const override { return 440; }
    int height() const override { return 480; }
    // A square of 190 by 190, centred on x 220 like the build; change centreX and this has to
    // follow.
    Box IconBox() const override { return {125, 100, 315, 290}; }

    Pose Rest() const override {
        Pose p = StandingSinger::Rest();
        p.lUpper = -40, p.lFore = 60, p.lOpen = 1;  // a hand held out, as if showing a card
        p.smile = 0.6f;
        p.browUp = 0.4f;
        return p;
    }

protected:
    // With headOnly set, this draws the hair for Vesper and nothing for Maxim. The hair goes down
    // before the cape, so the cape covers it where they overlap.
    void Behind(Toon& t, const Skeleton& s, const Pose& p, bool headOnly) const override {
        if (!a_.showman) {
            // Long waves behind the shoulders.
            const Shape hair = Shape::CurvedPolygon({H(s, -48, -20), H(s, -70, 40), H(s, -60, 100), H(s, -20, 80), H(s, 0, 60), H(s, 20, 80),
                                                     H(s, 60, 100), H(s, 70, 40), H(s, 48, -20), H(s, 0, -50)});
            t.Part(hair.Rotated(s.head, p.hairSwing * 0.3f), a_.hair);
        }
        if (headOnly) return;
        // The cape, its lining showing as it swings.
        const float sw = p.hairSwing * 0.8f - p.lean * 0.5f;
        // The top corners stay pinned just outside the shoulders while the two lower ones turn
        // about them by sw degrees. A hairSwing of 10 with a lean of 4 gives 8 - 2 = 6.
        const V2 l = s.shoulder[0] - s.side * 6, r = s.shoulder[1] + s.side * 6;
        const Shape cape = Shape::Polygon({l, r, r + Rotate(V2{30, 150}, sw), l + Rotate(V2{-30, 150}, sw)}).Grown(6);
        t.Part(cape, Lighter(a_.coat, -0.3f), 0.6f);
        // The lining is the cape shrunk by 8 and pushed 10 toward the facing side, then clipped to
        // the cape shrunk by 6. That leaves a border of about 18 on the trailing side and 6 on the
        // other, and the lining cannot spill past the edge.
        t.canvas().Fill(cape.Grown(-8).Moved(V2{facing_ * 10, 6}) & cape.Grown(-6), a_.lining, 0.8f);
    }
    void Legs(Toon& t, const Skeleton& s, const Pose&) const override {
        for (int i = 0; i < 2; ++i) {
            t.Part(Leg(s, i, 13, 11, 10), Hex(0x1e1a24));
            Boot(t, s.foot[i], i == 0 ? -1.0f : 1.0f, {19, 11}, Hex(0x141018), a_.band);
        }
    }
    void Body(Toon& t, const Skeleton& s, const Pose&) const override {
        // A waistcoat front, then the tailcoat open over it with tails to the knees.
        t.Part(Torso(s, 22, 20, 2, 6), kShirt, 0.6f);
        Buttons(t, s, s.hip + s.up * 22, 14, 3, 3, a_.band);
        // side mirrors each offset along s.side, so one set of numbers makes both halves. Offsets
        // are taken along the skeleton's own axes, which lets the coat lean with the body.
        for (int side = -1; side <= 1; side += 2) {
            const V2 shoulder = s.shoulder[side < 0 ? 0 : 1];
            // The inner edges stand 8 from the middle at the collar and 12 near the hip. Growing
            // by 5 brings them in to about 3 and 7, so the shirt shows through a gap that widens
            // from 6 to 14.
            const Shape half = Shape::Polygon({shoulder + s.up * 4 + s.side * (side * 6.0f), s.neck + s.side * (side * 8.0f) - s.up * 8,
                                               s.hip + s.up * 20 + s.side * (side * 12.0f), s.hip - s.up * 60 + s.side * (side * 20.0f),
                                               s.hip - s.up * 50 + s.side * (side * 40.0f)})
                                   .Grown(5);
            t.Part(half, a_.coat);
            t.Part(Shape::Polygon({s.neck + s.side * (side * 8.0f) - s.up * 6, s.neck + s.side * (side * 22.0f) - s.up * 4,
                                   s.neck + s.side * (side * 12.0f) - s.up * 34}),
                   a_.lining, 0.4f);
        }
        // A bow at the collar.
        const V2 bow = s.neck - s.up * 6;
        // Both wings and the knot are joined before painting, so one outline runs round the whole
        // bow and no ink line crosses its middle.
        t.Part(Shape::Polygon({bow, bow - s.side * 14 + s.up * 7, bow - s.side * 14 - s.up * 7}) |
                   Shape::Polygon({bow, bow + s.side * 14 + s.up * 7, bow + s.side * 14 - s.up * 7}) | Shape::Circle(bow, 4),
               a_.showman ? a_.band : a_.lining, 0.4f);
    }
    void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        // Sleeve first, then the cuff on top of its end.
        t.Part(ArmShape(s, p, i, 13, 11, 10), a_.coat);
        Cuff(t, s, p, i, 11, kShirt);
    }
    void HandOf(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        const V2 f = Fore(p, i);
        // The microphone is drawn before the glove so that the fingers cover its grip. The hand
        // holding it stays closed whatever openness the pose asks for.
        if (i == micHand_) Held(t, s.hand[i] + f * 2, MicDirection(f), p);
        Hand(t, s.hand[i] + f * 3, f, handSize_, kGlove, i == micHand_ ? 0 : Open(p, i));
        // A card ready in the open hand.
        if (i != micHand_ && Open(p, i) > 0.5f) {
            const V2 c = s.hand[i] + f * 18;
            // Converts the forearm direction to degrees clockwise from straight up, with y growing
            // downward: (0, -1) gives 0 and (1, 0) gives 90. The card's long side therefore
            // follows the arm.
            const float deg = std::atan2(f.x, -f.y) * 180 / kPi;
            t.Part(Shape::RoundRect(c, {9, 13}, 2, deg), Hex(0xffffff), 0.2f);
            t.canvas().Fill(Shape::Circle(c, 3.5f), a_.showman ? a_.coat : Hex(0xd8324f));
        }
    }
    // Painted from back to front: ears, face, features, then the hair and mask or monocle, and the
    // hat last to cover the top of the hair.
    void Head(Toon& t, const Skeleton& s, const Pose& p) const override {
        const float ha = s.headAngle;
        Ears(t, s, 44, 8, {8, 12});
        const Shape face = Shape::Ellipse(H(s, 0, 4), {45, 49}, ha).Blend(Shape::Ellipse(H(s, 0, 24), {34, 30}, ha), 10);
        t.Part(face, skin_, 0.8f);
        FaceStyle f;
        f.eye.iris = a_.showman ? Hex(0x3a5a8a) : Hex(0x2fb8a0);
        f.eye.lashes = a_.showman ? 0 : 1;
        f.brow = Lighter(a_.hair, a_.showman ? -0.3f : 0.1f);
        f.eyeX = 17, f.eyeY = 4, f.eyeSize = 10.5f;
        f.browY = -15;
        f.blush = a_.showman ? 0.1f : 0.25f;
        // Lowers the mouth to clear the moustache, which starts at height 22.
        if (a_.showman) f.mouthY = 32;
        Face(t, s, p, f, 47);
        const float turn = facing_ * 5;
        if (a_.showman) {
            // Short grey hair at the sides, a monocle and a curled moustache.
            for (int i = -1; i <= 1; i += 2) t.Part(Shape::Ellipse(H(s, i * 40.0f, -12), {12, 20}, ha), a_.hair, 0.6f);
            // Centred with the same 17 and 4 as eyeX and eyeY, plus the turn; moving the eyes
            // means moving this too.
            const V2 m = H(s, 17 + turn, 4);
            t.canvas().Fill(Shape::Circle(m, 14).Minus(Shape::Circle(m, 11.5f)), a_.band);
            // These offsets are not rotated by the head angle, so the chain hangs straight down
            // even when the head tilts.
            t.canvas().Fill(Shape::Curve(m + V2{10, 10}, m + V2{16, 30}, m + V2{8, 50}, 1, 1), a_.band);
            for (int i = -1; i <= 1; i += 2) {
                const V2 a = H(s, turn * 1.3f, 22);
                // Each half dips to 6 below the start, then rises to 8 above it for the curl,
                // thinning from 6 to 2.5.
                t.Part(Shape::Curve(a, a + Rotate(V2{i * 20.0f, 6}, ha), a + Rotate(V2{i * 30.0f, -8}, ha), 6, 2.5f), a_.hair, 0.4f);
            }
        } else {
            // A fringe swept to one side and the domino mask.
            t.Part(Shape::CurvedPolygon({H(s, -46, 0), H(s, -50, -40), H(s, 0, -52), H(s, 40, -44), H(s, 48, -10), H(s, 20, -30), H(s, -30, -26)}),
                   a_.hair);
            const Shape mask = Shape::RoundRect(H(s, turn - 17, 4), {16, 11}, 9, ha - 8) | Shape::RoundRect(H(s, turn + 17, 4), {16, 11}, 9, ha + 8) |
                               Shape::Capsule(H(s, turn - 4, 0), H(s, turn + 4, 0), 4);
            // The eyes are already painted, so the mask needs holes at their centres. With turn at
            // 5 these lie at -12 and 22; they must stay in step with eyeX and eyeY.
            t.canvas().Fill(mask.Grown(1).Minus(Shape::Ellipse(H(s, turn - 17, 4), {9.5f, 11}, ha)).Minus(Shape::Ellipse(H(s, turn + 17, 4), {9.5f, 11}, ha)),
                            Hex(0x2a2038));
        }
        // The hat, tipped to the side it faces.
        const float tall = a_.showman ? 62.0f : 40.0f;
        const float tilt = ha + (a_.showman ? 4.0f : 14.0f) * facing_;
        const V2 base = s.head + Rotate(V2{a_.showman ? 0.0f : 8.0f, -42}, ha);
        // The crown's centre is half its height from base along the tilted axis, so its foot stays
        // on the brim for either height and any tilt.
        t.Part(Shape::RoundRect(base + Rotate(V2{0, -tall / 2}, tilt), {30, tall / 2}, 4, tilt), a_.hat);
        t.Part(Shape::RoundRect(base + Rotate(V2{0, -9}, tilt), {31, 6}, 2, tilt), a_.band, 0.3f, 0.6f);
        // The brim comes last and hides the joint: it reaches 5 above base, over the lower edge of
        // the band, which spans 3 to 15.
        t.Part(Shape::RoundRect(base, {54, 5}, 4, tilt), a_.hat, 0.4f);
    }

private:
    Act a_;
};

}  // namespace

std::unique_ptr<CharacterArt> MakeVesper() { return std::make_unique<VesperArt>(kVesper); }
std::unique_ptr<CharacterArt> MakeMaxim() { return std::make_unique<VesperArt>(kMaxim); }

}  // namespace sprite_tool
