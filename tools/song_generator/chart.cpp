/*
 * Turns the sung notes of a score into a four-lane chart for one difficulty and checks charts
 * against the rules of play. Building first picks which notes to keep, then derives a wanted lane
 * and a held length for each, and finally walks them in time order, handing out lanes from what
 * each lane did last. The voice notes must be sorted by start time, since note indexes stand in
 * for time order throughout. Building does not check its own result: when no lane is free it still
 * places the note, and only the checker reports the clash.
 */
#include "tools/song_generator/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace songgen {

namespace {

constexpr int kLanes = 4;
// Stands for "no such time yet". A quarter of the lowest value leaves room to subtract it from a
// real start without overflow, which the lowest value itself would not.
constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 4;
// Room around a bar start before hard gives it a second lane.
constexpr double kChordRoomSeconds = 0.2;
// A long note is let go this long before the next note of any lane.
constexpr double kAfterLongSeconds = 0.2;
// The game hides an opponent note that comes within 0.5 s of the end of the
// player's last note; we keep clear of that by a margin.
constexpr double kOpponentShowSeconds = 0.6;
constexpr double kLeadInSeconds = 2.0;
constexpr double kLastNoteMarginSeconds = 3.0;
// Smallest part of a chart's rows each lane must carry: in a chart of 100 rows, at least 12.
constexpr double kLeastLaneShare = 0.12;

std::string At(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f s", seconds);
    return buf;
}

// The larger of a fixed time and a part of a beat, so slow songs spread their notes further. With
// rules of 0.2 s and half a beat, a beat of 0.5 s gives 0.25 s.
int64_t GapSamples(const ChartRules& rules, const Score& score) {
    return SecondsToSamples(std::max(rules.minGapSeconds, rules.minGapBeats * score.BeatSeconds()));
}

// Per-lane memory while lanes are handed out.
class Lanes {
public:
    // Every lane begins free: subtracting kNever from a start gives a distance larger than any
    // rule asks for.
    explicit Lanes(int64_t sameLane) : sameLane_(sameLane) {
        std::fill(std::begin(lastStart_), std::end(lastStart_), kNever);
        std::fill(std::begin(freeAt_), std::end(freeAt_), kNever);
    }
    // Two separate waits apply: one counted from the lane's last start, the other from the end of
    // a long note.
    bool Free(int lane, int64_t start) const {
        return start - lastStart_[lane] >= sameLane_ && start >= freeAt_[lane];
    }
    // Must be called in time order, as each call overwrites what the lane remembered. A tap clears
    // the hold limit, leaving only the same-lane distance.
    void Take(int lane, int64_t start, int64_t length) {
        lastStart_[lane] = start;
        freeAt_[lane] = length > 0 ? start + length + SecondsToSamples(kAfterHoldSeconds) : kNever;
    }
    // The wanted lane when free, else the nearest free one, leaning the way the tune goes next.
    int Choose(int wanted, int lean, int64_t start) const {
        if (Free(wanted, start)) return wanted;
        // A lean of 0 counts as upwards. Wanted lane 1 leaning up tries 2, 0, then 3; leaning down
        // it tries 0, 2, then 3.
        const int first = lean >= 0 ? 1 : -1;
        for (int dist = 1; dist < kLanes; ++dist) {
            for (int sign : {first, -first}) {
                const int lane = wanted + sign * dist;
                if (lane >= 0 && lane < kLanes && Free(lane, start)) return lane;
            }
        }
        // No lane is free, so the one whose last note started longest ago is used even though it
        // breaks a rule; on a tie the leftmost wins. The result is thus always a valid lane index.
        int best = 0;
        for (int lane = 1; lane < kLanes; ++lane)
            if (lastStart_[lane] < lastStart_[best]) best = lane;
        return best;
    }

private:
    int64_t sameLane_;
    int64_t lastStart_[kLanes];
    int64_t freeAt_[kLanes];
};

// Lanes follow pitch within a turn, lowest notes left and highest right, each
// lane taking a quarter of the turn's notes; notes of one pitch that straddle
// a cut take the lanes on both sides of it in turn. The cuts shift a little
// from phrase to phrase, so short turns do not all leave out the same lane;
// an answer gets the lanes of its call.
std::vector<int> PitchLanes(const Score& score, const std::vector<int>& kept) {
    // These are only wishes: Lanes::Choose may move a note when its lane is still busy. The result
    // runs parallel to kept.
    std::vector<int> lanes(kept.size(), 0);
    size_t from = 0;
    while (from < kept.size()) {
        size_t to = from;
        while (to < kept.size() && score.voice[kept[to]].section == score.voice[kept[from]].section) ++to;
        std::vector<size_t> order;
        for (size_t k = from; k < to; ++k) order.push_back(k);
        // Being stable, the sort leaves notes of equal degree in time order, so where they
        // straddle a cut the earlier ones go left and the later ones right.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return score.voice[kept[a]].degree < score.voice[kept[b]].degree;
        });
        const double total = static_cast<double>(order.size());
        // Taken from the phrase of the turn's first note. In a turn of two notes, phrase 0 has
        // shift 0.5 and wants lanes 1 and 3; phrase 1 has shift 0.118 and wants lanes 0 and 2.
        const double shift = std::fmod(0.5 + 0.618034 * score.voice[kept[from]].phrase, 1.0);
        for (size_t rank = 0; rank < order.size(); ++rank)
            lanes[order[rank]] = std::min(kLanes - 1, static_cast<int>((rank + shift) / total * kLanes));
        from = to;
    }
    return lanes;
}

}  // namespace

