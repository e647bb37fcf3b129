// The locks of the modes whose song lists keep their own count per song
// (ball-hop, shooting): what opens a song, how many ads it costs and how many
// are still to watch, each mode by its own key only.
#include "modes/mode_song_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/session/game_static.h"
#include "modes/lumbo/lumbo_song_keys.h"
#include "modes/shotting_game/shooting_song_keys.h"
#include "music/song.h"
#include "tests/support/engine_fixture.h"

namespace {

// Runs one table of songs against the rules of both modes, with kModes supplying each mode's
// rules, its own key prefix and the other's. Each row sets up a fresh song, may store records
// through GameStatic, and compares the three answers of LockOf. The total of unlocked songs has to
// be set before LockOf is asked, because the price of the songs that are not online depends on it.
struct ModeCase {
    const char* name;
    const ModeSongRules* rules;
    const char* keyPrefix;
    const char* otherPrefix;  // the other mode's
};

// GoogleTest finds this by the argument's namespace; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// The prefixes are spelled out here and mirrored between the rows, so a mode that changed its
// stored key would fail the test.
const ModeCase kModes[] = {
    {"BallHop", &lumbo_song::kRules, "-2dravik", "shotting-"},
    {"Shooting", &shooting_song::kRules, "shotting-", "-2dravik"},
};

class ModeSongRulesTest : public testing_support::EngineTest, public testing::WithParamInterface<ModeCase> {
protected:
    // The prefix goes straight before the id: for "s3" the shooting key is "shotting-s3".
    static std::string Key(const std::string& id) { return GetParam().keyPrefix + id; }
};

TEST_P(ModeSongRulesTest, ASongOpensByTheModesOwnKeyOnly) {
    // Remaining is the price less the ads watched under the mode's own key, and being unlocked
    // does not by itself make it 0: a song opened by its stored status still reports 3, one with
    // its own unlock flag reports 0.
    struct Case {
        const char* name;
        bool online;
        int costAds;
        bool openForAll;  // the song's own unlock flag
        std::function<void(const std::string& id)> store;
        bool unlocked;
        int needed;
        int remaining;
    } cases[] = {
        {"an online song free of ads, whatever is stored", true, 0, false,
         [](const std::string& id) { GameStatic::setSongStatus(Key(id), 0); }, true, 0, 0},
        {"an online song with a price", true, 2, false, nullptr, false, 2, 2},
        {"a plain song", false, 0, false, nullptr, false, 3, 3},
        {"ads watched here count, free play's do not", false, 0, false,
         [](const std::string& id) {
             // Only this one counts: 3 - 1 leaves 2. If the two under the bare id were added,
             // nothing would remain.
             GameStatic::setNumberAdsOfSong(Key(id), 1);
             GameStatic::setNumberAdsOfSong(id, 2);
         },
         false, 3, 2},
        {"opened here", false, 0, false, [](const std::string& id) { GameStatic::setSongStatus(Key(id), 1); }, true, 3,
         3},
        {"opened in free play and the other mode", false, 0, false,
         [](const std::string& id) {
             // Both foreign records say opened while the mode's own key is never written, so the
             // song must stay locked.
             GameStatic::setSongStatus(id, 1);
             GameStatic::setSongStatus(GetParam().otherPrefix + id, 1);
         },
         false, 3, 3},
        {"open for everyone from the start", false, 0, true, nullptr, true, 3, 0},
    };
    // The 3s expected in the rows that are not online hang on this total; the online rows go by
    // costAds.
    GameStatic::setTotalNumberSongUnlock(5);  // three ads a song from here
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Song song;
        // A new id for each row, s0, s1 and so on, keeps the records stored by one row from
        // opening the next.
        song.id = "s" + std::to_string(n++);
        song.IsOnline = c.online;
        song.costAds = c.costAds;
        song.unlock = c.openForAll;
        // Rows with nullptr hold an empty function, and calling that would throw.
        if (c.store) c.store(song.id);
        const ModeSongRules::Lock lock = GetParam().rules->LockOf(song);
        EXPECT_EQ(lock.unlocked, c.unlocked);
        EXPECT_EQ(lock.adsNeeded, c.needed);
        EXPECT_EQ(lock.adsRemaining, c.remaining);
    }
}

// Test names may hold only letters, digits and underscores and must be unique, which the names in
// kModes have to respect.
INSTANTIATE_TEST_SUITE_P(Modes, ModeSongRulesTest, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
