/*
 * Hands the inherited song row the ball-hop mode's rules constant.
 */
#include "scenes/lumbo_song_ui.h"

#include "modes/lumbo/lumbo_song_keys.h"

const ModeSongRules& LumboSongUI::rules() const { return lumbo_song::kRules; }
