#pragma once
// The duel's level scene ("GameTwoDravik"): the level scene with the duel's
// controller, the upper half's spawn row, container, exit line and mask, the
// tug-of-war bar, the key card and the result screen.
namespace scenes {

void SetupTwoDravikGameScene();

}  // namespace scenes
