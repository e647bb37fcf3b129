#pragma once
// The beat and onset analysis of a custom song. Stand-in: what the music
// timeline and note spawning read of it; the analysis comes with custom songs.
#include <vector>

struct RhythmData {
    struct Beat {
        float time = 0;  // seconds
        float bpm = 0;
    };
    struct Onset {
        float time = 0;  // seconds
        float length = 0;
        float strength = 0;
    };
    std::vector<Beat> beats;
    std::vector<Onset> onsets;
};