const char* DifficultyName(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Normal: return "normal";
        case Difficulty::Hard: return "hard";
    }
    return "normal";
}

// The values are positional, so they must follow the field order of ChartRules. The first is the
// weakest accent still kept, and the last allows two notes at once, which only hard does.
const ChartRules& RulesFor(Difficulty d) {
    static const ChartRules easy{Accent::Beat, 0.6, 1.5, 0.75, 1, 0.6, false};
    static const ChartRules normal{Accent::Offbeat, 0.17, 1.0 / 3, 0.55, 0, 0.3, false};
    static const ChartRules hard{Accent::Fill, 0.1, 0.0, 0.5, 0, 0.2, true};
    switch (d) {
        case Difficulty::Easy: return easy;
        case Difficulty::Normal: return normal;
        case Difficulty::Hard: return hard;
    }
    return normal;
}

std::vector<int> SelectNotes(const Score& score, Difficulty d) {
    // Strongest accents first, then in time: a weak note gives way to a strong one near it.
    const ChartRules& rules = RulesFor(d);
    // Measured from start to start; how long a note is held plays no part in choosing it.
    const int64_t gap = GapSamples(rules, score);
    std::vector<int> order;
    // Accents are compared by their enum order, where a smaller value is stronger. Reordering
    // Accent would change which notes each difficulty keeps.
    for (size_t i = 0; i < score.voice.size(); ++i)
        if (score.voice[i].accent <= rules.loosest) order.push_back(static_cast<int>(i));
    // Between notes of equal accent the sort keeps time order, so the earlier one is placed first
    // and blocks a later one that is too close.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return score.voice[a].accent < score.voice[b].accent; });
    std::vector<int> kept;  // sorted by time, so by index
    for (int i : order) {
        const int64_t start = score.voice[i].start;
        // Finds where the note belongs in time. As kept stays sorted, checking the neighbour on
        // each side is enough. With a gap of 0.3 s and a note kept at 1.0 s, a weaker one at 1.2 s
        // is dropped and one at 1.4 s can stay.
        auto at = std::lower_bound(kept.begin(), kept.end(), i);
        const bool clearBefore = at == kept.begin() || start - score.voice[*(at - 1)].start >= gap;
        const bool clearAfter = at == kept.end() || score.voice[*at].start - start >= gap;
        if (clearBefore && clearAfter) kept.insert(at, i);
    }
    return kept;
}

namespace {

// How long each kept note is held: as long as it is sung, let go in time for
// the next note; too short to hold, or past the turn's share, it is a tap.
std::vector<int64_t> HeldLengths(const Score& score, const std::vector<int>& kept, const ChartRules& rules) {
    const int64_t letGo = SecondsToSamples(kAfterLongSeconds);
    const int64_t shortestLong = SecondsToSamples(std::max(rules.longSeconds, kShortestLongSeconds));
    std::vector<int64_t> lengths(kept.size(), 0);
    for (size_t k = 0; k < kept.size(); ++k) {
        const VoiceNote& n = score.voice[kept[k]];
        // The next kept note counts even if it lies in another turn. A note at 1.0 s sung for 1.5
        // s with the next at 2.0 s is held for 0.8 s. The result can be negative when notes are
        // close, and the line below then makes it a tap.
        const int64_t held = k + 1 < kept.size() ? std::min(n.hold, score.voice[kept[k + 1]].start - letGo - n.start)
                                                 : n.hold;
        lengths[k] = held >= shortestLong ? held : 0;
    }
    // Zero means no limit on long notes, not that there are none.
    if (rules.longsPerTurn <= 0) return lengths;
    size_t from = 0;
    while (from < kept.size()) {
        size_t to = from;
        while (to < kept.size() && score.voice[kept[to]].section == score.voice[kept[from]].section) ++to;
        std::vector<size_t> longs;
        for (size_t k = from; k < to; ++k)
            if (lengths[k] > 0) longs.push_back(k);
        // The longest ones survive the limit, the earlier first on a tie; the rest become taps but
        // stay in the chart.
        std::stable_sort(longs.begin(), longs.end(), [&](size_t a, size_t b) { return lengths[a] > lengths[b]; });
        for (size_t i = static_cast<size_t>(rules.longsPerTurn); i < longs.size(); ++i) lengths[longs[i]] = 0;
        from = to;
    }
    return lengths;
}

}  // namespace

