#pragma once
// How the events of a play move the one health value the battle shares; `HealthBar` keeps
// the value, clamps it and draws it. The numbers of a stage (its opponent's damage and the
// floor that damage stops at) are read when the event happens: corrupted mode changes them.
namespace health_rule {

// Health to add (above 0) or take (below 0); a take never goes below floor.
struct Change {
    float amount = 0;
    int floor = 0;
};

// Whether the player can lose health now: not through the debug switch nor the grace
// after a revival.
constexpr bool CanLose(bool notDie, bool undying) { return !notDie && !undying; }

// A judged hit: the player's heals a unit; the opponent's singing takes the stage's damage,
// only where a miss could.
constexpr Change ForHit(bool isOpponent, float enemyDamage, int enemyFloor, bool canLose) {
    if (!isOpponent) return {1, 0};
    if (enemyDamage > 0 && canLose) return {-enemyDamage, enemyFloor};
    return {};
}

// A player's long note closed: a unit more for each length unit held past the first.
constexpr int ForHold(int heldUnits) { return heldUnits > 1 ? heldUnits - 1 : 0; }

// A note let by: a tap note costs a unit, a long note its length in units.
constexpr int ForMiss(bool isLong, int lengthUnits) { return isLong ? lengthUnits : 1; }

}  // namespace health_rule
