#pragma once
// The ball-hop level's scene ("LumboGame"): the level's stage, health bar and
// clock as in every level, and in front of them the track seen in
// perspective: five lanes of platforms running away from the ball, the plates
// under them, the ball and its shadow, the rings of its landings.
namespace scenes {

// Object layers of the track: what its camera draws and what the ball's queries see.
constexpr int kLumboTrackLayer = 8;
constexpr int kLumboGroundLayer = 9;
constexpr int kLumboPlatformLayer = 10;

void SetupGameLumboScene();

}  // namespace scenes
