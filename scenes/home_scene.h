#pragma once
// The title screen ("Home"), the game's first scene.
namespace scenes {
void SetupHomeScene();
}
