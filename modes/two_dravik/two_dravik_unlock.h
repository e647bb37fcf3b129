#pragma once
// A song's lock in the duel, counted under its own two-player key, so a song
// open in free play may still be locked here. Free songs (an online song
// that costs no advertisement, or a song open from the start) are open.
#include <string>

struct Song;

struct TwoDravikLock {
    bool unlocked = false;
    int needed = 0;     // advertisements the song costs in all
    int remaining = 0;  // still to watch

    static TwoDravikLock Of(const Song& song);
    // One advertisement watched for the song: true when that opened it.
    static bool CountWatchedAd(const Song& song);
};
