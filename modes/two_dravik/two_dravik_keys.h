#pragma once
// The duel's keys on one keyboard: Player 1 (the lower half) on A S D F,
// Player 2 (the upper half) on the arrows, each rebindable lane by lane.
// While a duel is played they take the engine's lanes 0-3 and 4-7, the
// second four pressing on the upper line; the lane keys in use before come
// back when it ends.
#include <SDL.h>

#include <string>
#include <vector>

class TwoDravikKeys {
public:
    static constexpr int kPlayers = 2;
    static constexpr int kLanes = 4;

    // A key plays one lane of one player: binding it takes it from any other.
    static void Bind(int player, int lane, std::vector<SDL_Keycode> keys);
    static const std::vector<SDL_Keycode>& Bindings(int player, int lane);
    // "A S D F"; a lane without a key shows "-".
    static std::string Describe(int player);
    static void ResetDefaults();

    // The engine lane a player's lane is played on.
    static int EngineLane(int player, int lane) { return player * kLanes + lane; }
    static void Apply();
    static void Restore();
    static bool applied();
};
