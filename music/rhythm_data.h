#pragma once
// The beat and onset analysis of a custom song: what the music timeline (the
// tempo of the first beat) and note spawning (a note per onset) read of it.
#include <vector>

namespace engine {
class BeatAnalyser;
}

struct RhythmData {
    struct Beat {
        float time = 0;  // seconds
        float bpm = 0;
    };
    struct Onset {
        float time = 0;  // seconds
        float length = 0;  // seconds to the next onset (to the end of the clip for the last)
        float strength = 0;
    };
    std::vector<Beat> beats;
    std::vector<Onset> onsets;

    // A finished analysis of a clip `clipSeconds` long. Every beat carries the song's tempo,
    // fitted over all its beats, rather than the tracker's guess of the moment.
    static RhythmData FromAnalysis(const engine::BeatAnalyser& analysis, double clipSeconds);
};
