// Nova, the player: a small singer in a big sunny hoodie, hair in two round
// puffs, headphones round her neck, microphone in her right hand. She faces
// the screen's left, toward her opponent.
#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/features.h"
#include "tools/sprite_tool/skeleton.h"

#include <algorithm>

namespace sprite_tool {

namespace {

// Draws one character in any pose. The constructor fills a Build with body proportions, Draw
// passes it with a Pose to Solve, and the resulting joints anchor the shapes, so limbs and clothes
// follow the pose without state kept between frames. Draw paints back to front and handles the
// arms in two passes around the head, which lets a raised arm cross the face. The colours here are
// shared by all its layers.
constexpr Rgba kSkin = Hex(0x9a6443);
constexpr Rgba kHair = Hex(0x3b1f45);
constexpr Rgba kHoodie = Hex(0xffbf2e);
constexpr Rgba kHoodieDark = Hex(0xe8952a);
constexpr Rgba kPants = Hex(0x2f6f7a);
constexpr Rgba kShoe = Hex(0xf7f3ee);
constexpr Rgba kAccent = Hex(0xff5d6c);
constexpr Rgba kMicBody = Hex(0x2b2838);
constexpr Rgba kMicHead = Hex(0xc9cfdc);

class NovaArt : public CharacterArt {
public:
    // facing_, micHand_ and energy_ are inherited, so they are assigned in the body rather than in
    // an initialiser list. micHand_ indexes the two-element arm arrays in Draw, so it has to be 0
    // or 1.
    NovaArt() {
        facing_ = -1;
        micHand_ = 1;
        energy_ = 1.1f;
        build_.centreX = 210;
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 38, build_.shin = 38;
        build_.torso = 62;
        build_.shoulderDrop = 8, build_.shoulderHalf = 29, build_.hipHalf = 15;
        build_.upperArm = 36, build_.foreArm = 33;
        build_.neckToHead = 54;
        build_.footSpread = 22;
    }
    std::string id() const override { return "nova"; }
    Rgba healthBarColour() const override { return Hex(0xffbf2e); }
    int width() const override { return 420; }
    int height() const override { return 380; }
    // A 190-pixel square whose middle, x = 210, matches build_.centreX; shift both together.
    Box IconBox() const override { return {115, 52, 305, 242}; }

