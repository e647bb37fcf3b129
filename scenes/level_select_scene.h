#pragma once
// The free-play scene ("LevelSelect2"): the tab bar with its search box, the
// song list with its rows and the unlock popup, over the session holder and
// the preferences layer (made here when the game was opened on this scene).
#include <functional>
#include <string>

#include "foundation/session_modes.h"
#include "ui/song_row_template.h"

namespace engine {
class Object;
}
class FreePlayController;

namespace scenes {

// The catalogue the scene reads when it has to make the session holder itself.
inline constexpr const char* kSongCataloguePath = "Songs/catalogue.json";

void SetupLevelSelectScene();

// A mode's song list built as free play's: its heading, the session's mode
// while it is up, its rows (free play's when empty), and what it adds over the list.
struct SongListParts {
    std::string title = "FREE PLAY";
    GameMode mode = GameMode::FreePlay;
    SongRowTemplate::RowMaker makeRow;
    std::function<void(engine::Object* root, FreePlayController* controller)> extra;
};
void BuildSongListScene(const SongListParts& parts);

}  // namespace scenes
