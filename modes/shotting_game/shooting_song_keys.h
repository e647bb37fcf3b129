#pragma once
// What the shooting mode keeps per song, apart from the other modes: its
// unlock state and the advertisements watched toward it under "shotting-" +
// id, and its high score under the same key.
#include <string>

struct Song;

namespace shooting_song {

// The session's event id in the mode: the high scores go under it.
inline constexpr const char* kEventId = "shotting-";
inline constexpr const char* kWatchAdsEvent = "ShottingGameFreePlay:WatchAds:";

// "shotting-" + id.
std::string Key(const std::string& songId);

struct LockState {
    bool unlocked = false;
    int adsNeeded = 0;
    int adsRemaining = 0;
};

// An online song free of ads, or a song open for everyone from the start, is
// open; any other song opens after its own advertisements in this mode.
LockState StateOf(const Song& song);

}  // namespace shooting_song
