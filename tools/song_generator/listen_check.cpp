/*
 * Checks a finished song by reading it back. Note times parsed from the level text are held
 * against the chart and against the onsets found in the voice's sound, and decoded sound is slid
 * along the rendered sound to see whether any note moved. The two onset checks look in opposite
 * directions: one finds notes without a sound, the other sounds without a note. Comparisons are
 * made in samples, and each check returns its problems as text, with an empty list meaning that it
 * found none.
 */
#include "tools/song_generator/listen_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "tools/song_generator/song_description.h"

namespace songgen {

namespace {

using Json = nlohmann::ordered_json;

// Six decimals resolve a microsecond, finer than one sample (about 23 microseconds), so
// neighbouring samples print as different times.
std::string At(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f s", seconds);
    return buf;
}

int64_t ToSample(double seconds) { return static_cast<int64_t>(std::llround(seconds * kSampleRate)); }

// Nearest onset to `sample` in a sorted list, or -1 when there are none.
int64_t Nearest(const std::vector<int64_t>& onsets, int64_t sample) {
    // The list must be in rising order, as the binary search below relies on it.
    if (onsets.empty()) return -1;
    auto it = std::lower_bound(onsets.begin(), onsets.end(), sample);
    if (it == onsets.end()) return onsets.back();
    if (it == onsets.begin()) return *it;
    const int64_t after = *it, before = *(it - 1);
    // On a tie the earlier onset wins: with onsets at 100 and 200, sample 150 gives 100.
    return after - sample < sample - before ? after : before;
}

// Leaves `out` untouched on failure. A number in quotes or a boolean is refused, not converted.
bool Number(const Json& o, const char* key, double& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return false;
    out = it->get<double>();
    return true;
}

}  // namespace

// An onset is the first loud sample after at least `quietSamples` quiet ones. Shorter dips, such
// as the wave crossing zero, do not split a note: with quietSamples = 3, the levels 0 0 0 1 0 1
// give one onset, at index 3.
std::vector<int64_t> FindOnsets(const std::vector<float>& pcm, float threshold, int64_t quietSamples) {
    std::vector<int64_t> onsets;
    // Starts as if a full silence had gone before, so a sound at sample 0 counts as an onset.
    int64_t quiet = quietSamples;
    for (size_t i = 0; i < pcm.size(); ++i) {
        if (std::fabs(pcm[i]) < threshold) {
            ++quiet;
            continue;
        }
        if (quiet >= quietSamples) onsets.push_back(static_cast<int64_t>(i));
        quiet = 0;
    }
    return onsets;
}

std::vector<int64_t> FindVoiceOnsets(const std::vector<float>& pcm) {
    float peak = 0;
    for (float x : pcm) peak = std::max(peak, std::fabs(x));
    // With a silent track the threshold would be 0, no sample would lie below it, and sample 0
    // would be reported as an onset.
    if (peak <= 0) return {};
    // The threshold follows the peak, at 1/10000 of it (80 dB down), so the overall volume does
    // not matter. Notes with less than 5 ms of quiet between them are heard as one.
    return FindOnsets(pcm, 1e-4f * peak, SecondsToSamples(0.005));
}

// Stops at the first fault and describes it in `error`. Rows read up to then stay in `notes`, so
// callers must look at `error` before they use them.
LevelRead ReadLevelNotes(std::string_view text) {
    LevelRead out;
    if (ContainsShortKey(text)) {
        out.error = "the text holds a short key, which some readers would expand";
        return out;
    }
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        out.error = "not valid JSON";
        return out;
    }
    if (!doc.is_object()) {
        out.error = "not a JSON object";
        return out;
    }
    for (const char* key : {"songName", "singer"}) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_string()) {
            out.error = std::string("\"") + key + "\" is missing or not a string";
            return out;
        }
    }
    for (const char* key : {"num_note", "bpm", "speed_offset", "min_length", "max_length", "score_star_1",
                            "score_star_2", "score_star_3"}) {
        double v = 0;
        if (!Number(doc, key, v)) {
            out.error = std::string("\"") + key + "\" is missing or not a number";
            return out;
        }
    }
    out.numNote = doc["num_note"].get<int>();
    auto track = doc.find("track_1");
    if (track == doc.end() || !track->is_array()) {
        out.error = "\"track_1\" is missing or not a list";
        return out;
    }
    // The segment's own numbers are only checked for presence; `v` is overwritten each time and
    // none are kept.
    for (const Json& segment : *track) {
        double v = 0;
        if (!segment.is_object() || !Number(segment, "start_time", v) || !Number(segment, "end_time", v) ||
            !Number(segment, "speed", v) || !Number(segment, "offset_time", v) || !segment.contains("segment_name")) {
            out.error = "a segment lacks one of its keys";
            return out;
        }
        auto groups = segment.find("notes");
        if (groups == segment.end() || !groups->is_array() || groups->empty()) {
            out.error = "a segment has no groups";
            return out;
        }
        for (const Json& group : *groups) {
            if (!group.is_array() || group.empty()) {
                out.error = "a group is not a list of rows";
                return out;
            }
            for (const Json& row : group) {
                LevelNote n;
                double id = 0, start = 0, length = 0, ignored = 0;
                // These lookups come before the is_object test, which works because find on a JSON
                // value that is not an object returns end(). In the condition below, each end()
                // test must stay ahead of the use of its iterator.
                auto side = row.find("mustHitSection");
                auto notes = row.find("notes");
                if (!row.is_object() || !Number(row, "note_id", id) || !Number(row, "start_time", start) ||
                    !Number(row, "length", length) || !Number(row, "num", ignored) ||
                    !Number(row, "size_y", ignored) || !Number(row, "bpm", ignored) || side == row.end() ||
                    !side->is_boolean() || notes == row.end() || !notes->is_array() || notes->empty() ||
                    !row.contains("extra_notes")) {
                    out.error = "a row lacks one of its keys";
                    return out;
                }
                const Json& first = (*notes)[0];
                double noteStart = 0;
                // An exact comparison of doubles works here because the same decimal text parses
                // to the same value. Only the row's first note is looked at.
                if (!first.is_object() || !Number(first, "start_time", noteStart) || noteStart != start) {
                    out.error = "a row's note does not start with its row at " + At(start);
                    return out;
                }
                n.start = start;
                n.length = length;
                n.noteId = static_cast<int>(id);
                n.player = side->get<bool>();
                out.notes.push_back(n);
            }
        }
    }
    // `notes` is one flat list, so this also covers the joins between groups and segments. Equal
    // start times are allowed.
    for (size_t i = 1; i < out.notes.size(); ++i) {
        if (out.notes[i].start < out.notes[i - 1].start) {
            out.error = "rows out of time order at " + At(out.notes[i].start);
            return out;
        }
    }
    // Comes last because it needs the full count. The notes are still returned along with this
    // error.
    if (out.numNote != static_cast<int>(out.notes.size()))
        out.error = "\"num_note\" is " + std::to_string(out.numNote) + " but the file has " +
                    std::to_string(out.notes.size()) + " rows";
    return out;
}

