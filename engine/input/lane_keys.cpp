/*
 * Keeps the keys bound to each lane and the point where the lane's finger is placed. On a key
 * press Input asks LaneOf for the lane, then FingerId and Point to build a finger from it. All
 * calls share one LaneState, created with the defaults on first use, and a key belongs to at most
 * one lane.
 */
#include "engine/input/lane_keys.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"

namespace engine {

namespace {

struct LaneState {
    int count = LaneKeys::kDefaultLanes;
    std::vector<SDL_Keycode> keys[LaneKeys::kMaxLanes];
    Vec2 points[LaneKeys::kMaxLanes];
};

LaneState MakeDefaults() {
    LaneState s;
    s.keys[0] = {SDLK_d, SDLK_LEFT};
    s.keys[1] = {SDLK_f, SDLK_DOWN};
    s.keys[2] = {SDLK_j, SDLK_UP};
    s.keys[3] = {SDLK_k, SDLK_RIGHT};
    return s;
}

LaneState& L() {
    static LaneState s = MakeDefaults();
    return s;
}

bool CheckLane(int lane, const char* what) {
    if (lane >= 0 && lane < L().count) return true;
    Log::Warning(std::string(what) + ": there is no lane " + std::to_string(lane) + " (lanes: " +
                 std::to_string(L().count) + ")");
    return false;
}

const std::vector<SDL_Keycode>& NoKeys() {
    static const std::vector<SDL_Keycode> none;
    return none;
}

}  // namespace

int LaneKeys::count() { return L().count; }

void LaneKeys::SetCount(int lanes) {
    lanes = std::clamp(lanes, 1, kMaxLanes);
    // Lanes that are cut off lose their keys, so going from 4 lanes to 2 and back leaves lanes 2
    // and 3 unbound.
    for (int i = lanes; i < kMaxLanes; ++i) L().keys[i].clear();
    L().count = lanes;
}

void LaneKeys::Bind(int lane, std::vector<SDL_Keycode> keys) {
    if (!CheckLane(lane, "Lane keys")) return;
    // Takes the keys off every active lane first, so LaneOf has one answer. From the defaults,
    // binding F to lane 0 leaves lane 1 with Down only and replaces both of lane 0's keys.
    for (int i = 0; i < L().count; ++i) {
        auto& other = L().keys[i];
        other.erase(std::remove_if(other.begin(), other.end(),
                                   [&](SDL_Keycode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }),
                    other.end());
    }
    L().keys[lane] = std::move(keys);
}

const std::vector<SDL_Keycode>& LaneKeys::Bindings(int lane) {
    if (lane < 0 || lane >= L().count) return NoKeys();
    return L().keys[lane];
}

int LaneKeys::LaneOf(SDL_Keycode key) {
    for (int i = 0; i < L().count; ++i) {
        const auto& k = L().keys[i];
        if (std::find(k.begin(), k.end(), key) != k.end()) return i;
    }
    return -1;
}

void LaneKeys::SetPoint(int lane, Vec2 screenPoint) {
    if (CheckLane(lane, "Lane point")) L().points[lane] = screenPoint;
}

Vec2 LaneKeys::Point(int lane) { return lane >= 0 && lane < L().count ? L().points[lane] : Vec2{}; }

int LaneKeys::LaneOfFinger(int fingerId) {
    // With four lanes, finger 102 is lane 2, while 104 and the mouse's 0 give -1.
    const int lane = fingerId - kFirstFinger;
    return lane >= 0 && lane < L().count ? lane : -1;
}

std::string LaneKeys::KeyLabel(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return "\u2190";
        case SDLK_UP: return "\u2191";
        case SDLK_RIGHT: return "\u2192";
        case SDLK_DOWN: return "\u2193";
        default: break;
    }
    const char* name = SDL_GetKeyName(key);
    return name && *name ? name : "?";
}

std::string LaneKeys::Describe() {
    const int lanes = count();
    // The number of keys all lanes share, or 0 once any lane differs. Lanes that are all empty
    // give 0 too and are written as dashes below.
    size_t groups = Bindings(0).size();
    for (int lane = 1; lane < lanes; ++lane)
        if (Bindings(lane).size() != groups) groups = 0;
    std::string out;
    if (groups > 0) {
        // Group g takes key g of each lane, which is in range because all lanes have the same
        // number of keys.
        for (size_t g = 0; g < groups; ++g) {
            if (g > 0) out += " or ";
            for (int lane = 0; lane < lanes; ++lane) {
                if (lane > 0) out += ' ';
                out += KeyLabel(Bindings(lane)[g]);
            }
        }
        return out;
    }
    for (int lane = 0; lane < lanes; ++lane) {
        if (lane > 0) out += ' ';
        const auto& keys = Bindings(lane);
        if (keys.empty()) out += '-';
        for (size_t k = 0; k < keys.size(); ++k) out += (k > 0 ? "/" : "") + KeyLabel(keys[k]);
    }
    return out;
}

void LaneKeys::ResetDefaults() { L() = MakeDefaults(); }

}  // namespace engine
