/*
 * Moves one star through its life: Init starts the fall, OnBeatTick hops it between lanes, Step
 * advances it, and Activate swaps falling for boosting. isStarted marks the fall and isActivated
 * the boost.
 */
#include "progress/boost/lucky_item.h"

#include <cmath>

#include "foundation/random_util.h"

void LuckyStarItem::Init(const LuckyItemInfo& itemInfo, const LuckyItemLevel& level, std::mt19937* random) {
    info = itemInfo;
    isStarted = true;
    isActivated = false;
    visible = true;
    beatCounter = 0;
    lane = RandomUtil::Range(0, kLanes, random);
    position = {level.LaneX(lane), defaultPosY, 0};
    targetX = position.x;
    velocity = {0, -(level.NoteSpeed() * speedRate), 0};
}

bool LuckyStarItem::IsActivating(double now) const {
    // Activated at 10 with 5 seconds, it boosts from 10 up to, but not including, 15.
    return isActivated && now < activateTime + info.timeActivating;
}

void LuckyStarItem::OnBeatTick(const LuckyItemLevel& level, std::mt19937* random) {
    if (!isStarted) return;
    if (++beatCounter < numBpmChangeLane) return;
    ChangeLane(level, random);
    beatCounter = 0;
}

void LuckyStarItem::ChangeLane(const LuckyItemLevel& level, std::mt19937* random) {
    int next;
    if (lane == 0) next = 1;
    else if (lane == kLanes - 1) next = kLanes - 2;
    else next = RandomUtil::Range(0, 2, random) == 0 ? lane - 1 : lane + 1;
    // Step ends the hop by this sign, so LaneX must grow with the lane number.
    velocity.x = next > lane ? speedChangeLane : -speedChangeLane;
    velocity.z = 0;
    lane = next;
    targetX = level.LaneX(lane);
}

void LuckyStarItem::Step(float deltaTime, double now) {
    // Comes before the isStarted return: a boosting star is no longer started, and its boost would
    // otherwise never be ended here.
    if (isActivated && !IsActivating(now)) {
        isActivated = false;
        visible = false;
    }
    if (!isStarted) return;
    position.x += velocity.x * deltaTime;
    position.y += velocity.y * deltaTime;
    position.z += velocity.z * deltaTime;
    // Compares past the target as well, because a step rarely lands on it exactly; x is not
    // snapped back.
    const bool arrived = (velocity.x > 0 && position.x >= targetX) || (velocity.x < 0 && position.x < targetX);
    if (arrived) {
        velocity.x = 0;
        velocity.z = 0;
    }
    if (position.y < endPosY) {
        isStarted = false;
        visible = false;
    }
}

bool LuckyStarItem::IsTouched(float x, float y) const {
    return std::fabs(x - position.x) <= offsetTouchX && std::fabs(y - position.y) <= offsetTouchY;
}

void LuckyStarItem::Activate(double now) {
    isActivated = true;
    activateTime = now;
    isStarted = false;
}
