// Astra, week 6's opponent: a tall stargazer from the mountain observatory
// with a low, slow voice. A long midnight coat dotted with a constellation,
// a thick striped scarf, round spectacles and swept silver hair with a star
// pin. Frost, the pack week's, keeps the summit hut: the same long coat in
// ice blue, white hair, fluffy earmuffs and a snowflake pin instead.
// Both face the screen's right.
#include "tools/sprite_tool/standing_singer.h"

namespace sprite_tool {

namespace {

// Holds what differs between the two characters. The earmuffs flag does more than add earmuffs: it
// also picks the eye colour and the blush, and replaces the spectacles and star pin with a
// snowflake.
struct Look {
    const char* id;
    const char* pack;
    Rgba coat, trim, scarf, scarfStripe, hair, skin, bar;
    bool earmuffs;
};

constexpr Look kAstra = {"astra", "",       Hex(0x24306a), Hex(0xf2d16b), Hex(0xe8a53a), Hex(0x8a3a4a),
                         Hex(0xc9c3e8), Hex(0xd79b72), Hex(0x6a5ad8), false};
constexpr Look kFrost = {"frost", "week10", Hex(0x8fd0ec), Hex(0xffffff), Hex(0xf4f8ff), Hex(0x5aa0d8),
                         Hex(0xf6faff), Hex(0xf2d6c6), Hex(0x5ad0e8), true};

// Both characters share this class, its build and its pose; the differences come from l_. Within
// each method later fills cover earlier ones, so the drawing order matters.
class AstraArt : public StandingSinger {
public:
    explicit AstraArt(const Look& l) : l_(l) {
        facing_ = 1;
        micHand_ = 1;
        energy_ = 0.85f;
        skin_ = l.skin;
        // Half of width(), so the figure stands in the middle; change the two together.
        build_.centreX = 210;
        build_.groundY = groundY();
        build_.ankleLift = 12;
        build_.thigh = 52, build_.shin = 52;
        build_.torso = 88;
        build_.shoulderDrop = 12, build_.shoulderHalf = 34, build_.hipHalf = 16;
        build_.upperArm = 46, build_.foreArm = 42;
        build_.neckToHead = 52;
        build_.footSpread = 22;
        shadowHalf_ = 80;
        handSize_ = 11.5f;
    }
    std::string id() const override { return l_.id; }
    std::string pack() const override { return l_.pack; }
    Rgba healthBarColour() const override { return l_.bar; }
    int width() const override { return 420; }
    int height() const override { return 460; }
    // Read as two corners this is a 190 by 190 square, centred on x = 210 like the body.
    Box IconBox() const override { return {115, 75, 305, 265}; }

