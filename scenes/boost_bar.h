#pragma once
// The boosts a player may take into the next level, each for a rewarded ad:
// a row of four buttons (more health, slower notes, faster notes, ghost
// tapping) that light up while their boost is on.
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace scenes {

// Centred at position of the parent, anchored at its top centre; the
// buttons are named "BoostHealth", "BoostSpeedDown", "BoostSpeedUp" and
// "BoostGhostTap".
engine::Object* BuildBoostBar(engine::Object* parent, engine::Vec2 position);

}  // namespace scenes
