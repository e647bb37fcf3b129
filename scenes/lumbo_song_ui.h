#pragma once
// The ball-hop mode's song row: the free-play row with the mode's own lock
// and advertisement count ("-2dravik" + id) and the high score its level
// keeps ("lumbo-" + id), starting the ball-hop level.
#include "ui/mode_song_ui.h"

class LumboSongUI : public ModeSongUI {
protected:
    const ModeSongRules& rules() const override;
};
