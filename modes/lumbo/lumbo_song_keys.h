#pragma once
// What the ball-hop mode keeps per song, apart from the other modes: its
// unlock state and the advertisements watched toward it under "-2dravik" +
// id. Its level runs under the event id "lumbo-", so its high scores go
// under "lumbo-" + id.
#include "modes/mode_song_rules.h"

namespace lumbo_song {

inline constexpr const char* kEventId = "lumbo-";
inline constexpr const char* kWatchAdsEvent = "LumboFreePlay:WatchAds:";

// The mode's song list: "-2dravik" + id, mode 4, the ball-hop level.
extern const ModeSongRules kRules;

}  // namespace lumbo_song