Chart BuildChart(const Score& score, Difficulty d) {
    const ChartRules& rules = RulesFor(d);
    Chart chart;
    chart.difficulty = d;
    const std::vector<int> kept = SelectNotes(score, d);
    const std::vector<int> wanted = PitchLanes(score, kept);
    const std::vector<int64_t> lengths = HeldLengths(score, kept, rules);
    Lanes lanes(SecondsToSamples(rules.sameLaneSeconds));
    const int64_t room = SecondsToSamples(kChordRoomSeconds);
    int64_t previousEnd = kNever;
    for (size_t k = 0; k < kept.size(); ++k) {
        const VoiceNote& n = score.voice[kept[k]];
        const VoiceNote* next = k + 1 < kept.size() ? &score.voice[kept[k + 1]] : nullptr;
        ChartRow row;
        row.start = n.start;
        row.length = lengths[k];
        row.side = n.side;
        row.section = n.section;
        row.note = kept[k];
        // The lean is the pitch step to the next kept note, so a displaced note moves the way the
        // melody is heading. The last note has no next and leans 0.
        row.lane = lanes.Choose(wanted[k], next ? next->pitch - n.pitch : 0, row.start);
        lanes.Take(row.lane, row.start, row.length);
        chart.rows.push_back(row);

        // The time before is counted from the end of the previous note, hold included, and the
        // time after from start to start.
        const bool roomy = (previousEnd == kNever || row.start - previousEnd >= room) &&
                           (!next || next->start - row.start >= room);
        if (rules.chords && n.accent == Accent::Downbeat && row.length == 0 && roomy) {
            // Tries two lanes away first, then the others, wrapping round: from lane 1 the order
            // is 3, 2, 0. If none is free the note stays single.
            for (int step : {2, 1, 3}) {
                const int lane = (row.lane + step) % 4;
                if (!lanes.Free(lane, row.start)) continue;
                // The copy keeps the same sung note, side and section, so the checker accepts both
                // rows as one chord.
                ChartRow partner = row;
                partner.lane = lane;
                lanes.Take(lane, row.start, 0);
                chart.rows.push_back(partner);
                break;
            }
        }
        previousEnd = row.start + row.length;
    }
    // A partner can land left of its main note though it was added after it. The checker expects
    // rows by start, then by rising lane.
    std::sort(chart.rows.begin(), chart.rows.end(), [](const ChartRow& a, const ChartRow& b) {
        return a.start != b.start ? a.start < b.start : a.lane < b.lane;
    });
    return chart;
}

