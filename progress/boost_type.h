#pragma once
// The boosts a player can take into a level.
enum class BoostType { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3 };
