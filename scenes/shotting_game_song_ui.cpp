/*
 * Answers the base row's question with the shooting mode's constant rules.
 */
#include "scenes/shotting_game_song_ui.h"

#include "modes/shotting_game/shooting_song_keys.h"

const ModeSongRules& ShottingGameSongUI::rules() const { return shooting_song::kRules; }
