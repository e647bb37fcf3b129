#include "modes/shotting_game/shooting_song_keys.h"

#include "foundation/session/game_static.h"
#include "music/song.h"

namespace shooting_song {

std::string Key(const std::string& songId) { return GameStatic::MakeKeyForShottingGameMode(songId); }

LockState StateOf(const Song& song) {
    const std::string key = Key(song.id);
    LockState s;
    // A song with its own unlock flag is open: nothing ever writes the mode's key for it.
    s.unlocked = (song.IsOnline && song.costAds == 0) || song.unlock || GameStatic::isSongUnlock(key);
    s.adsNeeded =
        song.IsOnline ? song.costAds : GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
    s.adsRemaining = song.unlock ? 0 : s.adsNeeded - GameStatic::getNumberAdsOfSong(key);
    return s;
}

}  // namespace shooting_song