    // Starts from the base class's pose and changes only these fields, so the others follow the
    // base.
    Pose Rest() const override {
        Pose p = StandingSinger::Rest();
        p.lUpper = -10, p.lFore = -4;
        p.smile = 0.35f;
        p.eyeOpen = 0.75f;
        return p;
    }

protected:
    void Legs(Toon& t, const Skeleton& s, const Pose&) const override {
        for (int i = 0; i < 2; ++i) {
            t.Part(Leg(s, i, 14, 12, 11), Hex(0x2e2a40));
            // The foot index sets the boot's direction: -1 for the first and 1 for the second, so
            // the toes point apart.
            Boot(t, s.foot[i], i == 0 ? -1.0f : 1.0f, {20, 12}, Hex(0x4a3428), Hex(0x1e1612));
        }
    }
    void Body(Toon& t, const Skeleton& s, const Pose& p) const override {
        // The coat falls past the knees and parts at the front.
        const Shape coat = Torso(s, 34, 46, 74, 8);
        t.Part(coat, l_.coat);
        // Measured along the body's own axes, so the opening leans with the coat. It is a wedge
        // from 10 below the hip to 24 wide at the hem, and clipping to the coat shrunk by 3 keeps
        // it off the edge.
        const V2 hem = s.hip - s.up * 80;
        t.canvas().Fill(Shape::Polygon({s.hip - s.up * 10, hem + s.side * 12, hem - s.side * 12}) & coat.Grown(-3), Lighter(l_.coat, -0.3f), 0.8f);
        // A constellation stitched on the coat: stars joined by thin lines.
        const V2 stars[] = {{-30, 20}, {-14, -6}, {8, 8}, {26, -18}, {20, 30}};
        // Five stars need four links, so k stops at 3. The offsets turn with the lean about the
        // hip, which keeps the pattern fixed to the cloth.
        for (int k = 0; k + 1 < 5; ++k)
            t.canvas().Fill(Shape::Capsule(s.hip + Rotate(stars[k], p.lean), s.hip + Rotate(stars[k + 1], p.lean), 0.9f) & coat, l_.trim, 0.6f);
        // Drawn after the lines so that the stars cover their joints.
        for (const V2& st : stars) Sparkle(t, s.hip + Rotate(st, p.lean), 5, l_.trim);
        Buttons(t, s, s.neck - s.up * 30 + s.side * 10, 18, 3, 3.5f, l_.trim);
        // The scarf: wound round the neck, one end hanging.
        const Shape wrap = Shape::Capsule(s.neck - s.side * 26 + s.up * 2, s.neck + s.side * 26 + s.up * 2, 13);
        const V2 end0 = s.neck + s.side * 16 - s.up * 4;
        const Shape end = Shape::Polygon({end0 - s.side * 10, end0 + s.side * 10, end0 + s.side * 14 - s.up * 60, end0 - s.up * 62}).Grown(2);
        // The hanging end and the wrap are merged and painted as one piece; the separate shapes
        // are still needed below to clip the stripes.
        t.Part(end | wrap, l_.scarf);
        for (int k = 0; k < 3; ++k) {
            // Stripes lie 18, 34 and 50 below the top of the hanging end, which is about 60 long.
            const V2 c = end0 - s.up * (18.0f + k * 16) + s.side * 6;
            t.canvas().Fill(Shape::Capsule(c - s.side * 14, c + s.side * 14, 2.6f) & end.Grown(-2), l_.scarfStripe);
        }
        for (int k = -2; k <= 2; ++k)
            t.canvas().Fill(Shape::Capsule(s.neck + s.side * (k * 10.0f) + s.up * 14, s.neck + s.side * (k * 10.0f) - s.up * 10, 2.2f) & wrap.Grown(-2),
                            l_.scarfStripe, 0.8f);
    }
    void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const override {
        t.Part(ArmShape(s, p, i, 15, 13, 12), l_.coat);
        Cuff(t, s, p, i, 12.5f, Lighter(l_.coat, 0.2f));
    }
    void Head(Toon& t, const Skeleton& s, const Pose& p) const override {
        const float ha = s.headAngle;
        Ears(t, s, 44, 8, {8, 12});
        // The lower, narrower ellipse forms the jaw, and the blend smooths its join with the
        // skull.
        const Shape face = Shape::Ellipse(H(s, 0, 4), {44, 50}, ha).Blend(Shape::Ellipse(H(s, 0, 26), {34, 30}, ha), 10);
        t.Part(face, skin_, 0.8f);
        FaceStyle f;
        f.eye.iris = l_.earmuffs ? Hex(0x3a8ac0) : Hex(0x5a3a8a);
        f.brow = Lighter(l_.hair, -0.35f);
        f.eyeX = 17, f.eyeY = 6, f.eyeSize = 10;
        f.browY = -14;
        f.blush = l_.earmuffs ? 0.45f : 0.15f;
        Face(t, s, p, f, 46);
        // Hair swept up and back, over to one side.
        const float sw = p.hairSwing * 0.6f;
        // Only the tip gets the extra swing; the other points are fixed to the head, so the
        // hairline stays put while the tip sways. With facing_ at 1 the tip lies at x = -70,
        // behind the head.
        const Shape hair = Shape::CurvedPolygon({H(s, -46, -8), H(s, -52, -48), H(s, -10, -62), s.head + Rotate(V2{-facing_ * 70, -86}, ha + sw),
                                                 H(s, 40, -64), H(s, 52, -44), H(s, 46, -10), H(s, 40, -30), H(s, 10, -30), H(s, -30, -22)});
        t.Part(hair, l_.hair);
        t.canvas().Fill(Shape::Curve(H(s, -30, -44), H(s, 0, -60), H(s, 30, -48), 2.5f, 1) & hair.Grown(-2), Lighter(l_.hair, 0.3f), 0.8f);
        if (l_.earmuffs) {
            // The band comes before the cups, which then hide its ends at x = -46 and 46.
            t.Part(Shape::Curve(H(s, -46, -4), H(s, 0, -90), H(s, 46, -4), 5, 5), Hex(0x5aa0d8), 0.4f);
            for (int i = -1; i <= 1; i += 2) t.Part(Shape::Circle(H(s, i * 46.0f, 4), 18).Blend(Shape::Circle(H(s, i * 50.0f, 14), 12), 6), Hex(0xffffff), 0.6f);
            Snowflake(t, H(s, facing_ * 30, -40), 9);
        } else {
            // Round spectacles and the star pin.
            const float turn = facing_ * 5;
            for (int i = -1; i <= 1; i += 2) {
                // The 17 and 6 repeat f.eyeX and f.eyeY, so moving the eyes means moving the
                // lenses too.
                const V2 c = H(s, i * 17.0f + turn, 6);
                t.canvas().Fill(Shape::Circle(c, 15).Minus(Shape::Circle(c, 12)), Hex(0xc9a24a));
                t.canvas().Fill(Shape::Circle(c + V2{-5, -5}, 4), Hex(0xffffff), 0.35f);
            }
            // The frames leave a gap of 4 between them, from -2 to 2 before the turn; running from
            // -4 to 4, the bridge overlaps each by 2.
            t.canvas().Fill(Shape::Capsule(H(s, -4 + turn, 4), H(s, 4 + turn, 4), 1.6f), Hex(0xc9a24a));
            Sparkle(t, H(s, facing_ * 30, -40), 10, l_.trim);
        }
    }

private:
    static void Sparkle(Toon& t, V2 c, float r, Rgba colour) {
        std::vector<V2> pts;
        // Long and short radii alternate every 45 degrees, which makes a four-pointed star: r = 10
        // gives 10 and 3.5.
        for (int i = 0; i < 8; ++i) pts.push_back(c + Rotate(V2{i % 2 == 0 ? r : r * 0.35f, 0}, -90 + i * 45.0f));
        t.Part(Shape::Polygon(pts), colour, 0, 0.5f);
    }
    static void Snowflake(Toon& t, V2 c, float r) {
        Shape flake;
        // Each capsule runs right through the centre, so three of them at 0, 60 and 120 degrees
        // make six arms.
        for (int i = 0; i < 3; ++i) flake = flake | Shape::Capsule(c + Rotate(V2{0, -r}, i * 60.0f), c - Rotate(V2{0, -r}, i * 60.0f), 2);
        t.Part(flake, Hex(0xdff6ff), 0, 0.5f);
    }

    Look l_;
};

}  // namespace

// Each call builds a new object that the caller owns, with its own copy of the look.
std::unique_ptr<CharacterArt> MakeAstra() { return std::make_unique<AstraArt>(kAstra); }
std::unique_ptr<CharacterArt> MakeFrost() { return std::make_unique<AstraArt>(kFrost); }

}  // namespace sprite_tool
