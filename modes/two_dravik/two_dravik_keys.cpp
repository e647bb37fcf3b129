/*
 * Keeps the duel's own key table and lends it to the engine's lane keys while a duel runs. Apply
 * saves the engine's bindings and puts the table in their place, and Restore brings them back.
 * Bind and ResetDefaults change the table at any time and pass the change on at once if it is
 * applied. The table and the saved bindings are shared by the whole program.
 */
#include "modes/two_dravik/two_dravik_keys.h"

#include <algorithm>

#include "engine/input/lane_keys.h"
#include "engine/log/log.h"

namespace {

struct Keys {
    std::vector<SDL_Keycode> lanes[TwoDravikKeys::kPlayers][TwoDravikKeys::kLanes];
};

// Player index 0 is the lower half and 1 the upper; the arrows run left, down, up, right across
// lanes 0 to 3.
Keys Defaults() {
    Keys k;
    const SDL_Keycode lower[] = {SDLK_a, SDLK_s, SDLK_d, SDLK_f};
    const SDL_Keycode upper[] = {SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT};
    for (int lane = 0; lane < TwoDravikKeys::kLanes; ++lane) {
        k.lanes[0][lane] = {lower[lane]};
        k.lanes[1][lane] = {upper[lane]};
    }
    return k;
}

Keys& K() {
    static Keys k = Defaults();
    return k;
}

// What the engine's lanes were before a duel took them.
struct Saved {
    bool applied = false;
    int count = engine::LaneKeys::kDefaultLanes;
    std::vector<SDL_Keycode> lanes[engine::LaneKeys::kMaxLanes];
} saved;

bool Check(int player, int lane) {
    if (player >= 0 && player < TwoDravikKeys::kPlayers && lane >= 0 && lane < TwoDravikKeys::kLanes) return true;
    engine::Log::Warning("Duel keys: there is no lane " + std::to_string(lane) + " of player " + std::to_string(player));
    return false;
}

}  // namespace

void TwoDravikKeys::Bind(int player, int lane, std::vector<SDL_Keycode> keys) {
    if (!Check(player, lane)) return;
    // The keys are removed everywhere first, the target lane included. Binding the left arrow to
    // player 0 thus leaves lane 0 of player 1 without a key.
    for (auto& side : K().lanes)
        for (auto& other : side)
            std::erase_if(other, [&](SDL_Keycode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); });
    K().lanes[player][lane] = std::move(keys);
    if (saved.applied) Apply();
}

const std::vector<SDL_Keycode>& TwoDravikKeys::Bindings(int player, int lane) {
    static const std::vector<SDL_Keycode> none;
    // A lane out of range gives a shared empty list, so Describe shows a dash for it.
    return player >= 0 && player < kPlayers && lane >= 0 && lane < kLanes ? K().lanes[player][lane] : none;
}

std::string TwoDravikKeys::Describe(int player) {
    std::string out;
    for (int lane = 0; lane < kLanes; ++lane) {
        if (lane > 0) out += ' ';
        const auto& keys = Bindings(player, lane);
        if (keys.empty()) out += '-';
        for (size_t i = 0; i < keys.size(); ++i) out += (i > 0 ? "/" : "") + engine::LaneKeys::KeyLabel(keys[i]);
    }
    return out;
}

void TwoDravikKeys::ResetDefaults() {
    K() = Defaults();
    if (saved.applied) Apply();
}

void TwoDravikKeys::Apply() {
    // Bindings are saved only on the first call. Apply runs again after a rebind, and saving then
    // would overwrite the earlier keys with the duel's.
    if (!saved.applied) {
        saved.count = engine::LaneKeys::count();
        for (int lane = 0; lane < engine::LaneKeys::kMaxLanes; ++lane) saved.lanes[lane] = engine::LaneKeys::Bindings(lane);
        saved.applied = true;
    }
    engine::LaneKeys::SetCount(kPlayers * kLanes);
    // All eight lanes are emptied before any is filled, so a key that changed lanes is never on
    // its old and new lane together. Lane 2 of player 1 becomes engine lane 6.
    for (int player = 0; player < kPlayers; ++player)
        for (int lane = 0; lane < kLanes; ++lane) engine::LaneKeys::Bind(EngineLane(player, lane), {});
    for (int player = 0; player < kPlayers; ++player)
        for (int lane = 0; lane < kLanes; ++lane) engine::LaneKeys::Bind(EngineLane(player, lane), K().lanes[player][lane]);
}

void TwoDravikKeys::Restore() {
    if (!saved.applied) return;
    saved.applied = false;
    // The count is raised to the maximum while every saved lane is put back, and the saved count
    // is set last.
    engine::LaneKeys::SetCount(engine::LaneKeys::kMaxLanes);
    for (int lane = 0; lane < engine::LaneKeys::kMaxLanes; ++lane) engine::LaneKeys::Bind(lane, {});
    for (int lane = 0; lane < engine::LaneKeys::kMaxLanes; ++lane) engine::LaneKeys::Bind(lane, saved.lanes[lane]);
    engine::LaneKeys::SetCount(saved.count);
}

bool TwoDravikKeys::applied() { return saved.applied; }
