#pragma once
// What the shooting mode keeps per song, apart from the other modes: its
// unlock state and the advertisements watched toward it under "shotting-" +
// id, and its high score under the same key.
#include <string>

#include "modes/mode_song_rules.h"

struct Song;

namespace shooting_song {

// The session's event id in the mode: the high scores go under it.
inline constexpr const char* kEventId = "shotting-";
inline constexpr const char* kWatchAdsEvent = "ShottingGameFreePlay:WatchAds:";

// The mode's song list: "shotting-" + id, mode 5, the shooting level.
extern const ModeSongRules kRules;

// "shotting-" + id.
std::string Key(const std::string& songId);

using LockState = ModeSongRules::Lock;
LockState StateOf(const Song& song);

}  // namespace shooting_song
