/*
 * Flattens an analysis into float records; when the fitted tempo is 0 or less, each beat keeps its
 * own bpm instead.
 */
#include "music/rhythm_data.h"

#include <algorithm>

#include "engine/audio/beat_analyser.h"

RhythmData RhythmData::FromAnalysis(const engine::BeatAnalyser& analysis, double clipSeconds) {
    RhythmData data;
    const float bpm = analysis.bpm();
    for (const auto& b : analysis.beats()) data.beats.push_back({static_cast<float>(b.time), bpm > 0 ? bpm : b.bpm});
    const auto& onsets = analysis.onsets();
    for (size_t i = 0; i < onsets.size(); ++i) {
        const double next = i + 1 < onsets.size() ? onsets[i + 1].time : clipSeconds;
        // An onset later than the clip's end would get a negative length, so it is held at 0.
        data.onsets.push_back({static_cast<float>(onsets[i].time), static_cast<float>(std::max(0.0, next - onsets[i].time)),
                               onsets[i].strength});
    }
    return data;
}
