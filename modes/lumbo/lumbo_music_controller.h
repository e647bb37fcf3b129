#pragma once
// The ball-hop song clock: the ordinary clock and beat, with the level read as
// one flat list of note records in song order. The track takes the player's
// records one by one as it lays platforms; the opponent's are handed to the
// level when their time has come. The ordinary chart stays empty, so nothing
// falls.
#include <memory>

#include "foundation/lumbo_level_data.h"
#include "music/music_controller.h"

namespace Lumbo {

class LumboMusicController : public MusicController {
public:
    LumboLevelData lumboData;
    int currentOpNoteIndex = 0;  // the last opponent record handed out; the next search starts there

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void LoadLevelData(std::shared_ptr<Song> song) override;
    // Reads a level already in hand (tests, tools); the same as loading it from its file.
    void UseLevel(LumboLevelData data);

    // The next record of that side after the cursor, marked taken; null when none is left.
    LumboNoteRecord* GetNextNote(bool mustHit);
    // What GetNextNote would hand out, left where it is.
    LumboNoteRecord* GetNextNoteTemp(bool mustHit);
    // The next record of the other side due before time, marked taken: one a call.
    LumboNoteRecord* GetOpNoteByTime(float time, bool mustHit);

    // Every record back to the level's start time.
    void resetData() override;
    int resetDataForRevival(float time) override;

private:
    int Find(bool mustHit) const;
};

}  // namespace Lumbo
