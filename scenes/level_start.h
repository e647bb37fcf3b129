#pragma once
// Starting a level without the menus: the long-lived services made as the
// home scene makes them (remote tuning first), then free play on one song or
// a story week at a difficulty, in its level scene. The level comes in once
// the remote values have answered and, for a stage in a pack, once the pack
// is installed; at once when there is nothing to wait for.
#include <string>

#include "foundation/session_modes.h"

namespace scenes {

// False, with the reason, when there is no catalogue or no such song. Rising,
// any song of the catalogue plays rising, one without rising notes of its own too.
// twoPlayer: the duel on that song.
bool StartFreePlay(const std::string& songId, DifficultMode difficulty, std::string& error,
                   NoteDirection direction = NoteDirection::UP_TO_DOWN, bool twoPlayer = false);

// The shooting mode on one song, as its song list starts it.
bool StartShootingPlay(const std::string& songId, DifficultMode difficulty, std::string& error);

// The ball-hop mode on one song, as its song list starts it.
bool StartLumboPlay(const std::string& songId, DifficultMode difficulty, std::string& error);

// Story mode from the first song of the week (as the week list starts it). The
// rising-notes story leaves the tutorial out: there week N is the one the week
// list shows as week N, the songs of the catalogue's week N.
bool StartStoryWeek(int week, DifficultMode difficulty, std::string& error,
                    NoteDirection direction = NoteDirection::UP_TO_DOWN);

// An event week from its first song at the week's own difficulty, in event mode
// on the event's catalogue (assets/Events/<id>.json). False, with the reason,
// for an event that cannot be loaded or a week it does not have. With
// claimRewards the event scene that the week's end brings back hands over the
// week's rewards as its Next would, and the run ends once they are stored (at
// once when there are none to take).
bool StartEventWeek(const std::string& eventId, int week, bool claimRewards, std::string& error);

// Why a start that went on waiting could not bring its level in (its pack
// would not install...); empty while it goes well.
const std::string& LevelStartFailure();

// "easy", "normal" or "hard".
bool ParseDifficulty(const std::string& text, DifficultMode& out);

}  // namespace scenes
