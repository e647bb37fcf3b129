#pragma once
// The level scene of rising notes ("GameDownToUp"): the falling level's scene
// turned over, with the upward-notes controller.
namespace scenes {

void SetupGameNoteUpScene();

}  // namespace scenes
