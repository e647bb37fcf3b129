#pragma once
// Keys that play the lanes. Each lane has keys bound to it (default D F J K
// and the arrows Left Down Up Right) and a screen point on the tap line set
// by the game; a bound key held down is a finger of its own at that point,
// so judging code only ever looks at touches.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class LaneKeys {
public:
    static constexpr int kMaxLanes = 8;
    static constexpr int kDefaultLanes = 4;
    // Lane fingers are numbered from here (mouse 0, screen touches 1..99).
    static constexpr int kFirstFinger = 100;

    static int count();
    // 1..kMaxLanes; lanes beyond the old count start unbound.
    static void SetCount(int lanes);

    // Replaces the lane's keys; a key plays one lane only, so it leaves any other.
    static void Bind(int lane, std::vector<SDL_Keycode> keys);
    static const std::vector<SDL_Keycode>& Bindings(int lane);
    // The lane a key plays, or -1.
    static int LaneOf(SDL_Keycode key);

    static void SetPoint(int lane, Vec2 screenPoint);
    static Vec2 Point(int lane);

    static int FingerId(int lane) { return kFirstFinger + lane; }
    // The lane of a lane finger, or -1.
    static int LaneOfFinger(int fingerId);

    // A key as the player reads it: "D", "←", "Space".
    static std::string KeyLabel(SDL_Keycode key);
    // Every lane's keys, lane by lane, one group for each key a lane has:
    // "D F J K or ← ↓ ↑ →". Lanes with different numbers of keys read lane by
    // lane instead ("D/← F J K"); a lane without a key shows "-".
    static std::string Describe();

    // Four lanes, default keys, points at the origin.
    static void ResetDefaults();
};

}  // namespace engine
