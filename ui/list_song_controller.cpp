#include "ui/list_song_controller.h"

#include "foundation/game_static.h"

void ListSongController::Awake() {
    if (GameStatic* prefs = GameStatic::ins.get()) prefs->listSongController = this;
}