    // With headOnly set, the shadow, body and both arm passes are skipped, leaving the puffs, face
    // and hair, still placed by the full skeleton.
    void Draw(Canvas& canvas, const Pose& p, bool headOnly) const override {
        Toon t(canvas, 4);
        const Skeleton s = Solve(build_, p);
        const float ha = s.headAngle;
        // Maps head offsets to the canvas: origin at the face's centre, y downward, turned with
        // the head. With no tilt, H(0, 31) is 31 pixels below the centre.
        auto H = [&](float x, float y) { return s.head + Rotate(V2{x, y}, ha); };

        // The shadow takes half the hip's sideways shift: a hipX of 20 moves it 10.
        if (!headOnly) t.GroundShadow({build_.centreX + p.hipX * 0.5f, groundY()}, 78);

        // Hair puffs behind the head, trailing a little as she moves.
        for (int i = -1; i <= 1; i += 2) {
            // The puffs take 0.6 of hairSwing and their bands 0.3, so a swing of 10 turns them 6
            // and 3 degrees beyond the head's own angle.
            const V2 c = s.head + Rotate(V2{i * 40.0f, -44}, ha + p.hairSwing * 0.6f);
            const Shape puff = Shape::Circle(c, 35).Blend(Shape::Circle(c + Rotate(V2{i * 10.0f, 8}, ha), 28), 8);
            t.Part(puff, kHair);
            // Curl texture: a few soft arcs.
            for (int k = 0; k < 3; ++k) {
                const V2 a = c + Rotate(V2{-14.0f + k * 12, -10.0f + (k % 2) * 12}, ha);
                canvas.Fill(Shape::Curve(a, a + V2{6, -7}, a + V2{12, 0}, 1.8f, 1.8f) & puff.Grown(-3), Lighter(kHair, 0.25f), 0.8f);
            }
            // The band holding it.
            const V2 band = s.head + Rotate(V2{i * 30.0f, -36}, ha + p.hairSwing * 0.3f);
            t.Part(Shape::Ellipse(band, {9, 6}, ha + i * 35), kAccent, 0.6f);
        }

        if (!headOnly) {
            // The hood lies behind the neck.
            t.Part(Shape::Ellipse(s.neck - s.up * 2 + V2{0, 4}, {40, 18}, p.lean), kHoodieDark, 0.8f, 0.4f);

            // Legs and shoes.
            for (int i = 0; i < 2; ++i) {
                // Thigh and shin are joined before Part sees them, so the leg is shaded as one
                // shape with no seam at the knee.
                t.Part(Shape::Capsule(s.hipJoint[i], s.knee[i], 14, 12) | Shape::Capsule(s.knee[i], s.foot[i], 12, 10.5f), kPants);
                // Rolled cuffs.
                t.Part(Shape::Capsule(s.foot[i] + V2{-11, -7}, s.foot[i] + V2{11, -7}, 5), Lighter(kPants, 0.18f), 0.5f, 0.5f);
                // Index 0 is the leg on the smaller-x side; out mirrors the shoe so that both toes
                // point away from the body.
                const float out = i == 0 ? -1.0f : 1.0f;
                const V2 f = s.foot[i] + V2{out * 5, 5};
                const Shape shoe = Shape::Ellipse(f + V2{out * 3, -1}, {21, 11}) | Shape::RoundRect(f + V2{out * 3, 5}, {22, 5}, 4);
                t.Part(shoe, kShoe, 0.8f);
                canvas.Fill(Shape::RoundRect(f + V2{out * 3, 8}, {22, 2.5f}, 2) & shoe, kAccent);
                canvas.Fill(Shape::Curve(f + V2{out * -8, -6}, f + V2{out * 2, -1}, f + V2{out * 14, -6}, 2.2f, 2.2f) & shoe, kAccent);
            }

            // The hoodie: wide at the hem, with a front pocket and strings.
            const V2 sl = s.shoulder[0], sr = s.shoulder[1];
            const V2 hl = s.hipJoint[0] - s.side * 14 + s.up * -10, hr = s.hipJoint[1] + s.side * 14 + s.up * -10;
            // Corners run round the outline: shoulder, shoulder, hem, hem. Swapping two would make
            // the edges cross. Grown then rounds and widens the result by 8.
            const Shape body = Shape::Polygon({sl - s.side * 4 + s.up * 6, sr + s.side * 4 + s.up * 6, hr, hl}).Grown(8);
            t.Part(body, kHoodie);
            const V2 pocketC = s.hip + s.up * 16;
            const Shape pocket = Shape::Polygon({pocketC - s.side * 20 + s.up * 10, pocketC + s.side * 20 + s.up * 10,
                                                 pocketC + s.side * 26 - s.up * 10, pocketC - s.side * 26 - s.up * 10})
                                     .Grown(3);
            // Growing the pocket and subtracting the original leaves a ring 2.5 wide, an outline
            // without a fill.
            canvas.Fill(pocket.Grown(2.5f).Minus(pocket), t.ink(), 0.7f);
            t.Shadow(pocket & pocket.Moved(s.up * 5).Minus(pocket.Moved(s.up * 5 + s.side * -3)), kHoodie, 0.6f);
            // A star on the chest, our logo.
            Star(t, s.neck - s.up * 26 + s.side * -8, 9, kAccent);
            for (int i = -1; i <= 1; i += 2) {
                const V2 a = s.neck - s.up * 6 + s.side * (i * 7.0f);
                t.Part(Shape::Capsule(a, a - s.up * 24 + s.side * (i * 2.0f), 2), Hex(0xfdf3e0), 0, 0);
                t.Part(Shape::RoundRect(a - s.up * 27 + s.side * (i * 2.0f), {2.2f, 3.5f}, 1.5f, p.lean), Hex(0x3a3550), 0, 0);
            }

            // Headphones round the neck, cups resting on the collar.
            const Shape band = Shape::Curve(s.neck - s.side * 27 + s.up * 2, s.neck + s.up * 14, s.neck + s.side * 27 + s.up * 2, 4.5f, 4.5f);
            t.Part(band, Hex(0x3a3550), 0.5f);
            for (int i = -1; i <= 1; i += 2) {
                // The cups sit at the same 27 to either side of the neck as the band's ends, so
                // the two numbers have to change together.
                const V2 cup = s.neck + s.side * (i * 27.0f) - s.up * 2;
                t.Part(Shape::RoundRect(cup, {10, 13}, 6, p.lean + i * 20), kAccent);
                canvas.Fill(Shape::RoundRect(cup + s.side * (i * 2.0f), {5, 8}, 3, p.lean + i * 20), Lighter(kAccent, 0.35f), 0.8f);
            }
        }

        // Arms. A raised arm, and the hand with the microphone, go in front of the head.
        const float fore[2] = {p.lFore, p.rFore}, open[2] = {p.lOpen, p.rOpen};
        // The wrist is 7 short of the hand along the forearm, and the darker cuff straddles it,
        // hiding where the sleeve stops.
        auto sleeve = [&](int i) {
            const V2 wrist = s.hand[i] - Limb(fore[i]) * 7;
            t.Part(Shape::Capsule(s.shoulder[i], s.elbow[i], 14, 12.5f).Blend(Shape::Capsule(s.elbow[i], wrist, 12.5f, 11.5f), 3),
                   kHoodie);
            t.Part(Shape::Capsule(wrist - Limb(fore[i]) * 3, wrist + Limb(fore[i]) * 2, 11.5f), kHoodieDark, 0.6f, 0.3f);
        };
        // The microphone goes down before the hand so the fingers cover its handle. That hand gets
        // 0 for openness whatever the pose says, keeping its grip.
        auto hand = [&](int i) {
            const bool mic = i == micHand_;
            if (mic) Microphone(t, s.hand[i] + Limb(fore[i]) * 2, MicDirection(fore[i]), 1.05f, kMicBody, kMicHead);
            Hand(t, s.hand[i] + Limb(fore[i]) * 3, Limb(fore[i]), 10.5f, kSkin, mic ? 0 : open[i]);
        };
        // Canvas y grows downward, so raised means more than 10 pixels above the shoulder. With
        // the shoulder at 200, a hand at 189 counts and one at 190 does not.
        const bool raised[2] = {s.hand[0].y < s.shoulder[0].y - 10, s.hand[1].y < s.shoulder[1].y - 10};
        // First pass: lowered arms, painted before the head so it overlaps them. The microphone
        // hand is held back for the second pass even when its sleeve is drawn here.
        for (int i = 0; i < 2 && !headOnly; ++i)
            if (!raised[i]) {
                sleeve(i);
                if (i != micHand_) hand(i);
            }

        // Head: ears, face, then the hair over the brow.
        for (int i = -1; i <= 1; i += 2) t.Part(Shape::Ellipse(H(i * 53.0f, 4), {10, 13}, ha), kSkin, 0.7f);
        const Shape face = Shape::Ellipse(H(0, 0), {55, 53}, ha).Blend(Shape::Ellipse(H(0, 18), {46, 38}, ha), 10);
        t.Part(face, kSkin, 0.8f);
        // Comes to -5 here, putting the eyes at -25 and 15. The nose uses 1.6 times the shift and
        // the mouth 1.2, so the nose moves most and the face seems to turn.
        const float turn = facing_ * 5;  // features shift toward where she faces
        canvas.Fill(Shape::Ellipse(H(-31 + turn, 22), {10, 6}, ha), Hex(0xff7a8a), 0.35f);
        canvas.Fill(Shape::Ellipse(H(31 + turn, 22), {10, 6}, ha), Hex(0xff7a8a), 0.35f);
        const EyeStyle eyes{Hex(0x6a3a1c), 0.9f, true};
        // A copy that changes just outerIsLeft, so edits to the shared style reach both eyes.
        EyeStyle right = eyes;
        right.outerIsLeft = false;
        Eye(t, H(-20 + turn, 4), 13, ha, p, eyes);
        Eye(t, H(20 + turn, 4), 13, ha, p, right);
        Brow(t, H(-21 + turn, -16), 10, 3.2f, ha, p, -1, kHair);
        Brow(t, H(21 + turn, -16), 10, 3.2f, ha, p, 1, kHair);
        t.Inked(Shape::Curve(H(turn * 1.6f - 3, 14), H(turn * 1.6f + 1, 18), H(turn * 1.6f + 4, 15), 1.6f, 1.6f), 0.7f);
        Mouth(t, H(turn * 1.2f, 31), 12, ha, p);
        Sweat(t, s.head, 54, p.sweat, -facing_);

        // Hairline: a wavy cap over the top of the face.
        const Shape cap = Shape::CurvedPolygon({H(-57, 6), H(-62, -40), H(0, -64), H(62, -40), H(57, 6), H(40, -18),
                                                H(18, -26), H(8, -14), H(-4, -30), H(-24, -14), H(-38, -24), H(-50, -12)});
        // Follows the brows so that the fringe can fall across them: it dips to -14 near x = -24,
        // where the left brow is centred at -16.
        t.Part(cap, kHair);
        canvas.Fill(Shape::Curve(H(-28, -42), H(-10, -52), H(10, -46), 3, 1.5f) & cap.Grown(-2), Lighter(kHair, 0.3f), 0.8f);

        // Second pass, over the finished head. It tests the same raised values as the first, so no
        // sleeve is painted twice or missed.
        for (int i = 0; i < 2 && !headOnly; ++i) {
            if (raised[i]) sleeve(i);
            if (raised[i] || i == micHand_) hand(i);
        }
    }

private:
    // A microphone held low points up; raised or thrown out, it follows the forearm.
    static V2 MicDirection(float fore) {
        // A positive f.y means the forearm points down, and only then is the upward pull added.
        // Straight down, (0, 1) becomes (0, -1.2) and normalises to straight up; a level or rising
        // forearm keeps its direction.
        const V2 f = Limb(fore);
        return Norm(f + V2{0, -2.2f * std::max(0.0f, f.y)});
    }
    static void Star(Toon& t, V2 c, float r, Rgba colour) {
        std::vector<V2> pts;
        // Ten points 36 degrees apart, starting straight up, alternate between r and 0.45 r: for r
        // = 9, 9 and 4.05. The angles ignore the body's lean, so the star stays upright.
        for (int i = 0; i < 10; ++i) {
            const float a = -90 + i * 36.0f;
            const float rr = i % 2 == 0 ? r : r * 0.45f;
            pts.push_back(c + Rotate(V2{rr, 0}, a));
        }
        t.Part(Shape::Polygon(pts), colour, 0.3f, 0);
    }

    Build build_;
};

}  // namespace

// The class is local to this file, so other code obtains it through this function and owns the
// result.
std::unique_ptr<CharacterArt> MakeNova() { return std::make_unique<NovaArt>(); }

}  // namespace sprite_tool