// Pairs rows by position, so the text must list them in the chart's order. One extra row early on
// would shift every later pair, which is why differing counts end the check at once.
std::vector<std::string> CheckLevelMatchesChart(std::string_view text, const Chart& chart) {
    std::vector<std::string> problems;
    const LevelRead read = ReadLevelNotes(text);
    if (!read.error.empty()) return {read.error};
    if (read.notes.size() != chart.rows.size())
        return {"the file has " + std::to_string(read.notes.size()) + " rows, the chart " +
                std::to_string(chart.rows.size())};
    for (size_t i = 0; i < read.notes.size(); ++i) {
        const LevelNote& n = read.notes[i];
        const ChartRow& r = chart.rows[i];
        // Times are compared as whole samples, so the rounding of the decimals in the text does
        // not count as a difference.
        if (ToSample(n.start) != r.start || ToSample(n.length) != r.length || n.noteId != r.lane ||
            n.player != (r.side == Side::Player))
            problems.push_back("row " + std::to_string(i + 1) + " at " + At(n.start) + " differs from the chart");
    }
    return problems;
}

std::vector<std::string> CheckNotesOnOnsets(const std::vector<LevelNote>& notes, const std::vector<int64_t>& onsets,
                                            int64_t tolerance) {
    std::vector<std::string> problems;
    for (const LevelNote& n : notes) {
        const int64_t sample = ToSample(n.start);
        // `onsets` must be sorted, as FindOnsets returns them. Several notes may share one onset,
        // so two rows with the same start both pass.
        const int64_t near = Nearest(onsets, sample);
        if (near < 0 || std::llabs(near - sample) > tolerance) {
            std::string what = "no sung onset within 1 ms of the note at " + At(n.start);
            if (near >= 0) what += " (nearest " + At(double(near) / kSampleRate) + ")";
            problems.push_back(what);
        }
    }
    return problems;
}

