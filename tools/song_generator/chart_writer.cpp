/*
 * Turns a finished chart into JSON level text by appending to one string, so key order and line
 * breaks are fixed here. WriteLevel walks the rows once with a single index and nests them as one
 * segment per turn, one group per start and one entry per lane, which needs rows sorted by start.
 * The star limits use the same row lengths and scroll speed as the drawn note sizes.
 * WriteEventChart needs no chart, just the song's plans and the score's section starts.
 * MakeBigLevelText repeats composing, charting and writing until the text is long enough.
 */
#include "tools/song_generator/chart_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "tools/song_generator/composer.h"

namespace songgen {

namespace {

constexpr int kTimeDecimals = 6;  // a millionth of a second: every sample reads back exactly
constexpr int kSizeDecimals = 4;

// Doubles as the score bonus in StarScoresFor: a hard note is worth one point more than the same
// note on normal.
int DifficultyIndex(Difficulty d) { return d == Difficulty::Easy ? 0 : d == Difficulty::Hard ? 2 : 1; }

std::string Seconds(int64_t samples) { return FormatNumber(SamplesToSeconds(samples), kTimeDecimals); }

// A row's times appear twice, in the outer object and in its single inner note, and both must
// agree. The drawn height is held seconds times scroll speed, but not below one tap: 0.448 s at
// 6.25 gives 2.8, while a tap of length 0 gives 1.6.
void WriteRow(std::string& out, const ChartRow& r, double boxSpeed) {
    const std::string id = std::to_string(r.lane);
    const std::string start = Seconds(r.start);
    const std::string length = Seconds(r.length);
    const double size = std::max(SamplesToSeconds(r.length) * boxSpeed, kBoxSize);
    out += "{\"num\": 1, \"note_id\": " + id + ", \"mustHitSection\": ";
    out += r.side == Side::Player ? "true" : "false";
    out += ", \"note_tag\": \"\", \"length\": " + length + ", \"size_y\": " + FormatNumber(size, kSizeDecimals) +
           ", \"start_time\": " + start + ", \"bpm\": 0, \"notes\": [{\"note_id\": " + id +
           ", \"start_time\": " + start + ", \"vol\": 1, \"length\": " + length +
           ", \"sub_size_y\": 0}], \"extra_notes\": []}";
}

}  // namespace

std::string EventChartFileName(const std::string& file) { return file + "-events.json"; }

std::string WriteEventChart(const SongDescription& song, const Score& score) {
    if (song.events.empty()) return {};
    // Keyed by start sample, so moments come out in time order and plans that share a start are
    // merged. The pointers refer into song.events, which outlives the map. A plan's section index
    // outside the score is skipped; if that leaves no moments, the text still has an empty events
    // list.
    std::map<int64_t, std::vector<const EventPlan*>> moments;
    for (const EventPlan& plan : song.events)
        for (int section : plan.sections)
            if (section >= 0 && static_cast<size_t>(section) < score.sections.size())
                moments[score.sections[static_cast<size_t>(section)].start].push_back(&plan);
    std::string out = "{\"song\": {\"events\": [";
    bool firstMoment = true;
    for (const auto& [start, plans] : moments) {
        out += firstMoment ? "\n  " : ",\n  ";
        firstMoment = false;
        out += "[" + FormatNumber(SamplesToSeconds(start) * 1000.0, 3) + ", [";
        for (size_t i = 0; i < plans.size(); ++i) {
            if (i) out += ", ";
            out += "[" + Quote(plans[i]->name) + ", " + Quote(plans[i]->value1) + ", " + Quote(plans[i]->value2) + "]";
        }
        out += "]]";
    }
    out += "\n]}}\n";
    return out;
}

std::string FormatNumber(double value, int decimals) {
    char buf[64];
    // to_chars ignores the locale, so the decimal mark stays a point. A number too long for the
    // buffer is reported through ec and becomes "0".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Zeros are stripped just behind a point; with 0 decimals, "100" would otherwise shrink to
    // "1". "2.8000" becomes "2.8", and "3.0000" becomes "3." and then "3".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.0001 at 3 decimals prints as "-0.000" and is "-0" by now.
    if (s == "-0") s = "0";
    return s;
}

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char* kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string LevelFileName(const std::string& file, Difficulty d) {
    if (d == Difficulty::Normal) return file + ".json";
    return file + "-" + DifficultyName(d) + ".json";
}

StarScores StarScoresFor(const Chart& chart, double speedOffset) {
    // Tap: combo + 2 + d + 1; long: held units + combo + 2 + d (the game's perfect-hit scores).
    const int d = DifficultyIndex(chart.difficulty);
    const double boxSpeed = kBaseBoxSpeed + speedOffset;
    int64_t best = 0, combo = 0;
    for (const ChartRow& r : chart.rows) {
        if (r.side != Side::Player) continue;
        // Raised before scoring, so the first note counts with combo 1: on normal a first tap
        // gives 1 + 2 + 1 + 1 = 5. A first long note of 0.448 s at 6.25 covers 1.75 boxes, rounded
        // up to 2, and gives 2 + 1 + 2 + 1 = 6. Both rows of a chord raise the combo.
        ++combo;
        if (r.length > 0) {
            best += static_cast<int64_t>(std::ceil(SamplesToSeconds(r.length) * boxSpeed / kBoxSize)) + combo + 2 + d;
        } else {
            best += combo + 2 + d + 1;
        }
    }
    // Multiplies before dividing and drops the fraction: a best of 101 gives limits of 40, 70 and
    // 90.
    auto part = [&](int percent) { return static_cast<int>(best * percent / 100); };
    return StarScores{part(40), part(70), part(90)};
}

std::string WriteLevel(const LevelHeader& header, const Score& score, const Chart& chart) {
    const double boxSpeed = kBaseBoxSpeed + header.speedOffset;
    int64_t longest = 0;
    for (const ChartRow& r : chart.rows) longest = std::max(longest, r.length);
    // Whole seconds, rounded up: a longest hold of 1.2 s gives 2, and a chart of taps alone gives
    // 1.
    const int maxLength = std::max(1, static_cast<int>(std::ceil(SamplesToSeconds(longest))));
    const StarScores stars = StarScoresFor(chart, header.speedOffset);

    std::string out = "{\n";
    out += "  \"songName\": " + Quote(header.songName) + ",\n";
    out += "  \"singer\": " + Quote(header.singer) + ",\n";
    out += "  \"num_note\": " + std::to_string(chart.rows.size()) + ",\n";
    out += "  \"bpm\": " + std::to_string(header.bpm) + ",\n";
    out += "  \"speed_offset\": " + FormatNumber(header.speedOffset, 3) + ",\n";
    out += "  \"min_length\": 1,\n";
    out += "  \"max_length\": " + std::to_string(maxLength) + ",\n";
    out += "  \"score_star_1\": " + std::to_string(stars.one) + ",\n";
    out += "  \"score_star_2\": " + std::to_string(stars.two) + ",\n";
    out += "  \"score_star_3\": " + std::to_string(stars.three) + ",\n";
    out += "  \"track_1\": [";

    // One segment per turn that has notes (the game wants at least one group in each).
    bool firstSegment = true;
    size_t i = 0;
    while (i < chart.rows.size()) {
        const int section = chart.rows[i].section;
        const SectionSpan& span = score.sections[section];
        out += firstSegment ? "\n" : ",\n";
        firstSegment = false;
        // Segment times are whole seconds, the start rounded down and the end up, so the segment
        // covers its turn: 2.4 s to 9.1 s becomes 2 to 10. Neighbouring segments may therefore
        // overlap.
        out += "    {\"segment_name\": " +
               Quote(std::string(SideName(span.side)) + " " + std::to_string(section + 1)) +
               ", \"start_time\": " + std::to_string(span.start / kSampleRate) +
               ", \"end_time\": " + std::to_string((span.end + kSampleRate - 1) / kSampleRate) +
               ", \"speed\": 1, \"offset_time\": 0, \"notes\": [";
        bool firstGroup = true;
        while (i < chart.rows.size() && chart.rows[i].section == section) {
            out += firstGroup ? "\n      [" : ",\n      [";
            firstGroup = false;
            const int64_t start = chart.rows[i].start;
            bool firstRow = true;
            while (i < chart.rows.size() && chart.rows[i].start == start) {
                if (!firstRow) out += ", ";
                firstRow = false;
                WriteRow(out, chart.rows[i], boxSpeed);
                ++i;
            }
            out += "]";
        }
        out += "\n    ]}";
    }
    out += chart.rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string MakeBigLevelText(size_t minBytes, uint64_t seed) {
    SongDescription song;
    song.id = "big";
    song.title = "Long Haul";
    song.singer = "The Generator";
    song.bpm = 140;
    song.seed = seed;
    song.style = Style::Drive;
    song.density = 0.8;
    size_t turns = 16;
    for (;;) {
        song.sections.clear();
        for (size_t t = 0; t < turns; ++t) song.sections.push_back({t % 2 ? Side::Player : Side::Opponent, 4});
        // The length depends on the sections just rebuilt, and Compose copies it into the score,
        // so it is set again on each try.
        song.length = MusicSeconds(song) + 5;
        const Score score = Compose(song);
        const Chart chart = BuildChart(score, Difficulty::Hard);
        std::string text = WriteLevel(LevelHeader{song.title, song.singer, song.bpm, 0}, score, chart);
        if (text.size() >= minBytes) return text;
        // Grow by the ratio still missing, with a little to spare.
        turns = std::max(turns + 1, static_cast<size_t>(static_cast<double>(turns) * minBytes / text.size() * 1.05));
    }
}

}  // namespace songgen
