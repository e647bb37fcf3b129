#pragma once
// The level scene of falling notes ("Game"): the camera, the stage holder,
// the lanes and their lines, the song clock, the health bar and the level
// play controller, wired together. The session holder says what it plays.
namespace scenes {

void SetupGameScene();

}  // namespace scenes
