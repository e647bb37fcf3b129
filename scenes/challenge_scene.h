#pragma once

namespace scenes {

// The challenge road map, a scroll of challenge nodes under a title and a way back.
void SetupChallengeScene();

}  // namespace scenes
