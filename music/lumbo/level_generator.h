#pragma once
// The ball-hop track: a short window of platforms ahead of the ball, one per
// note of the player's side, each laid at the depth the ball reaches at its
// note's time, in one of five lanes picked from the gap to the last note and
// the note's direction, some of them moving from side to side.
//
// The generator lays plain platform records; the scene turns them into
// objects (a still or moving platform, a backing plate under it) when told a
// platform was laid or retired, in window order.
#include <deque>
#include <functional>
#include <random>

#include "engine/core/math.h"
#include "foundation/lumbo_constants.h"
#include "foundation/lumbo_level_data.h"

// What the generator asks of the level as it lays platforms.
class LumboTrackHost {
public:
    virtual ~LumboTrackHost() = default;
    // The next record of that side after the cursor, handed out (taken); null when none is left.
    virtual LumboNoteRecord* GetNextNote(bool isMustHit) = 0;
    // The record GetNextNote would hand out, left where it is.
    virtual LumboNoteRecord* GetNextNoteTemp(bool isMustHit) = 0;
    virtual float CurrentSongTime() const = 0;  // seconds
    virtual float BallSpeed() const = 0;        // world units a second
    virtual float BallDepth() const = 0;        // the ball's z
};

struct LumboPlatform {
    int serial = 0;  // the generator's platformsPassed when laid: names the platform for the scene
    LumboNoteRecord* noteData = nullptr;  // null for the first platform and those after the last note
    float timePlay = 0;                   // the note's time
    int noteID = 0;                       // the note's id; 0 without a note
    int picture = -1;                     // the note picture, noteID remainder 4; -1 without a note
    int currentLane = 0;                  // 0..4
    engine::Vec3 position;  // x the lane's, z the depth; y 0 (the scene keeps its platform's own height)
    bool moving = false;    // from the moving pool
    bool spawned = false;   // laid while playing: the scene plays its "Spawn" animation
    bool shown = true;      // within sight of the ball (UpdateShown)

    // The backing plate under it.
    engine::Vec3 BackPosition() const { return {0, -0.2f, position.z}; }
    static constexpr engine::Vec3 kBackScale{4.5f, 1, 1};
};

class LevelGenerator {
public:
    static constexpr float kLaneX[5] = {-4, -2, 0, 2, 4};
    static constexpr int kMiddleLane = 2;
    // Init gives up after this many unusable notes.
    static constexpr int kMaxInitRejections = 50;
    // After the last note a platform every this many seconds keeps the ball going.
    static constexpr float kTimeAfterLastNote = 30;
    // Platforms further ahead of the ball than this are hidden.
    static constexpr float kShowDistance = 80;
    // The ball needs the platform it left, the one it flies to and one beyond.
    static constexpr int kMinWindow = 3;

    int platformsPassed = 0;  // platforms laid since the generator was made
    int platformsDrawn = 7;   // platforms kept ahead (at least kMinWindow)
    bool isMustHit = true;    // the player's side
    float movingChance = 0;   // percent
    DNBChangeLaneConfig laneConfig = LumboConstants::LaneConfigFor(0);

    // The scene's side: told of every platform laid and retired, in window order.
    std::function<void(const LumboPlatform&)> onLaid;
    std::function<void(const LumboPlatform&)> onRetired;

    // random: the source of lane steps and moving platforms (null: the game's shared one).
    explicit LevelGenerator(LumboTrackHost& host, std::mt19937* random = nullptr);

    // The lane rule for the player's experience (the "player_exp" counter).
    void SetPlayerExperience(int experience) { laneConfig = LumboConstants::LaneConfigFor(experience); }

    // Clears the track and lays the first window: a platform at time 0 in the
    // middle lane, then one per usable note. When the notes run out the window
    // is filled with platforms kTimeAfterLastNote apart; it never holds fewer
    // than kMinWindow.
    void Init();

    // The ball reached platform 1: retires platform 0, lays one at the far
    // end and returns the platform after the one reached (the new platform 1).
    // The reference holds until that platform is retired.
    const LumboPlatform& GetNextPlatform();

    // The i-th platform of the window, 0 the oldest.
    const LumboPlatform& GetSpecificPlatform(int i) const { return active_.at(static_cast<size_t>(i)); }
    engine::Vec3 GetSpecificPlatformBack(int i) const { return GetSpecificPlatform(i).BackPosition(); }
    int PlatformCount() const { return static_cast<int>(active_.size()); }
    const std::deque<LumboPlatform>& ActivePlatforms() const { return active_; }

    // Hides the platforms out of sight of the ball; each physics step.
    void UpdateShown(float ballDepth);

    // Whether a platform with these gaps (seconds) to its neighbours' notes
    // moves. Draws one number each call; in test mode nothing moves and the
    // chance stays as it is.
    bool IsPlatformMoving(float gapAfter, float gapBefore);
    // r (0..99) within the chance: yes, and the chance restarts at one step;
    // else the chance grows by a step.
    bool IsProbabilityMovingNote(int r);

    // The lane of a platform after previous (null: the first of the window).
    int ChooseLane(const LumboPlatform* previous, int noteID, float timePlay);

    int madeCount() const { return madeCount_; }
    float lastPlatformZ() const { return lastPlatformZ_; }
    float lastPlatformTime() const { return lastPlatformTime_; }

private:
    static bool Usable(const LumboNoteRecord& r, float lastTime);
    int Window() const;
    void Lay(LumboNoteRecord* record, float timePlay, bool moving, bool spawned);
    void Retire();
    int Draw(int minInclusive, int maxExclusive);

    LumboTrackHost& host_;
    std::mt19937* random_;
    std::deque<LumboPlatform> active_;
    int madeCount_ = 0;
    float lastPlatformZ_ = 0;
    float lastPlatformTime_ = 0;
};
