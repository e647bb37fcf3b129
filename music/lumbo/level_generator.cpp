/*
 * Keeps a queue of platforms ahead of the ball, fed by notes taken from the host. Init fills the
 * queue; GetNextPlatform then drops the front and appends at the back. Both go through Lay, which
 * picks lane and depth and stores the time the next note is measured against, so platforms have to
 * be laid in time order. Notes are consumed on the way, and nothing here rewinds the host's
 * cursor.
 */
#include "music/lumbo/level_generator.h"

#include <algorithm>

#include "foundation/game_constants.h"
#include "foundation/random_util.h"

LevelGenerator::LevelGenerator(LumboTrackHost& host, std::mt19937* random) : host_(host), random_(random) {}

int LevelGenerator::Window() const { return std::max(platformsDrawn, kMinWindow); }

int LevelGenerator::Draw(int minInclusive, int maxExclusive) {
    return RandomUtil::Range(minInclusive, maxExclusive, random_);
}

// Notes closer than the minimum to the last platform's (or before it: the
// list keeps file order) get no platform.
bool LevelGenerator::Usable(const LumboNoteRecord& r, float lastTime) {
    // Refusing negative ids also keeps the noteId % 4 in Lay within 0 to 3.
    return r.noteId >= 0 && r.startTime - lastTime >= LumboConstants::MIN_TIME_BETWEEN_PLATFORMS;
}

void LevelGenerator::Retire() {
    if (active_.empty()) return;
    // Copied before the pop, because a reference to the front would dangle by the time the
    // callback reads it.
    const LumboPlatform gone = active_.front();
    active_.pop_front();
    if (onRetired) onRetired(gone);
}

void LevelGenerator::Init() {
    // platformsPassed is left alone, so serials keep rising across Init calls and do not repeat.
    madeCount_ = 0;
    while (!active_.empty()) Retire();

    int rejections = 0;
    bool notesLeft = true;
    while (notesLeft && madeCount_ < Window()) {
        if (madeCount_ == 0) {
            // Laying at time 0 also resets lastPlatformTime_, so a new track's notes are not
            // measured against the old track's end.
            Lay(nullptr, 0, false, false);
            continue;
        }
        LumboNoteRecord* record = host_.GetNextNote(isMustHit);
        if (!record) {
            notesLeft = false;
            break;
        }
        if (!Usable(*record, lastPlatformTime_)) {
            // Counts rejections over the whole loop, not in a row. Leaving here keeps notesLeft
            // true, so the fill below stops at kMinWindow and later notes can still get platforms.
            if (++rejections >= kMaxInitRejections) break;
            continue;
        }
        Lay(record, record->startTime, false, false);
    }
    // Without notes the ball still needs somewhere to fly to; these lie far
    // beyond sight, and any note that turns up before them is skipped.
    const int fill = notesLeft ? kMinWindow : Window();
    while (madeCount_ < fill) Lay(nullptr, lastPlatformTime_ + kTimeAfterLastNote, false, false);
}

const LumboPlatform& LevelGenerator::GetNextPlatform() {
    Retire();
    LumboNoteRecord* record = host_.GetNextNote(isMustHit);
    while (record && !Usable(*record, lastPlatformTime_)) record = host_.GetNextNote(isMustHit);
    const float timePlay = record ? record->startTime : lastPlatformTime_ + kTimeAfterLastNote;

    // Peeked, not taken, so the next call can still be handed this note.
    const LumboNoteRecord* following = host_.GetNextNoteTemp(isMustHit);
    const float gapAfter = following ? following->startTime - timePlay : 9999;
    const float gapBefore = timePlay - lastPlatformTime_;
    Lay(record, timePlay, IsPlatformMoving(gapAfter, gapBefore), true);
    while (static_cast<int>(active_.size()) < 2) Lay(nullptr, lastPlatformTime_ + kTimeAfterLastNote, false, true);
    return active_[1];
}

void LevelGenerator::Lay(LumboNoteRecord* record, float timePlay, bool moving, bool spawned) {
    LumboPlatform p;
    p.serial = platformsPassed;
    p.noteData = record;
    p.timePlay = timePlay;
    if (record) {
        p.noteID = record->noteId;
        p.picture = record->noteId % 4;
    }
    p.moving = moving;
    p.spawned = spawned;
    p.currentLane = ChooseLane(active_.empty() ? nullptr : &active_.back(), p.noteID, timePlay);
    // Seconds until the ball is due, times its speed, added to its present depth. At speed 10 a
    // note 2 seconds ahead lies 20 units on, plus 10 times the lead time. A later speed change
    // does not move platforms already laid.
    const float depth =
        (timePlay - host_.CurrentSongTime() + LumboConstants::PLATFORM_LEAD_TIME) * host_.BallSpeed() +
        host_.BallDepth();
    p.position = {kLaneX[p.currentLane], 0, depth};
    lastPlatformZ_ = depth;
    lastPlatformTime_ = timePlay;
    active_.push_back(p);
    ++madeCount_;
    ++platformsPassed;
    if (onLaid) onLaid(active_.back());
}

// The middle two note ids share a lane; a note right of the last one moves
// the ball right, and the longer the gap the wider the jump.
int LevelGenerator::ChooseLane(const LumboPlatform* previous, int noteID, float timePlay) {
    if (!previous) return kMiddleLane;
    const int before = previous->noteID;
    if (before == noteID || (before == 1 && noteID == 2) || (before == 2 && noteID == 1)) return previous->currentLane;
    const float gap = timePlay - previous->timePlay;
    // The thresholds are tried from the widest jump down and the first one met wins. The upper
    // bound of Draw is exclusive, so the steps are 3 or 4, then 2 or 3, then 2.
    int step = 1;
    if (gap >= laneConfig.time_change_4_lane)
        step = Draw(3, 5);
    else if (gap >= laneConfig.time_change_3_lane)
        step = Draw(2, 4);
    else if (gap >= laneConfig.time_change_2_lane)
        step = 2;
    const int lane = previous->currentLane + (noteID >= before ? step : -step);
    // From lane 3 a step of 2 to the right would give 5, which becomes lane 4.
    return std::clamp(lane, 0, 4);
}

bool LevelGenerator::IsPlatformMoving(float gapAfter, float gapBefore) {
    // Drawn before the early returns, so the random sequence advances equally whatever the
    // outcome.
    const int r = Draw(0, 100);
    if (gapAfter < LumboConstants::MOVING_MIN_GAP_AFTER || gapBefore < LumboConstants::MOVING_MIN_GAP_BEFORE)
        return false;
    if (GameConstants::IS_TEST_MODE) return false;
    return IsProbabilityMovingNote(r);
}

bool LevelGenerator::IsProbabilityMovingNote(int r) {
    if (static_cast<float>(r) <= movingChance) {
        movingChance = LumboConstants::MOVING_CHANCE_STEP;
        return true;
    }
    movingChance += LumboConstants::MOVING_CHANCE_STEP;
    return false;
}

void LevelGenerator::UpdateShown(float ballDepth) {
    // Only the far side is tested: a platform behind the ball gives a negative difference and
    // stays shown until retired.
    for (LumboPlatform& p : active_) p.shown = p.position.z - ballDepth < kShowDistance;
}
