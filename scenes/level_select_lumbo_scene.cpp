/*
 * Fills a SongListParts with the ball-hop heading, mode and LumboSongUI rows, and leaves the
 * building to BuildSongListScene.
 */
#include "scenes/level_select_lumbo_scene.h"

#include "scenes/level_select_scene.h"
#include "scenes/lumbo_song_ui.h"

namespace scenes {

void SetupLevelSelectLumboScene() {
    SongListParts parts;
    parts.title = "BALL HOP";
    parts.mode = GameMode::LumboFreePlay;
    parts.makeRow = [](engine::Object* card) -> SongUI* { return card->AddComponent<LumboSongUI>(); };
    BuildSongListScene(parts);
}

}  // namespace scenes
