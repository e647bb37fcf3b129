#pragma once
// A level file: one song at one difficulty for the battle modes. The header
// (texts, note count, tempo, speed offset, lengths, star thresholds) and the
// timed note groups the music timeline hands out, as segments of groups of
// rows, each row with its chart notes.
//
// Files may write their member names in a two-character short form ("b1"
// for "start_time"); names are expanded after parsing, so values that happen
// to contain a short key ("Ka1", 1e1) stay as written and a short-key file
// reads exactly like its long-key form.
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

// One note of a row. The two marks belong to the timeline's two cursors.
struct ChartNote {
    float startTime = 0;  // seconds of song time
    int noteId = 0;
    float volume = 0;
    float length = 0;
    int offsetTime = 0;  // extra notes only
    float subSizeY = 0;
    bool isSpawned = false;
    bool isTestSpawned = false;

    ChartNote() = default;
    ChartNote(int noteId, float volume, float startTime, float length, int offsetTime = 0, float subSizeY = 0);
    void Reset() { isSpawned = isTestSpawned = false; }
    bool operator==(const ChartNote&) const = default;
};

// One row of a group, under the names of its file keys.
struct ChartRow {
    int num = 0;
    int noteId = 0;               // "note_id"
    bool mustHitSection = false;  // true: the player's side before any swap
    // "note_tag": the JSON text of the value (a string keeps its quotes), empty when absent.
    std::string noteTag;
    float length = 0;     // seconds of song time
    float sizeY = 0;      // "size_y"
    float startTime = 0;  // seconds; the group is due when its first row's time has come
    float speed = 0;      // the segment's speed
    std::vector<ChartNote> notes;
    std::vector<ChartNote> extraNotes;  // "extra_notes"
    int bpm = 0;                        // above 0: the tempo changes when the row is spawned

    // The tag as the game compares it: every double quote removed.
    std::string TagText() const;
    bool operator==(const ChartRow&) const = default;
};

// The rows the timeline hands out together, in file order.
using ChartGroup = std::vector<ChartRow>;

struct ChartSegment {
    int startTime = 0;
    int endTime = 0;
    float speed = 0;
    int offsetTime = 0;
    engine::Json segmentName;        // kept as written
    std::vector<ChartGroup> notes;  // "notes": the segment's groups in file order
    bool operator==(const ChartSegment&) const = default;
};

class LevelData {
public:
    enum class Status {
        Ok,       // read whole (or an empty record made on purpose)
        Missing,  // no text in any source
        Broken,   // the text is not a JSON object: nothing was read
        Partial,  // reading stopped at a bad value: the record holds what came before it
    };

    std::vector<ChartSegment> tracks;  // "track_1"
    int maxLength = 0;
    float speedOffset = 0;
    int minLength = 0;
    int numNote = 0;
    int scoreStar1 = 0;
    int scoreStar2 = 0;
    int scoreStar3 = 0;
    int bpm = 0;
    std::string songName;
    std::string singer;
    std::string id;
    float startTime = 0;  // not in the file

    Status status = Status::Ok;
    std::string error;  // what went wrong, as logged; empty when Ok

    LevelData() = default;
    // Reads the level fileName for the song id from the first source that has
    // it: the stage's text for the session difficulty (stageTexts: the stage's
    // level texts by difficulty, or null), the data folder (fileName +
    // ".json"), then the assets ("Level/" + fileName + ".json").
    LevelData(std::string id, const std::string& fileName, const std::vector<std::string>* stageTexts);

    // Reads a level from its text (the stage and file sources end here).
    static LevelData FromText(std::string id, std::string_view text);

    bool ok() const { return status == Status::Ok; }

    // The long name of a member name: short keys expand, every other name stays.
    static std::string_view ExpandKey(std::string_view name);

    // The level file name of a song's file name at a difficulty (0 easy, 1 normal, 2 hard):
    // easy and hard add "-easy" and "-hard".
    static std::string FileNameFor(const std::string& songFileName, int difficulty);

private:
    void Read(std::string_view text, const std::string& label);
    void Fail(Status why, std::string text);
};
