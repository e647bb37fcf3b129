#pragma once
// The shooting mode's song row: the free-play row with the mode's own lock,
// advertisement count and high score ("shotting-" + id), starting the
// shooting level.
#include "ui/mode_song_ui.h"

class ShottingGameSongUI : public ModeSongUI {
protected:
    const ModeSongRules& rules() const override;
};