// Collects every problem it finds instead of stopping at the first; an empty list means the chart
// passed.
std::vector<std::string> CheckPlayable(const Score& score, const Chart& chart) {
    std::vector<std::string> problems;
    const std::string name = DifficultyName(chart.difficulty);
    auto report = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    const ChartRules& rules = RulesFor(chart.difficulty);
    const int64_t gap = GapSamples(rules, score);
    const int64_t sameLane = SecondsToSamples(rules.sameLaneSeconds);
    const int64_t afterHold = SecondsToSamples(kAfterHoldSeconds);
    const int64_t shortestLong = SecondsToSamples(std::max(rules.longSeconds, kShortestLongSeconds));
    const auto& rows = chart.rows;

    // Returns early because the checks after the loop read the first row.
    if (rows.empty()) {
        report("the chart has no notes");
        return problems;
    }
    int64_t laneStart[kLanes], laneEnd[kLanes];
    std::fill(std::begin(laneStart), std::end(laneStart), kNever);
    std::fill(std::begin(laneEnd), std::end(laneEnd), kNever);
    int laneCount[kLanes] = {0, 0, 0, 0};
    int64_t lastPlayerEnd = kNever;
    int64_t groupStart = kNever, heldUntil = kNever;
    const int64_t letGo = SecondsToSamples(kAfterLongSeconds);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& r = rows[i];
        const double t = SamplesToSeconds(r.start);
        // A bad lane would index outside the per-lane arrays, so the row is reported and left out
        // of the remaining checks.
        if (r.lane < 0 || r.lane >= kLanes) {
            report("a note at " + At(t) + " has lane " + std::to_string(r.lane));
            continue;
        }
        ++laneCount[r.lane];
        if (r.note < 0 || r.note >= static_cast<int>(score.voice.size())) {
            report("a note at " + At(t) + " belongs to no sung note");
            continue;
        }
        const VoiceNote& sung = score.voice[r.note];
        if (r.start != sung.start) report("a note at " + At(t) + " does not start on its sung note");
        if (r.length > sung.hold) report("a long note at " + At(t) + " outlasts its sung note");
        if (r.side != sung.side) report("a note at " + At(t) + " is on the other side from its singer");

        // Rows with the same start form a chord. Only its first row takes the other branch, so
        // gaps are measured between chords and not inside them.
        if (i > 0 && r.start == rows[i - 1].start) {
            const ChartRow& p = rows[i - 1];
            if (!rules.chords) report("two notes at once at " + At(t));
            if (r.lane <= p.lane) report("a chord at " + At(t) + " is not in two lanes in order");
            if (r.side != p.side) report("a chord at " + At(t) + " mixes the two sides");
            if (i > 1 && rows[i - 2].start == r.start) report("more than two notes at once at " + At(t));
        } else {
            if (i > 0 && r.start < rows[i - 1].start) report("notes out of order at " + At(t));
            // One sample short of the gap is still accepted; the same-lane check below allows the
            // same slack.
            if (groupStart != kNever && r.start - groupStart < gap - 1)
                report("notes only " + At(SamplesToSeconds(r.start - groupStart)) + " apart at " + At(t));
            // Applies across all lanes, matching the trim in HeldLengths: a note starting exactly
            // at the let-go time passes.
            if (heldUntil != kNever && r.start < heldUntil + letGo)
                report("a note at " + At(t) + " comes before the long note before it can be let go");
            groupStart = r.start;
        }
        if (r.length > 0 && r.length < shortestLong) report("a long note at " + At(t) + " is too short to hold");
        if (laneStart[r.lane] != kNever) {
            if (r.start - laneStart[r.lane] < sameLane - 1)
                report("lane " + std::to_string(r.lane) + " has notes " +
                       At(SamplesToSeconds(r.start - laneStart[r.lane])) + " apart at " + At(t));
            // An end later than the start marks the lane's last note as long; a tap has both equal
            // and needs no extra wait.
            if (laneEnd[r.lane] > laneStart[r.lane] && r.start < laneEnd[r.lane] + afterHold)
                report("lane " + std::to_string(r.lane) + " has a note at " + At(t) + " right after a long one");
        }
        laneStart[r.lane] = r.start;
        laneEnd[r.lane] = r.start + r.length;
        heldUntil = r.length > 0 ? std::max(heldUntil, r.start + r.length) : heldUntil;

        if (r.side == Side::Player) {
            // Opponent notes before the player's first are exempt, as the time is still kNever. If
            // the player ends at 10.0 s, an opponent note at 10.5 s is reported and one at 10.7 s
            // is not.
            lastPlayerEnd = std::max(lastPlayerEnd, r.start + r.length);
        } else if (lastPlayerEnd != kNever &&
                   r.start - lastPlayerEnd <= SecondsToSamples(kOpponentShowSeconds)) {
            report("an opponent note at " + At(t) + " comes too soon after the player's turn to be shown");
        }
    }
    if (rows.front().start < SecondsToSamples(kLeadInSeconds))
        report("the first note at " + At(SamplesToSeconds(rows.front().start)) + " leaves no time to get ready");
    int64_t lastEnd = 0;
    // Looks at all rows, since the last row to start need not be the last to end.
    for (const ChartRow& r : rows) lastEnd = std::max(lastEnd, r.start + r.length);
    if (lastEnd > score.totalSamples - SecondsToSamples(kLastNoteMarginSeconds))
        report("the last note ends at " + At(SamplesToSeconds(lastEnd)) + ", too close to the end of the song");
    // Shorter charts are exempt. At 16 rows the share is 1.92, so each lane needs at least two; a
    // chord counts once in each of its lanes.
    if (rows.size() >= 16) {
        for (int lane = 0; lane < kLanes; ++lane)
            if (laneCount[lane] < kLeastLaneShare * static_cast<double>(rows.size()))
                report("lane " + std::to_string(lane) + " has only " + std::to_string(laneCount[lane]) + " of " +
                       std::to_string(rows.size()) + " notes");
    }
    // Catches a turn left empty by the choice of notes. A row's section is an index from 0, while
    // the message counts turns from 1.
    for (size_t s = 0; s < score.sections.size(); ++s) {
        bool any = false;
        for (const ChartRow& r : rows) any = any || r.section == static_cast<int>(s);
        if (!any) report("turn " + std::to_string(s + 1) + " has no notes");
    }
    return problems;
}

}  // namespace songgen
