#pragma once
// A singer who stands on two feet, drawn in the order every such figure
// needs: what hangs behind (hair, a cape), the legs, the body, the arms that
// stay low, the head, then the arms raised over it and the hand with the
// microphone in front. A character fills in the parts; the pieces many
// share (a face, boots, a held microphone) are here too. Sheets are kept
// compact, so every size a character gives is a multiple of 5 pixels.
#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/features.h"
#include "tools/sprite_tool/skeleton.h"

namespace sprite_tool {

// How a face is laid out on the head, in head pixels from its centre.
struct FaceStyle {
    float eyeX = 18, eyeY = 0, eyeSize = 11;
    EyeStyle eye;
    float browY = -18, browHalf = 10, browThick = 3.2f;
    Rgba brow = Hex(0x2d221e);
    float mouthY = 28, mouthHalf = 12;
    float noseY = 14;
    float blush = 0.3f;  // opacity of the cheeks
    Rgba blushColour = Hex(0xff7a8a);
};

class StandingSinger : public CharacterArt {
public:
    void Draw(Canvas& canvas, const Pose& pose, bool headOnly) const override;
    SheetPlan sheetPlan() const override { return SheetPlan::Compact(); }
    // A little room under the feet, so the ground line stays on a whole pixel at 60%.
    float groundY() const override { return height() - 10.0f; }

protected:
    // Parts in drawing order; headOnly draws only what is on or about the head.
    virtual void Behind(Toon&, const Skeleton&, const Pose&, bool /*headOnly*/) const {}
    virtual void Legs(Toon& t, const Skeleton& s, const Pose& p) const = 0;
    virtual void Body(Toon& t, const Skeleton& s, const Pose& p) const = 0;
    // The sleeve and forearm of arm i (0 the screen-left one).
    virtual void Arm(Toon& t, const Skeleton& s, const Pose& p, int i) const = 0;
    // The hand of arm i; by default a bare hand, holding the microphone in micHand_.
    virtual void HandOf(Toon& t, const Skeleton& s, const Pose& p, int i) const;
    virtual void Head(Toon& t, const Skeleton& s, const Pose& p) const = 0;
    virtual void Front(Toon&, const Skeleton&, const Pose&, bool /*headOnly*/) const {}
    // What the microphone hand holds; by default a microphone in micBody_ and micHead_.
    virtual void Held(Toon& t, V2 grip, V2 dir, const Pose& p) const;

    // A point of the head: x, y in head pixels, turned with it.
    static V2 H(const Skeleton& s, float x, float y) { return s.head + Rotate(V2{x, y}, s.headAngle); }
    // The forearm's direction of arm i.
    static V2 Fore(const Pose& p, int i) { return Limb(i == 0 ? p.lFore : p.rFore); }
    static float Open(const Pose& p, int i) { return i == 0 ? p.lOpen : p.rOpen; }
    // Eyes, brows, nose, mouth and sweat, shifted toward where the character faces.
    void Face(Toon& t, const Skeleton& s, const Pose& p, const FaceStyle& f, float headRadius) const;
    // A boot or shoe at a foot; out -1 the screen-left foot, +1 the right.
    static void Boot(Toon& t, V2 foot, float out, V2 half, Rgba colour, Rgba sole);
    // Which way a microphone held low points: up, or along a raised forearm.
    static V2 MicDirection(V2 fore);
    // A limb with a joint: upper from a to b, lower from b to c, melted together.
    static Shape Limb2(V2 a, V2 b, V2 c, float ra, float rb, float rc) {
        return Shape::Capsule(a, b, ra, rb).Blend(Shape::Capsule(b, c, rb, rc), 3);
    }
    // Where the sleeve of arm i ends and the hand begins.
    static V2 Wrist(const Skeleton& s, const Pose& p, int i) { return s.hand[i] - Fore(p, i) * 7; }
    // Leg i from hip through knee to ankle, radii at each.
    static Shape Leg(const Skeleton& s, int i, float rHip, float rKnee, float rAnkle) {
        return Limb2(s.hipJoint[i], s.knee[i], s.foot[i], rHip, rKnee, rAnkle);
    }
    // Arm i from shoulder through elbow to wrist.
    static Shape ArmShape(const Skeleton& s, const Pose& p, int i, float rShoulder, float rElbow, float rWrist) {
        return Limb2(s.shoulder[i], s.elbow[i], Wrist(s, p, i), rShoulder, rElbow, rWrist);
    }
    // A band round arm i's wrist, as a cuff.
    static void Cuff(Toon& t, const Skeleton& s, const Pose& p, int i, float r, Rgba colour) {
        const V2 w = Wrist(s, p, i), f = Fore(p, i);
        t.Part(Shape::Capsule(w - f * 3, w + f * 2, r), colour, 0.6f, 0.3f);
    }
    // The torso from the shoulder line to a hem hemDrop below the hips, rounded by round.
    static Shape Torso(const Skeleton& s, float topHalf, float hemHalf, float hemDrop, float round) {
        const V2 top = (s.shoulder[0] + s.shoulder[1]) * 0.5f + s.up * 4, hem = s.hip - s.up * hemDrop;
        return Shape::Polygon({top - s.side * topHalf, top + s.side * topHalf, hem + s.side * hemHalf, hem - s.side * hemHalf}).Grown(round);
    }
    // Ears either side of the head, x out from its centre.
    void Ears(Toon& t, const Skeleton& s, float x, float y, V2 radii) const {
        for (int i = -1; i <= 1; i += 2) t.Part(Shape::Ellipse(H(s, i * x, y), radii, s.headAngle), skin_, 0.7f);
    }
    // Buttons down the middle of the front.
    static void Buttons(Toon& t, const Skeleton& s, V2 from, float step, int count, float r, Rgba colour) {
        for (int k = 0; k < count; ++k) {
            const Shape b = Shape::Circle(from - s.up * (step * k), r);
            t.canvas().Fill(b.Grown(1.2f), t.ink(), 0.8f);
            t.canvas().Fill(b, colour);
        }
    }

    Build build_;
    float inkWidth_ = 4;
    float shadowHalf_ = 80;
    Rgba skin_ = Hex(0xe0a47a);
    float handSize_ = 11;
    Rgba micBody_ = Hex(0x2b2838), micHead_ = Hex(0xc9cfdc);
    float micScale_ = 1.1f;
};

}  // namespace sprite_tool