// Finds the shift at which the decoded sound best matches the rendered sound around one note, by
// correlation. A positive result means the decoded sound is late: an attack at sample 1000 that is
// decoded at 1040 gives 40.
int64_t LagAt(const std::vector<float>& rendered, const std::vector<float>& decoded, int64_t around,
              int64_t maxLag) {
    // The window takes in 5 ms before the note and 25 ms after it, so that the attack, the part
    // that fixes the timing, lies inside it.
    const int64_t from = around - SecondsToSamples(0.005), to = around + SecondsToSamples(0.025);
    const int64_t renderedSize = static_cast<int64_t>(rendered.size());
    const int64_t decodedSize = static_cast<int64_t>(decoded.size());
    int64_t best = 0;
    double bestScore = -1e300;
    for (int64_t lag = -maxLag; lag <= maxLag; ++lag) {
        double dot = 0, energy = 0;
        for (int64_t n = std::max<int64_t>(from, 0); n < std::min(to, renderedSize); ++n) {
            const int64_t m = n + lag;
            if (m < 0 || m >= decodedSize) continue;
            dot += double(rendered[n]) * decoded[m];
            energy += double(decoded[m]) * decoded[m];
        }
        // Dividing by the decoded level keeps a louder passage nearby from beating the true match.
        // The rendered level is left out, as it is the same for each lag while the window stays
        // inside both sounds. A lag with no decoded energy gets the starting score and cannot win.
        const double score = energy > 0 ? dot / std::sqrt(energy) : -1e300;
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

std::vector<std::string> CheckSameTiming(const std::vector<int64_t>& noteStarts, const std::vector<float>& rendered,
                                         const std::vector<float>& decoded, int64_t tolerance) {
    std::vector<std::string> problems;
    // A wide look at the first notes catches a whole-track shift (an encoder delay left in) ...
    constexpr size_t kWideLooks = 4;
    // About 46 ms each way. A wide look tries 4097 lags over some 1300 samples, over five million
    // steps, so only the first few notes get one.
    constexpr int64_t kWideLag = 2048;
    for (size_t i = 0; i < noteStarts.size(); ++i) {
        // ... and a narrow one at every note catches anything that moved on the way.
        const int64_t lag = LagAt(rendered, decoded, noteStarts[i], i < kWideLooks ? kWideLag : 2 * tolerance);
        // The narrow search reaches twice the tolerance so that a shift beyond the limit can show
        // up at all. With a tolerance of 44 it covers 88 samples each way, and a lag of 45 or more
        // is reported.
        if (std::llabs(lag) > tolerance)
            problems.push_back("the note at " + At(double(noteStarts[i]) / kSampleRate) + " plays " +
                               std::to_string(lag) + " samples off in the decoded sound");
    }
    return problems;
}

std::vector<std::string> CheckOnsetsAreSungNotes(const Score& score, const std::vector<int64_t>& onsets,
                                                 int64_t tolerance) {
    std::vector<std::string> problems;
    // A wrong count is reported but does not end the check, so the loop below can still name the
    // stray onsets. The count also reveals two notes heard as one, which the loop alone would
    // miss.
    if (onsets.size() != score.voice.size())
        problems.push_back("heard " + std::to_string(onsets.size()) + " sung onsets for " +
                           std::to_string(score.voice.size()) + " sung notes");
    // Nearest searches these starts, so score.voice must be in order of start time.
    std::vector<int64_t> starts;
    for (const VoiceNote& n : score.voice) starts.push_back(n.start);
    for (int64_t onset : onsets) {
        const int64_t near = Nearest(starts, onset);
        if (near < 0 || std::llabs(near - onset) > tolerance)
            problems.push_back("an onset at " + At(double(onset) / kSampleRate) + " belongs to no sung note");
    }
    return problems;
}

}  // namespace songgen
