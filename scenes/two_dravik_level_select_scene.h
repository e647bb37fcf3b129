#pragma once
// The duel's song list ("LevelSelectTwoDravik"): the free-play list with the
// duel's rows (their own locks) and the "who plays whom" popup.
namespace scenes {

void SetupTwoDravikLevelSelectScene();

}  // namespace scenes
