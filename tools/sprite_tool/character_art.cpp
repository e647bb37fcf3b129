/*
 * Works out the default key poses of a character and lists the characters. Each pose starts from
 * Rest or from another pose and then overwrites or adds to its fields: Sing and Idle build on
 * Rest, Miss on Sing, Dance on Idle. These calls are virtual, so a character that overrides one
 * also changes the poses built on it. The poses are tuned by energy_, micHand_ and facing_, which
 * they read but do not change.
 */
#include "tools/sprite_tool/character_art.h"

#include <cmath>

namespace sprite_tool {

const char* DirName(Dir d) {
    switch (d) {
        case Dir::Left: return "Left";
        case Dir::Down: return "Down";
        case Dir::Up: return "Up";
        case Dir::Right: return "Right";
    }
    return "Left";
}

std::vector<std::unique_ptr<CharacterArt>> AllCharacters() {
    std::vector<std::unique_ptr<CharacterArt>> all;
    all.push_back(MakeNova());
    all.push_back(MakeMaestro());
    all.push_back(MakeOtto());
    all.push_back(MakeLuma());
    all.push_back(MakePepper());
    all.push_back(MakeMarina());
    all.push_back(MakeGizmo());
    all.push_back(MakeSprocket());
    all.push_back(MakeFern());
    all.push_back(MakeAstra());
    all.push_back(MakeFrost());
    all.push_back(MakeVesper());
    all.push_back(MakeMaxim());
    return all;
}

Pose CharacterArt::Rest() const {
    Pose p;
    p.lookX = 0.45f * facing_;
    return p;
}

// The dip is 1 at t = 0, crosses zero near 0.43 and ends near -0.01, so the bob closes almost at
// rest. With energy_ at 1 the hips start 12 units down; the arm and hair swings ignore energy_.
Pose CharacterArt::Idle(float t) const {
    // Down on the beat, then up through a little overshoot back to rest.
    const float dip = std::exp(-4.2f * t) * std::cos(t * kPi * 1.15f);
    Pose p = Rest();
    const float e = energy_;
    p.hipY += 12 * dip * e;
    p.stretch -= 0.05f * dip * e;
    p.headY += 3 * dip * e;
    p.headTilt += 3 * dip * facing_ * e;
    p.lUpper -= 4 * dip, p.rUpper += 4 * dip;
    p.lFore -= 10 * dip, p.rFore += 10 * dip;
    p.hairSwing = -7 * dip;
    p.mouthOpen = 0;
    return p;
}

namespace {

// The microphone hand brought up under the chin; side -1 left hand, +1 right.
void MicAtMouth(Pose& p, int hand) {
    // Hands are numbered as in micHand_: 0 sets the l fields, 1 the r fields, and -1 matches
    // neither, leaving both arms as they were.
    if (hand == 0) p.lUpper = -22, p.lFore = 165, p.lOpen = 0;
    if (hand == 1) p.rUpper = 22, p.rFore = -165, p.rOpen = 0;
}

}  // namespace

Pose CharacterArt::Sing(Dir d) const {
    Pose p = Rest();
    const float e = energy_;
    p.mouthOpen = 0.85f, p.mouthRound = 0.25f, p.smile = 0.2f;
    p.browUp = 0.45f;
    // Comes before the switch because the cases may overwrite it: singing Left with the microphone
    // in hand 0 replaces this arm with the pointing one, while Right leaves it at the mouth.
    MicAtMouth(p, micHand_);
    switch (d) {
        case Dir::Left:
        case Dir::Right: {
            const float s = d == Dir::Left ? -1.0f : 1.0f;
            const int arm = d == Dir::Left ? 0 : 1;
            p.lean = 11 * s * e;
            p.hipX = 14 * s * e;
            p.headTilt = 6 * s;
            p.headX = 4 * s * e;
            p.lookX = s;
            p.hairSwing = -10 * s;
            // The arm on that side points the way (a microphone in that hand points too);
            // a free other hand goes to the hip.
            if (arm == 0) p.lUpper = -98, p.lFore = -92, p.lOpen = micHand_ == 0 ? 0 : 1;
            else p.rUpper = 98, p.rFore = 92, p.rOpen = micHand_ == 1 ? 0 : 1;
            if (micHand_ == arm) {
                if (arm == 0) p.rUpper = 38, p.rFore = -30;
                else p.lUpper = -38, p.lFore = 30;
            }
            (arm == 0 ? p.lFootX : p.rFootX) = 12 * s * e;
            break;
        }
        case Dir::Down:
            p.hipY = 24 * e;
            p.stretch = 0.86f;
            p.headY = 3 * e;
            p.headTilt = -4 * facing_;
            p.lookY = 0.85f, p.lookX = 0.2f * facing_;
            p.mouthRound = 0.75f;
            p.browUp = -0.55f;
            p.lFootX = -10 * e, p.rFootX = 10 * e;
            // The microphone dips with the chin; a free hand punches down across the body.
            if (micHand_ == 0) p.lUpper = -45, p.lFore = 105;
            if (micHand_ == 1) p.rUpper = 45, p.rFore = -105;
            // These two lines test for not being the microphone hand, so with micHand_ at -1 both
            // run and both arms punch down.
            if (micHand_ != 0) p.lUpper = -30, p.lFore = 25, p.lOpen = 0;
            if (micHand_ != 1) p.rUpper = 30, p.rFore = -25, p.rOpen = 0;
            p.hairSwing = 8;
            break;
        case Dir::Up:
            p.hipY = -7 * e;
            p.stretch = 1.07f;
            p.headY = -5 * e;
            p.headTilt = -5 * facing_;
            p.lookY = -1, p.lookX = 0.3f * facing_;
            p.mouthOpen = 1, p.mouthRound = 0.35f;
            p.browUp = 0.8f;
            p.lFootY = -3, p.rFootY = -3;
            // The free hand shoots up.
            if (micHand_ != 0) p.lUpper = -135, p.lFore = -160, p.lOpen = 1;
            else p.rUpper = 135, p.rFore = 160, p.rOpen = 1;
            p.hairSwing = -6;
            break;
    }
    return p;
}

Pose CharacterArt::Miss(Dir d) const {
    Pose sing = Sing(d);
    // The face and the wince are set after the blend so they arrive at full strength rather than
    // at 0.6; hipY and headTilt are added to, which keeps what the direction gave them.
    Pose p = Blend(Rest(), sing, 0.6f);  // the pose it meant to strike, half-made
    p.squeeze = 1;
    p.mouthOpen = 0.45f, p.mouthRound = 0.1f, p.smile = -0.9f;
    p.browWorry = 1, p.browUp = 0.2f;
    p.sweat = 1;
    p.hipY += 6;
    p.stretch = 0.95f;
    p.headTilt -= 8 * facing_;
    // Hands come up in a wince.
    if (micHand_ != 0) p.lUpper = -35, p.lFore = -150, p.lOpen = 1;
    if (micHand_ != 1) p.rUpper = 35, p.rFore = 150, p.rOpen = 1;
    return p;
}

Pose CharacterArt::Losing() const {
    Pose p = Rest();
    p.browWorry = 1;
    p.smile = -0.8f;
    p.mouthOpen = 0.25f;
    p.eyeOpen = 0.75f;
    p.lookY = 0.4f;
    p.sweat = 1;
    return p;
}

Pose CharacterArt::Dance(bool right, float t) const {
    Pose p = Idle(t);
    const float s = right ? 1.0f : -1.0f;
    // Equals the cosine of a quarter turn: 1 at t = 0, about 0.71 at 0.5 and 0 at 1, so the body
    // starts thrown to the side and has lost the sway by the end of the beat.
    const float sway = std::sin(Clamp01(t) * kPi * 0.5f + kPi * 0.5f);
    p.lean += 6 * s * sway;
    p.headTilt += 8 * s * sway;
    return p;
}

Pose CharacterArt::Cheer(float t) const {
    Pose p = Rest();
    // One hop: 0 at both ends and 1 halfway, where the hips are 10 units up; the arms stay raised
    // throughout.
    const float up = std::sin(Clamp01(t) * kPi);
    p.hipY = -10 * up;
    p.lUpper = -150, p.lFore = -165, p.rUpper = 150, p.rFore = 165;
    p.lOpen = p.rOpen = 1;
    p.mouthOpen = 0.8f, p.smile = 1;
    p.eyeOpen = 0.1f;
    return p;
}

}  // namespace sprite_tool
