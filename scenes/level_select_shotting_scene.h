#pragma once
// The shooting mode's song list ("LevelSelectShottingGame"): free play's list
// with the mode's own rows, and the gun chooser with its weapon grid.
namespace scenes {

void SetupLevelSelectShottingScene();

}  // namespace scenes
