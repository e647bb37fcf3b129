// The shooting mode's own lock and counts per song.
#include "modes/shotting_game/shooting_song_keys.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "foundation/session/game_static.h"
#include "music/song.h"
#include "tests/support/engine_fixture.h"

namespace {

// Checks that the shooting mode tracks song unlocks and watched ads under its own keys. The tests
// write through GameStatic with either the mode's key or another one, then read the result from
// StateOf, which joins the stored values with the song's own price and flags.
class ShootingSongKeysTest : public testing_support::EngineTest {
protected:
    static Song Plain(const char* id) {
        // Only the id is set; the price and flags keep their defaults, which leave the song
        // locked.
        Song s;
        s.id = id;
        return s;
    }
};

TEST_F(ShootingSongKeysTest, TheModeKeepsItsOwnKeys) {
    EXPECT_EQ(shooting_song::Key("porch"), "shotting-porch");
    GameStatic::setSongStatus("porch", 1);
    // Opens the song under two foreign keys first, so a StateOf that read either of them would
    // fail the check below.
    GameStatic::setSongStatus(GameStatic::MakeKeyForLumboMode("porch"), 1);
    EXPECT_FALSE(shooting_song::StateOf(Plain("porch")).unlocked) << "open in free play and ball-hop, not here";
    GameStatic::setSongStatus(shooting_song::Key("porch"), 1);
    EXPECT_TRUE(shooting_song::StateOf(Plain("porch")).unlocked);
    // The stored name is built in layers: "unlock_song_", then the mode's "shotting-", then the
    // song's id.
    EXPECT_EQ(engine::Prefs::GetInt("unlock_song_shotting-porch", 0), 1);
}

TEST_F(ShootingSongKeysTest, TheAdsWatchedCountDownTheMode_sPrice) {
    const Song song = Plain("tide");
    const shooting_song::LockState fresh = shooting_song::StateOf(song);
    // With a price of zero the countdown below would prove nothing. The price itself is read, not
    // written into the test, so it may change.
    ASSERT_GT(fresh.adsNeeded, 0);
    EXPECT_EQ(fresh.adsRemaining, fresh.adsNeeded);
    GameStatic::setNumberAdsOfSong(shooting_song::Key("tide"), 1);
    EXPECT_EQ(shooting_song::StateOf(song).adsRemaining, fresh.adsNeeded - 1);
    // A count of 5 under the bare id would change the remainder if the two counts were shared.
    GameStatic::setNumberAdsOfSong("tide", 5);
    EXPECT_EQ(shooting_song::StateOf(song).adsRemaining, fresh.adsNeeded - 1) << "free play's count is its own";
}

TEST_F(ShootingSongKeysTest, OpenSongsNeedNothing) {
    Song online = Plain("web");
    online.IsOnline = true;
    EXPECT_TRUE(shooting_song::StateOf(online).unlocked) << "an online song without a price";
    // The same online song becomes locked once it has a price, and that price is the number of ads
    // needed.
    online.costAds = 2;
    EXPECT_FALSE(shooting_song::StateOf(online).unlocked);
    EXPECT_EQ(shooting_song::StateOf(online).adsNeeded, 2);
    Song open = Plain("open");
    open.unlock = true;
    const shooting_song::LockState s = shooting_song::StateOf(open);
    EXPECT_TRUE(s.unlocked) << "a song open from the start is open here too, not locked with nothing to pay";
    EXPECT_EQ(s.adsRemaining, 0);
}

}  // namespace
