#pragma once
// The shooting level's scene ("ShottingGame"): the falling level's scene with
// the shooting controller, its shooting line and a holder for the gun.
namespace scenes {

void SetupGameShottingScene();

}  // namespace scenes
