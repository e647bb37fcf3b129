#pragma once
// The free-play scene ("LevelSelect2"): the tab bar with its search box, the
// song list with its rows and the unlock popup, over the session holder and
// the preferences layer (made here when the game was opened on this scene).
namespace scenes {

// The catalogue the scene reads when it has to make the session holder itself.
inline constexpr const char* kSongCataloguePath = "Songs/catalogue.json";

void SetupLevelSelectScene();

}  // namespace scenes
