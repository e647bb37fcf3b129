#include "modes/mode_song_rules.h"

#include "foundation/session/game_static.h"
#include "music/song.h"

ModeSongRules::Lock ModeSongRules::LockOf(const Song& song) const {
    const std::string key = Key(song.id);
    Lock s;
    // A song with its own unlock flag is open: nothing ever writes the mode's key for it.
    s.unlocked = (song.IsOnline && song.costAds == 0) || song.unlock || GameStatic::isSongUnlock(key);
    s.adsNeeded =
        song.IsOnline ? song.costAds : GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
    s.adsRemaining = song.unlock ? 0 : s.adsNeeded - GameStatic::getNumberAdsOfSong(key);
    return s;
}
