#pragma once
// A ball-hop song as authored: its audio, its tempo and the best star count
// the player has earned with it.
#include <string>

#include "engine/audio/audio_clip.h"

struct SongLumbo {
    std::string name;  // the asset's name; the stars are kept under it
    engine::AudioClipPtr song;
    int BPM = 0;
    int stars = 0;

    // The stars from the preferences store: name + "Stars", 0 when none are kept.
    void LoadStars();
};
