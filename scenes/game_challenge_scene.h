#pragma once
// The level scene of a challenge goal ("GameChallenge"): the falling level's
// scene with the challenge controller, its two handlers, the goal's live text
// over the HUD and the win/lose and broken panels.
namespace scenes {

void SetupGameChallengeScene();

}  // namespace scenes
