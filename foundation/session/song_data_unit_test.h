#pragma once
// A developer check of the song catalogue: every song in the build needs its
// stage, and every song its level file at each difficulty, readable. A song
// of a pack week is looked for in the pack the build ships ("packs/" + its
// week id). It only reports, in the log; the stages it names are kept in
// stageCharacters for a character check to follow.
#include <memory>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "foundation/content_source.h"

struct SongData;
class Song;

class SongDataUnitTest : public engine::Cloneable<SongDataUnitTest> {
public:
    std::shared_ptr<SongData> songData;
    // Filled by the check: the character ids the stages put on, each with the pack folder of the
    // first stage that names it ("" the build).
    std::map<std::string, std::string> stageCharacters;

    void Start() override { TestSongData(); }
    void TestSongData();

    // Where a song's stage and levels are read: the build, or its week's pack in the assets.
    static ContentSource SourceOf(const Song& song);
};
