#pragma once
// The free-play scene ("LevelSelect2"): the tab bar with its search box, the
// song list with its rows and the unlock popup, over the session holder and
// the preferences layer (made here when the game was opened on this scene).
#include <functional>
#include <string>

namespace engine {
class Object;
}
class SongUI;

namespace scenes {

// The catalogue the scene reads when it has to make the session holder itself.
inline constexpr const char* kSongCataloguePath = "Songs/catalogue.json";

void SetupLevelSelectScene();

// The same list under another title with a mode's rows; the canvas, for the mode's own parts.
engine::Object* BuildSongListScene(const std::string& title, const std::function<SongUI*(engine::Object* card)>& makeRow);

}  // namespace scenes
