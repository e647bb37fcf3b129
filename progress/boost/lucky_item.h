#pragma once
// The lucky star's own rules: it falls down the note field, hops lanes on the
// beat and, once tapped, boosts for a while. Drawing, the flight to the health
// bar and the sound belong to the level's view of it.
#include <random>

enum class LuckyItemType : int { LuckyStar = 0 };

// Settings of one kind of item for a level.
struct LuckyItemInfo {
    LuckyItemType type = LuckyItemType::LuckyStar;
    int numberItemMax = -1;  // -1: no limit
    int probabilityActive = 0;  // percent
    float timeActivating = 5;  // seconds of boost
    float scoreBoostRate = 1;
    bool isNotLoseHpWhenTouchWrong = false;
    bool isNotLoseHPWhenMissNote = false;
};

// What the items ask of the level they fall through.
class LuckyItemLevel {
public:
    virtual ~LuckyItemLevel() = default;
    virtual bool HasHealthBar() const = 0;
    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;
    // The x of the lane's note spawn point.
    virtual float LaneX(int lane) const = 0;
    // The notes' falling speed.
    virtual float NoteSpeed() const = 0;
    // Real seconds since start-up: a boost runs through a pause too.
    virtual double Now() const = 0;
};

struct LuckyVector {
    float x = 0, y = 0, z = 0;
};

class LuckyStarItem {
public:
    static constexpr int kLanes = 4;
    static constexpr float offsetTouchX = 2;
    static constexpr float offsetTouchY = 2;
    static constexpr float speedRate = 2;
    static constexpr float speedChangeLane = 3;
    static constexpr float defaultPosY = 10;
    static constexpr float endPosY = -10;

    int numBpmChangeLane = 2;

    LuckyItemInfo info;
    bool isStarted = false;
    bool isActivated = false;
    bool visible = false;
    double activateTime = 0;
    int lane = 0;
    int beatCounter = 0;
    float targetX = 0;
    LuckyVector position;
    LuckyVector velocity;

    // A fresh fall from the top of a random lane. Velocity is set anew each
    // time, so a reused star never keeps the sideways drift of a cut-off hop.
    void Init(const LuckyItemInfo& itemInfo, const LuckyItemLevel& level, std::mt19937* random);
    bool IsActivating(double now) const;
    void OnBeatTick(const LuckyItemLevel& level, std::mt19937* random);
    void Step(float deltaTime, double now);
    // Inside the touch box, edges included.
    bool IsTouched(float x, float y) const;
    void Activate(double now);

    // A usable item for a new fall: neither falling nor boosting.
    bool IsFree(double now) const { return !isStarted && !IsActivating(now); }

private:
    void ChangeLane(const LuckyItemLevel& level, std::mt19937* random);
};
