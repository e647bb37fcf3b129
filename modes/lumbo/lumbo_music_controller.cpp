/*
 * Holds the level's records and hands them out one at a time, marking each as taken. Two read
 * positions run over the same list: one for the track's notes in order, one for the opponent's
 * notes by the clock. UseLevel installs a level, and resetData rewinds both positions and clears
 * the marks before a run.
 */
#include "modes/lumbo/lumbo_music_controller.h"

#include <utility>

#include "engine/time/time.h"
#include "music/song.h"

namespace Lumbo {

void LumboMusicController::LoadLevelData(std::shared_ptr<Song> song) {
    if (!song) {
        UseLevel(LumboLevelData());
        return;
    }
    UseLevel(LumboLevelData(song->id, LevelFileName(*song)));
}

void LumboMusicController::UseLevel(LumboLevelData data) {
    lumboData = std::move(data);
    // The clock reads the tempo, speed and start time from the plain level; its chart stays empty.
    levelData = static_cast<const LevelData&>(lumboData);
    levelData.tracks.clear();
    // Integer arithmetic, multiplied before dividing: 200 notes give 30000 / 400 = 75.
    maxNoteBonus = lumboData.numNote * 150 / 400;
    currentNoteIndex = -1;
    currentOpNoteIndex = 0;
}

// Searches after the last record handed out, so -1 starts at the first; returns -1 when none is
// left.
int LumboMusicController::Find(bool mustHit) const {
    const int count = static_cast<int>(lumboData.recordList.size());
    if (currentNoteIndex >= count - 1) return -1;
    for (int i = currentNoteIndex + 1; i < count; ++i) {
        const LumboNoteRecord& r = lumboData.recordList[static_cast<size_t>(i)];
        if (r.isMustHit == mustHit && !r.isTaken) return i;
    }
    return -1;
}

LumboNoteRecord* LumboMusicController::GetNextNote(bool mustHit) {
    const int i = Find(mustHit);
    if (i < 0) return nullptr;
    LumboNoteRecord& r = lumboData.recordList[static_cast<size_t>(i)];
    r.isTaken = true;
    currentNoteIndex = i;
    return &r;
}

// Looks ahead without claiming: repeated calls give the same record until GetNextNote takes it.
LumboNoteRecord* LumboMusicController::GetNextNoteTemp(bool mustHit) {
    const int i = Find(mustHit);
    return i < 0 ? nullptr : &lumboData.recordList[static_cast<size_t>(i)];
}

LumboNoteRecord* LumboMusicController::GetOpNoteByTime(float time, bool mustHit) {
    const int count = static_cast<int>(lumboData.recordList.size());
    if (currentOpNoteIndex > count - 1) return nullptr;
    for (int i = currentOpNoteIndex < 0 ? 0 : currentOpNoteIndex; i < count; ++i) {
        LumboNoteRecord& r = lumboData.recordList[static_cast<size_t>(i)];
        // The side test is negated: mustHit names the player's side, and the record returned
        // belongs to the other. A record starting exactly at time waits for a later call.
        if (r.isMustHit != mustHit && !r.isTaken && r.startTime < time) {
            r.isTaken = true;
            currentOpNoteIndex = i;
            return &r;
        }
    }
    return nullptr;
}

void LumboMusicController::resetData() {
    currentOpNoteIndex = 0;
    SetCanGenerateNextNote(true);
    const float start = lumboData.startTime;
    SetTimePlayMusic(start);
    currentNoteIndex = -1;
    bool found = false;
    for (int i = static_cast<int>(lumboData.recordList.size()) - 1; i >= 0; --i) {
        LumboNoteRecord& r = lumboData.recordList[static_cast<size_t>(i)];
        r.isTaken = false;
        // Going backwards, the first hit is the last record before the start. With records at 1, 3
        // and 5 and a start of 4, the index becomes 1 and the next search begins at the record at
        // 5. The loop runs on because every mark must be cleared.
        if (!found && r.startTime < start) {
            currentNoteIndex = i;
            found = true;
        }
    }
    SetCanStartGame(true);
}

int LumboMusicController::resetDataForRevival(float time) {
    resetData();
    int sum = 0;
    // The plain chart is empty, so this counts nothing; the ball rewinds the track itself.
    const float dt = engine::Time::deltaTime();
    // With a zero step the loop would never end.
    if (dt > 0)
        for (float t = 0; t <= time; t += dt)
            if (ChartGroup* g = getNextNotes(false, t)) sum += static_cast<int>(g->size());
    SetCanStartGame(true);
    return sum;
}

}  // namespace Lumbo
