#pragma once
// The ball-hop mode's song list ("LevelSelectLumbo"): free play's list with
// the mode's own rows.
namespace scenes {

void SetupLevelSelectLumboScene();

}  // namespace scenes
