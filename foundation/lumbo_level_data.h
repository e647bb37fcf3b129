#pragma once
// A level for the ball-hop mode: the level file read as usual (LevelData),
// its rows flattened into one list of note records in file order, long notes
// cut into records of SEGMENT_UNIT_TIME, each record linked to its neighbours.
//
// The records link to each other by address: the level can be moved (the
// list keeps its storage) but not copied.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/level_data.h"

struct LumboNoteRecord {
    int index = 0;        // position in recordList
    float startTime = 0;  // seconds of song time: when the ball lands on the record's platform
    bool isTaken = false;  // handed out by the level's cursor
    int noteId = 0;        // 0 or more
    bool isMustHit = false;
    float length = 0;  // seconds; every record of a cut note keeps the whole note's length
    bool isContinuation = false;  // a record of a cut note other than its first
    bool isLastSegment = false;   // the last record of a cut note
    std::string tag;              // the note's "note_tag" as JSON text, empty when absent
    LumboNoteRecord* previous = nullptr;
    LumboNoteRecord* next = nullptr;
    bool isPerfectLineHandled = false;

    LumboNoteRecord() = default;
    LumboNoteRecord(int index, float startTime) : index(index), startTime(startTime) {}
    LumboNoteRecord(int index, float startTime, int noteId, bool isMustHit, float length, std::string tag)
        : index(index), startTime(startTime), noteId(noteId), isMustHit(isMustHit), length(length),
          tag(std::move(tag)) {}

    // A record of a note long enough to be cut.
    bool IsLong() const;
};

class LumboLevelData : public LevelData {
public:
    // A note is cut into at most this many records (ten minutes); a longer
    // one is cut short with a warning rather than filling memory.
    static constexpr int kMaxRecordsPerNote = 3000;

    std::vector<LumboNoteRecord> recordList;

    LumboLevelData() = default;
    // Reads the level fileName for the song id from the data folder or the
    // assets; a stage's own level texts are not used. A file that reads only
    // in part (status Partial) still has its records cut and linked.
    LumboLevelData(std::string id, const std::string& fileName);
    // The records of a level already read (its tracks are used up).
    explicit LumboLevelData(LevelData&& level);
    static LumboLevelData FromText(std::string id, std::string_view text);

    LumboLevelData(const LumboLevelData&) = delete;
    LumboLevelData& operator=(const LumboLevelData&) = delete;
    LumboLevelData(LumboLevelData&&) = default;
    LumboLevelData& operator=(LumboLevelData&&) = default;

    // The player takes the other side's notes.
    void MirrorSides();

private:
    void Flatten();
};
