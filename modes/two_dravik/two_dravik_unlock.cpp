/*
 * Works out a song's duel lock from stored counts and moves it on by one advertisement at a time.
 * Of only reads; CountWatchedAd writes.
 */
#include "modes/two_dravik/two_dravik_unlock.h"

#include <algorithm>

#include "foundation/session/game_static.h"
#include "music/song.h"

TwoDravikLock TwoDravikLock::Of(const Song& song) {
    TwoDravikLock lock;
    // Nothing is ever stored for a free song's two-player key: it is open as it stands.
    if ((song.IsOnline && song.costAds == 0) || song.unlock) {
        lock.unlocked = true;
        return lock;
    }
    const std::string key = GameStatic::MakeKeyForTwoDravikMode(song.id);
    lock.unlocked = GameStatic::isSongUnlock(key);
    lock.needed = song.IsOnline ? song.costAds
                                : GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
    lock.remaining = lock.unlocked ? 0 : std::max(0, lock.needed - GameStatic::getNumberAdsOfSong(key));
    return lock;
}

bool TwoDravikLock::CountWatchedAd(const Song& song) {
    const std::string key = GameStatic::MakeKeyForTwoDravikMode(song.id);
    const TwoDravikLock before = Of(song);
    const int watched = GameStatic::getNumberAdsOfSong(key);
    GameStatic::setNumberAdsOfSong(key, watched + 1);
    // The lock was read before the count went up, so this is what remains after the present
    // advertisement. With 3 needed and 2 watched before, 0 remain and the song opens; a song
    // already open still counts the view but returns false.
    if (before.unlocked || before.needed - watched - 1 > 0) return false;
    GameStatic::setSongStatus(key, 1);
    GameStatic::setLastSongsUnlock(song.id);
    GameStatic::countTotalNumberSongUnlock();
    return true;
}
