/*
 * Draws a standing figure from back to front out of the parts a character supplies, and holds the
 * default hand, microphone, face and boot. The pose is solved into a skeleton once per drawing,
 * and every part takes its joints from that, so the parts meet. Whether an arm is raised decides
 * if it is painted before or after the head.
 */
#include "tools/sprite_tool/standing_singer.h"

#include <algorithm>

namespace sprite_tool {

void StandingSinger::Draw(Canvas& canvas, const Pose& p, bool headOnly) const {
    Toon t(canvas, inkWidth_);
    const Skeleton s = Solve(build_, p);
    Behind(t, s, p, headOnly);
    if (!headOnly) {
        t.GroundShadow({build_.centreX + p.hipX * 0.5f, groundY()}, shadowHalf_);
        Legs(t, s, p);
        Body(t, s, p);
    }
    // y runs down, so a raised hand is one more than 10 pixels above its shoulder.
    const bool raised[2] = {s.hand[0].y < s.shoulder[0].y - 10, s.hand[1].y < s.shoulder[1].y - 10};
    for (int i = 0; i < 2 && !headOnly; ++i)
        if (!raised[i]) {
            // A low arm goes under the head, but the microphone hand waits for the second loop
            // even then, so the microphone can cover the chin.
            Arm(t, s, p, i);
            if (i != micHand_) HandOf(t, s, p, i);
        }
    Head(t, s, p);
    for (int i = 0; i < 2 && !headOnly; ++i) {
        if (raised[i]) Arm(t, s, p, i);
        if (raised[i] || i == micHand_) HandOf(t, s, p, i);
    }
    Front(t, s, p, headOnly);
}

// The microphone is drawn before the hand so that the fingers close over it, and its hand is drawn
// with an openness of 0 whatever the pose says.
void StandingSinger::HandOf(Toon& t, const Skeleton& s, const Pose& p, int i) const {
    const V2 f = Fore(p, i);
    if (i == micHand_) Held(t, s.hand[i] + f * 2, MicDirection(f), p);
    Hand(t, s.hand[i] + f * 3, f, handSize_, skin_, i == micHand_ ? 0 : Open(p, i));
}

void StandingSinger::Held(Toon& t, V2 grip, V2 dir, const Pose&) const {
    Microphone(t, grip, dir, micScale_, micBody_, micHead_);
}

// A hanging forearm (0, 1) becomes (0, -1.2) and so points straight up; a level or rising one has
// no downward part and is kept.
V2 StandingSinger::MicDirection(V2 f) { return Norm(f + V2{0, -2.2f * std::max(0.0f, f.y)}); }

void StandingSinger::Face(Toon& t, const Skeleton& s, const Pose& p, const FaceStyle& f, float headRadius) const {
    Canvas& canvas = t.canvas();
    const float ha = s.headAngle;
    const float turn = facing_ * 5;  // features shift toward where the character faces
    if (f.blush > 0)
        for (int i = -1; i <= 1; i += 2)
            canvas.Fill(Shape::Ellipse(H(s, i * (f.eyeX + 10) + turn, f.eyeY + 18), {9, 5.5f}, ha), f.blushColour, f.blush);
    EyeStyle left = f.eye, right = f.eye;
    left.outerIsLeft = true;
    right.outerIsLeft = false;
    Eye(t, H(s, -f.eyeX + turn, f.eyeY), f.eyeSize, ha, p, left);
    Eye(t, H(s, f.eyeX + turn, f.eyeY), f.eyeSize, ha, p, right);
    Brow(t, H(s, -f.eyeX + turn, f.browY), f.browHalf, f.browThick, ha, p, -1, f.brow);
    Brow(t, H(s, f.eyeX + turn, f.browY), f.browHalf, f.browThick, ha, p, 1, f.brow);
    // The nose shifts furthest and the eyes least, which makes the head look turned: with facing_
    // at 1 the eyes move 5 pixels, the mouth 6 and the nose 8.
    t.Inked(Shape::Curve(H(s, turn * 1.6f - 3, f.noseY), H(s, turn * 1.6f + 1, f.noseY + 4), H(s, turn * 1.6f + 4, f.noseY + 1),
                         1.6f, 1.6f),
            0.7f);
    Mouth(t, H(s, turn * 1.2f, f.mouthY), f.mouthHalf, ha, p);
    Sweat(t, s.head, headRadius, p.sweat, -facing_);
}

void StandingSinger::Boot(Toon& t, V2 foot, float out, V2 half, Rgba colour, Rgba sole) {
    const V2 f = foot + V2{out * half.x * 0.25f, half.y * 0.35f};
    const Shape boot = Shape::RoundRect(f + V2{out * half.x * 0.2f, half.y * 0.3f}, {half.x, half.y * 0.7f}, half.y * 0.6f) |
                       Shape::RoundRect(f - V2{0, half.y * 0.5f}, {half.x * 0.65f, half.y}, half.y * 0.5f);
    t.Part(boot, colour, 0.8f);
    // Cut to the boot's outline because the strip reaches lower than the boot does: with half.y at
    // 10 it would end 10.8 below f, where the boot ends at 10.
    t.canvas().Fill(Shape::RoundRect(f + V2{out * half.x * 0.2f, half.y * 0.9f}, {half.x, half.y * 0.18f}, 2) & boot, sole);
}

}  // namespace sprite_tool
