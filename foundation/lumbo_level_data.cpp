/*
 * Turns a level's segments, groups and rows into one flat, linked list of note records. Every way
 * of building a level from data ends in Flatten, which copies the usable rows out of tracks,
 * empties tracks, cuts the long notes and links the neighbours last. MirrorSides then works on the
 * finished records alone.
 */
#include "foundation/lumbo_level_data.h"

#include <cmath>
#include <utility>

#include "engine/log/log.h"
#include "foundation/lumbo_constants.h"

namespace {

constexpr float kUnit = LumboConstants::SEGMENT_UNIT_TIME;

// How many records a note becomes. Single precision on purpose: in double,
// 1.0 / 0.2f floors to 4 and a one-second note would lose its last record.
int RecordCount(float length) {
    // Written as a negated test so that a NaN length also gives one record. With the unit at 0.2
    // s, a note of 0.39 s stays whole and one of 0.4 s becomes two records.
    if (!(length >= 2 * kUnit)) return 1;
    const float n = std::floor(length / kUnit);
    // The cap is tested while the count is still a float, because casting an infinite or oversized
    // value to int is undefined.
    if (n > static_cast<float>(LumboLevelData::kMaxRecordsPerNote)) return LumboLevelData::kMaxRecordsPerNote;
    return static_cast<int>(n);
}

}  // namespace

// Uses the same threshold as RecordCount, and works on any record of a cut note because each keeps
// the whole length.
bool LumboNoteRecord::IsLong() const { return length >= 2 * kUnit; }

LumboLevelData::LumboLevelData(std::string id, const std::string& fileName)
    : LumboLevelData(LevelData(std::move(id), fileName, nullptr)) {}

LumboLevelData::LumboLevelData(LevelData&& level) : LevelData(std::move(level)) { Flatten(); }

LumboLevelData LumboLevelData::FromText(std::string id, std::string_view text) {
    return LumboLevelData(LevelData::FromText(std::move(id), text));
}

void LumboLevelData::Flatten() {
    // One record per row, indexed by its group's place in the segment; rows
    // with a negative note id are not notes.
    std::vector<LumboNoteRecord> rows;
    for (const ChartSegment& segment : tracks)
        for (size_t g = 0; g < segment.notes.size(); ++g)
            for (const ChartRow& row : segment.notes[g]) {
                if (row.noteId < 0) continue;
                // This group index starts again at 0 in each segment; the second pass replaces it
                // with the position in recordList.
                rows.emplace_back(static_cast<int>(g), row.startTime, row.noteId, row.mustHitSection, row.length,
                                  row.noteTag);
            }
    tracks.clear();
    tracks.shrink_to_fit();

    recordList.clear();
    recordList.reserve(rows.size());
    for (LumboNoteRecord& row : rows) {
        const int n = RecordCount(row.length);
        if (n == 1) {
            row.index = static_cast<int>(recordList.size());
            recordList.push_back(std::move(row));
            continue;
        }
        // Reaching the cap exactly loses nothing, so the uncapped count is worked out again and
        // only a longer note warns.
        if (n == kMaxRecordsPerNote && std::floor(row.length / kUnit) > static_cast<float>(n))
            engine::Log::Warning("Level " + id + ": a note of " + std::to_string(row.length) + " s at " +
                                 std::to_string(row.startTime) + " s is cut at " + std::to_string(n) + " records");
        // A 1 s note starting at 10 s gives five records, at 10, 10.2, 10.4, 10.6 and 10.8 s.
        for (int i = 0; i < n; ++i) {
            LumboNoteRecord part(static_cast<int>(recordList.size()), row.startTime + kUnit * static_cast<float>(i),
                                 row.noteId, row.isMustHit, row.length, row.tag);
            part.isContinuation = i > 0;
            part.isLastSegment = i == n - 1;
            recordList.push_back(std::move(part));
        }
    }

    // Linking waits until the list has stopped growing: cut notes can outgrow the reserved space,
    // and a reallocation would leave earlier pointers dangling.
    for (size_t k = 0; k < recordList.size(); ++k) {
        recordList[k].previous = k > 0 ? &recordList[k - 1] : nullptr;
        recordList[k].next = k + 1 < recordList.size() ? &recordList[k + 1] : nullptr;
    }
}

void LumboLevelData::MirrorSides() {
    for (LumboNoteRecord& record : recordList) record.isMustHit = !record.isMustHit;
}
