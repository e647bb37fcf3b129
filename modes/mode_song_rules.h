#pragma once
// What tells one extra mode's song list apart from another's when the mode
// keeps its own lock per song (ball-hop, shooting): the key its unlock and
// advertisement count go under, the session values its level runs with, the
// level scene and the analytics word for a watched advertisement.
#include <string>

#include "foundation/session_modes.h"

struct Song;

struct ModeSongRules {
    struct Lock {
        bool unlocked = false;
        int adsNeeded = 0;
        int adsRemaining = 0;
    };

    std::string (*makeKey)(const std::string& songId) = nullptr;
    const char* eventId = "";
    GameMode gameMode = GameMode::FreePlay;
    const char* levelScene = "";
    const char* watchAdsEvent = "";

    std::string Key(const std::string& songId) const { return makeKey(songId); }
    // Where the mode's level keeps the song's best score: the session's event
    // id before the song id (the level saves it so, whatever the lock key is).
    std::string HighScoreKey(const std::string& songId) const { return eventId + songId; }
    // An online song free of ads, or a song open for everyone from the start, is
    // open; any other song opens after its own advertisements in this mode.
    Lock LockOf(const Song& song) const;
};
