/*
 * Calls the static GameStatic functions and compares them with the raw Prefs keys, so a renamed
 * key fails here even if its getter and setter still agree. Cases about songs first build a
 * session with MakeSession, which the list queries read, and then a preferences object with
 * MakePrefsLayer, whose creation runs the unlock pass. The store, the GameConstants values and the
 * current session are shared state, so loops that reuse keys wipe the store between rows. The last
 * group puts song files on disk, steps frames by hand and watches which callback PlaySong calls.
 */
#include <filesystem>
// The preferences layer: its keys, the unlock rules, high scores, the lists
// kept in the store, the unlock pass and the wait for a song to be ready.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/services/desktop_native_services.h"
#include "foundation/random_util.h"
#include "tests/foundation/session_fixture.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/toast_manager.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {
using IdList = std::vector<std::string>;
}

class GameStaticTest : public SessionTest {};

// One row per setter: call it, then read the key straight from the store. The rows share one store
// with no wipe between them, so the two game_config rows also show that the second setter
// overwrites what the first one wrote.
TEST_F(GameStaticTest, SettersWriteTheirKeysAndSaveAtOnce) {
    struct Case {
        const char* key;
        std::function<void()> set;
        // Compared only when storedText is null; the text rows leave it at 0.
        int storedInt;
        const char* storedText;  // for text keys
    } cases[] = {
        {"unlock_song_s1", [] { GameStatic::setSongStatus("s1", 1); }, 1, nullptr},
        {"ads_song_s1", [] { GameStatic::setNumberAdsOfSong("s1", 2); }, 2, nullptr},
        {"total_number_song_unlock", [] { GameStatic::setTotalNumberSongUnlock(4); }, 4, nullptr},
        {"last_songs_unlock", [] { GameStatic::setListLastSongsUnlock("a,b"); }, 0, "a,b"},
        {"favorite_song_s1", [] { GameStatic::setFavoriteSong("s1", 1); }, 1, nullptr},
        {"high_score_s1", [] { GameStatic::saveHighScore("s1", 90); }, 90, nullptr},
        {"high_score_star_s1", [] { GameStatic::saveHighScoreStar("s1", 2); }, 2, nullptr},
        {"high_number", [] { GameStatic::saveHighNumber(8); }, 8, nullptr},
        {"setup_song_data_version", [] { GameStatic::setupStatusListSong(16); }, 16, nullptr},
        {"song_data_version", [] { GameStatic::SetSongDataVersion(6); }, 6, nullptr},
        {"list_song_version", [] { GameStatic::setListSongVersion(7); }, 7, nullptr},
        {"number_song_client", [] { GameStatic::setNumberSongClient(41); }, 41, nullptr},
        {"list_song_extra_id", [] { GameStatic::setListSongsExtra("x,y"); }, 0, "x,y"},
        {"recent_add_new_songs", [] { GameStatic::SetRecentAddNewSongsFlag(1); }, 1, nullptr},
        {"list_new_song_id", [] { GameStatic::setListNewSong("n1"); }, 0, "n1"},
        {"song_info_s1", [] { GameStatic::setSongInfo("s1", engine::Json{{"a", 1}}); }, 0, "{\"a\":1}"},
        {"singer_name_s1", [] { GameStatic::setSingerName("s1", "Mai"); }, 0, "Mai"},
        {"song_name_s1", [] { GameStatic::setSongName("s1", "Mưa"); }, 0, "Mưa"},
        {"last_song_id", [] { GameStatic::setLastSongID("s9"); }, 0, "s9"},
        {"player_coin", [] { GameStatic::setPlayerCoin(50); }, 50, nullptr},
        {"init_player_coin_status", [] { GameStatic::setInitPlayerCoinStatus(1); }, 1, nullptr},
        {"num_diamond", [] { GameStatic::addDiamond(3); }, 3, nullptr},
        {"unlock_ball_7", [] { GameStatic::unLockBall(7); }, 1, nullptr},
        {"ball_id", [] { GameStatic::saveBallSelected(2); }, 2, nullptr},
        {"click_ads_4", [] { GameStatic::setClickAdsID(4, 1); }, 1, nullptr},
        {"music", [] { GameStatic::saveMusicSetting(0); }, 0, nullptr},
        {"sound", [] { GameStatic::saveSoundSetting(0); }, 0, nullptr},
        {"tutorial", [] { GameStatic::setTutorial(1); }, 1, nullptr},
        {"game_data", [] { GameStatic::saveGameData("saved"); }, 0, "saved"},
        {"game_config", [] { GameStatic::setGameConfig("cfg"); }, 0, "cfg"},
        {"game_config", [] { GameStatic::SetGameConfig("cfg2"); }, 0, "cfg2"},
        {"is_banned", [] { GameStatic::setBannedStatus(1); }, 1, nullptr},
        {"remove_ads", [] { GameStatic::setRemoveAdsFlag(1); }, 1, nullptr},
        {"one_signal_player_id", [] { GameStatic::setOneSignalPlayerID("p-1"); }, 0, "p-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.set();
        // Nothing may be pending straight after the call, so each setter in the table has to save
        // by itself. addSongExtra leaves a change pending and therefore has its own test.
        EXPECT_FALSE(Prefs::HasUnsavedChanges());
        // The fallbacks "<absent>" and -99 match no expected value, so a setter that writes to
        // another key cannot pass by accident. This matters for music and sound, where the
        // expected 0 could otherwise be mistaken for a missing key.
        if (c.storedText)
            EXPECT_EQ(Prefs::GetString(c.key, "<absent>"), c.storedText);
        else
            EXPECT_EQ(Prefs::GetInt(c.key, -99), c.storedInt);
    }
}

// Each getter is read twice, on an empty store and after a raw write to its key. Results are
// turned into text so that flags, numbers, list sizes and strings can share one table; a true flag
// becomes "1".
TEST_F(GameStaticTest, GettersReadTheirKeysWithTheirDefaults) {
    struct Case {
        const char* key;
        std::function<std::string()> get;
        const char* whenAbsent;
        int storedInt;
        const char* storedText;
        const char* whenStored;
    } cases[] = {
        {"unlock_song_s1", [] { return std::to_string(GameStatic::isSongUnlock("s1")); }, "0", 2, nullptr, "1"},
        {"ads_song_s1", [] { return std::to_string(GameStatic::getNumberAdsOfSong("s1")); }, "0", 3, nullptr, "3"},
        {"high_score_k", [] { return std::to_string(GameStatic::getHighScore("k")); }, "0", 12, nullptr, "12"},
        {"song_data_version", [] { return std::to_string(GameStatic::GetSongDataVersion()); }, "5", 9, nullptr, "9"},
        {"list_song_version", [] { return std::to_string(GameStatic::getListSongVersion()); }, "5", 8, nullptr, "8"},
        {"number_song_client", [] { return std::to_string(GameStatic::getNumberSongClient()); }, "40", 3, nullptr,
         "3"},
        {"music", [] { return std::to_string(GameStatic::isMusicEnale()); }, "1", 0, nullptr, "0"},
        {"sound", [] { return std::to_string(GameStatic::isSoundEnale()); }, "1", 0, nullptr, "0"},
        {"tutorial", [] { return std::to_string(GameStatic::isTutorial()); }, "0", 1, nullptr, "1"},
        {"remove_ads", [] { return std::to_string(GameStatic::isRemoveAds()); }, "0", 2, nullptr, "1"},
        {"click_ads_3", [] { return std::to_string(GameStatic::isClickAdsID(3)); }, "0", -1, nullptr, "1"},
        {"game_data", [] { return std::to_string(GameStatic::canContinue()); }, "0", 0, "x", "1"},
        {"last_song_id", [] { return GameStatic::getLastSongID(); }, "", 0, "s4", "s4"},
        {"one_signal_player_id", [] { return GameStatic::getOneSignalPlayerID(); }, "", 0, "id", "id"},
        {"list_new_song_id", [] { return std::to_string(GameStatic::getListNewSongs().size()); }, "0", 0, "a,b",
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Wiped for each row, since whenAbsent is only meaningful while the key does not exist.
        Prefs::DeleteAll();
        EXPECT_EQ(c.get(), c.whenAbsent);
        if (c.storedText)
            Prefs::SetString(c.key, c.storedText);
        else
            Prefs::SetInt(c.key, c.storedInt);
        // Flags read as 1 for other non-zero values too: unlock_song_s1 holding 2 and click_ads_3
        // holding -1 both give "1". Counters come back unchanged, so 3 gives "3". For the list of
        // new songs, "a,b" counts 2, while an absent key counts 0 and not one empty id.
        EXPECT_EQ(c.get(), c.whenStored);
    }
}

// Pins the exact spelling. The marker follows the id in the first key and comes before it in the
// other two, so the same id gives three different strings.
TEST_F(GameStaticTest, ModeKeysNeverCollide) {
    EXPECT_EQ(GameStatic::MakeKeyForTwoDravikMode("s1"), "s1-2dravik");
    EXPECT_EQ(GameStatic::MakeKeyForLumboMode("s1"), "-2draviks1");
    EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("s1"), "shotting-s1");
}

// The price depends on how many songs are already unlocked. With 0 unlocked it is one ad or one
// star, the rows for 1 and 99998 cost three of either, and 99999 lies beyond the tables, so the
// two GameConstants values are returned.
TEST_F(GameStaticTest, UnlockCostsComeFromTheTables) {
    struct Case {
        int unlocked;
        int ads;
        int stars;
    } cases[] = {{0, 1, 1}, {1, 3, 3}, {99998, 3, 3}, {99999, 7, 5}};
    // 7 and 5 differ from the tables' 3, so the last row can pass only if the fallback is really
    // used.
    GameConstants::NUMBER_ADS_TO_UNLOCK_SONG = 7;  // past every row
    GameConstants::NUMBER_STARS_TO_UNLOCK_SONG = 5;
    for (const Case& c : cases) {
        EXPECT_EQ(GameStatic::getNumberAdsNeedToUnLock(c.unlocked), c.ads) << c.unlocked;
        EXPECT_EQ(GameStatic::getNumberStarNeedToUnLock(c.unlocked), c.stars) << c.unlocked;
    }
}

// The list is stored oldest first. Adding c to "a,b" drops a from the front and gives "b,c", so a
// reader that wants the latest song must take the last entry.
TEST_F(GameStaticTest, LastSongsUnlockedKeepsTheNewestTwo) {
    EXPECT_TRUE(GameStatic::getListLastSongsUnlock().empty());
    const char* after[] = {"a", "a,b", "b,c"};
    const char* ids[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        GameStatic::setLastSongsUnlock(ids[i]);
        EXPECT_EQ(Prefs::GetString("last_songs_unlock"), after[i]);
    }
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (IdList{"b", "c"}));
}

// The savers return true only for an improvement: after 10, another 10 is no record and neither is
// 3. Callers can use the result to tell a new best from a repeat.
TEST_F(GameStaticTest, HighScoresKeepTheBest) {
    GameStatic::saveHighScore("x", 10);
    EXPECT_FALSE(GameStatic::saveHighScore("x", 10));
    EXPECT_FALSE(GameStatic::saveHighScore("x", 3));
    EXPECT_EQ(GameStatic::getHighScore("x"), 10);
    // Lowers the stored score behind the saver's back. That 10 then counts as a record again shows
    // that the comparison is made with the store and not with a remembered value.
    Prefs::SetInt("high_score_x", 9);
    EXPECT_TRUE(GameStatic::saveHighScore("x", 10));
    EXPECT_EQ(GameStatic::getHighScore("x"), 10);

    // Stars have a ceiling of three. Saving 5 reads back as 3, and a later 4 is then refused
    // because it brings nothing better.
    EXPECT_TRUE(GameStatic::saveHighScoreStar("s", 5));
    EXPECT_EQ(GameStatic::getHighScoreStar("s"), 3);
    EXPECT_FALSE(GameStatic::saveHighScoreStar("s", 4));

    EXPECT_TRUE(GameStatic::saveHighNumber(2));
    EXPECT_FALSE(GameStatic::saveHighNumber(1));
    EXPECT_EQ(GameStatic::getHighNumber(), 2);
}

// addDiamond returns the new total and not the amount added: 2 from an empty store, then 2 + 5 =
// 7.
TEST_F(GameStaticTest, CountersAddUp) {
    GameStatic::addPlayerCoin(30);
    GameStatic::addPlayerCoin(12);
    EXPECT_EQ(GameStatic::getPlayerCoin(), 42);
    EXPECT_EQ(GameStatic::addDiamond(2), 2);
    EXPECT_EQ(GameStatic::addDiamond(5), 7);
    GameStatic::countTotalNumberSongUnlock();
    GameStatic::countTotalNumberSongUnlock();
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
    // Version 0 counts as set up even with nothing stored. Once 16 is recorded, 16 is done but 17
    // is not, which is how raising the version makes the unlock pass due again.
    EXPECT_TRUE(GameStatic::isSetupStatusListSong(0));
    GameStatic::setupStatusListSong(16);
    EXPECT_TRUE(GameStatic::isSetupStatusListSong(16));
    EXPECT_FALSE(GameStatic::isSetupStatusListSong(17));
}

TEST_F(GameStaticTest, ExtraSongsAndTheRecentFlag) {
    GameStatic::addSongExtra("a");
    EXPECT_TRUE(Prefs::HasUnsavedChanges());  // the flag waits for the next save
    GameStatic::addSongExtra("b");
    // The first id is stored without a leading comma, so splitting the text gives back exactly the
    // two ids.
    EXPECT_EQ(Prefs::GetString("list_song_extra_id"), "a,b");
    EXPECT_EQ(GameStatic::getListSongsExtra(), (IdList{"a", "b"}));
    EXPECT_EQ(Prefs::GetInt("recent_add_new_songs"), 1);
}

// "[1]" and "7" are valid JSON but not objects, while the empty and the cut-off text do not parse.
// The four of them must give no value, so a caller that gets one can look up fields by name.
TEST_F(GameStaticTest, SongInfoIsAJsonObjectOrNone) {
    struct Case {
        const char* stored;
        bool object;
    } cases[] = {{"", false}, {"[1]", false}, {"{broken", false}, {"7", false}, {"{\"name\":\"x\"}", true}};
    for (const Case& c : cases) {
        Prefs::SetString("song_info_s", c.stored);
        auto info = GameStatic::getSongInfo("s");
        EXPECT_EQ(info.has_value(), c.object) << c.stored;
    }
    // Relies on the loop's last row, whose text is still in the store.
    EXPECT_EQ((*GameStatic::getSongInfo("s"))["name"], "x");
}

// The whole stored text is compared, which fixes the field names, their order and the order of the
// records. player_coin is the number handed in by the caller, and the fifth argument does not
// reach the record.
TEST_F(GameStaticTest, PurchaseLogAppendsRecordsOfTheGivenShape) {
    EXPECT_TRUE(GameStatic::getLogBuyCoinData().is_array());
    EXPECT_TRUE(GameStatic::getLogBuyCoinData().empty());
    GameStatic::logBuyCoin("pack-1", 100, 150, "t-9", "ignored");
    GameStatic::logBuyCoin("pack-2", 5, 155, "t-10");
    EXPECT_EQ(Prefs::GetString("log_buy_coin_data"),
              "[{\"pack_id\":\"pack-1\",\"coin_add\":100,\"player_coin\":150,\"transaction_id\":\"t-9\"},"
              "{\"pack_id\":\"pack-2\",\"coin_add\":5,\"player_coin\":155,\"transaction_id\":\"t-10\"}]");
    // Clearing removes the key itself and saves at once; afterwards the getter is back to the
    // empty array checked at the top.
    GameStatic::clearLogBuyCoinData();
    EXPECT_FALSE(Prefs::HasKey("log_buy_coin_data"));
    EXPECT_FALSE(Prefs::HasUnsavedChanges());

    // A broken log starts again rather than losing the purchase.
    Prefs::SetString("log_buy_coin_data", "{oops");
    GameStatic::logBuyCoin("pack-3", 1, 1, "t-11");
    EXPECT_EQ(GameStatic::getLogBuyCoinData().size(), 1u);
}

// Runs the list queries on five songs s0 to s4, each paired with a number that
// getListSongIDToUnlock can filter by. Both set-up calls are needed: the session supplies the list
// that is queried.
TEST_F(GameStaticTest, SessionListQueries) {
    LevelController* session = MakeSession(Catalogue({{"s0", 0}, {"s1", 0}, {"s2", 1}, {"s3", 1}, {"s4", 2}}));
    MakePrefsLayer(session->songData);
    EXPECT_EQ(GameStatic::getFirstSongLock(), 0);  // song 0 locked

    // firstLock is the index just before the first locked song, not that song's own. With 0, 1 and
    // 2 unlocked the first locked index is 3 and the result is 2. It does not go below 0, and 0
    // also comes back when nothing is locked, so the value alone does not tell these cases apart.
    struct Lock {
        std::vector<int> unlocked;
        int firstLock;
    } locks[] = {{{0}, 0}, {{0, 1, 2}, 2}, {{0, 1, 2, 3, 4}, 0}, {{1, 2}, 0}};
    for (const Lock& l : locks) {
        Prefs::DeleteAll();
        for (int i : l.unlocked) GameStatic::setSongStatus("s" + std::to_string(i), 1);
        EXPECT_EQ(GameStatic::getFirstSongLock(), l.firstLock);
    }

    Prefs::DeleteAll();
    GameStatic::setSongStatus("s1", 1);
    EXPECT_EQ(Ids(GameStatic::getListSongLocked()), (IdList{"s0", "s2", "s3", "s4"}));
    EXPECT_EQ(Ids(GameStatic::getListSongUnLocked()), (IdList{"s1"}));
    // Leaves out unlocked songs and the one named in the call: s1 is unlocked and s2 is named, so
    // s0, s3 and s4 remain. The 0 drops nothing further, although s0 carries that number.
    EXPECT_EQ(GameStatic::getListSongIDToUnlock("s2", 0), (IdList{"s0", "s3", "s4"}));
    // Here the second argument does filter: s4 carries 2 and is dropped, while s0 with 0 and s3
    // with 1 stay.
    EXPECT_EQ(GameStatic::getListSongIDToUnlock("s2", 2), (IdList{"s0", "s3"}));
    EXPECT_EQ(GameStatic::getListSongIDToUnlock("", -1).size(), 4u);

    // Neighbours follow catalogue order and ignore locks: s1 is unlocked and s4 is locked, yet
    // both are returned. There is no wrap-around, so the two ends give null, as does an unknown
    // id, and callers must check for it.
    EXPECT_EQ(IdOf(GameStatic::getPreviousSong("s2")), "s1");
    EXPECT_EQ(GameStatic::getPreviousSong("s0"), nullptr);
    EXPECT_EQ(IdOf(GameStatic::getNextSong("s3")), "s4");
    EXPECT_EQ(GameStatic::getNextSong("s4"), nullptr);
    EXPECT_EQ(GameStatic::getNextSong("zz"), nullptr);
    EXPECT_EQ(IdOf(GameStatic::getSongByID("s3")), "s3");
    EXPECT_EQ(GameStatic::getSongByID("zz"), nullptr);
}

namespace {
// Stands in for the song list on screen and counts redraws, so a test can tell one reload from
// several.
class CountingList : public ListSongController {
public:
    void reload() override { ++reloads; }
    int reloads = 0;
};
}  // namespace

// UnlockSong does four things together: sets the song's status, adds it to the newest list, raises
// the total and reloads the list. The unlock pass tested further down opens songs without touching
// the total or the newest list.
TEST_F(GameStaticTest, UnlockingASongCountsItAndRedrawsTheList) {
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"b", 0}, {"c", 0}}));
    MakePrefsLayer(session->songData);
    auto* list = engine::Object::Create("List")->AddComponent<CountingList>();
    // The list attaches itself to the preferences object when it is added. The test stops here if
    // that failed, because the reload counts below would then say nothing.
    ASSERT_EQ(GameStatic::ins->listSongController.get(), list);

    GameStatic::UnlockSong("b");
    EXPECT_TRUE(GameStatic::isSongUnlock("b"));
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (IdList{"b"}));
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 1);
    EXPECT_EQ(list->reloads, 1);

    // With b open, two random picks must open a and c in one order or the other, so the result
    // does not depend on the seed.
    GameStatic::unlockRandomSong();
    GameStatic::unlockRandomSong();
    EXPECT_TRUE(GameStatic::getListSongLocked().empty());
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 3);
    GameStatic::unlockRandomSong();  // nothing left: nothing happens
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 3);
    // One reload per unlocked song, b, a and c; the call that found nothing locked added none.
    EXPECT_EQ(list->reloads, 3);
}

// Thirty seeds, each on an empty store, must between them pick both songs. A range that stopped
// one short would never reach b, and the set would hold only a. The pick is read back from the
// newest list, which holds a single id after one unlock.
TEST_F(GameStaticTest, RandomUnlockCanPickEveryLockedSong) {
    MakeSession(Catalogue({{"a", 0}, {"b", 0}}));
    std::set<std::string> picked;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        Prefs::DeleteAll();
        RandomUtil::Seed(seed);
        GameStatic::unlockRandomSong();
        picked.insert(GameStatic::getListLastSongsUnlock().front());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b"}));
}

TEST_F(GameStaticTest, UnlockPassOpensSongsByTheRules) {
    // A song as it stands before the pass, plus the result expected after it. Zero stars or ads
    // are not written to the store, so those keys stay absent.
    struct Row {
        std::string id;
        int stars = 0;
        int ads = 0;
        bool stored = false;
        bool unlockedAfter = false;
    };
    // Row order is catalogue order and decides the outcome, as songs opened earlier in the same
    // pass raise the price for later ones. In the second case y opens with one star at price one,
    // then x needs three ads and has one. The third case swaps the two: x opens with one ad and y,
    // with one star, stays locked.
    struct Case {
        const char* what;
        std::vector<Row> rows;
    } cases[] = {
        {"default, stars, the previous song's stars, stored, ads",
         {{"tutorial", 0, 0, false, true},  // unlocked from the start
          {"a", 3, 0, false, true},         // three stars
          {"b", 0, 0, false, true},         // after a three-star song
          {"c", 0, 0, true, true},          // already unlocked
          {"d", 0, 3, false, true},         // enough ads for the price at that point
          {"e", 2, 0, false, false},
          {"f", 0, 2, false, false}}},
        // With nothing unlocked yet the first price is one ad or one star, then three.
        {"prices grow as songs open", {{"y", 1, 0, false, true}, {"x", 0, 1, false, false}}},
        {"the first ad price", {{"x", 0, 1, false, true}, {"y", 1, 0, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        // Removes the session and preferences objects of the previous case, so the new ones start
        // alone.
        engine::World::Clear();
        auto catalogue = std::make_shared<SongData>();
        for (const Row& r : c.rows) {
            auto song = std::make_shared<Song>();
            song->id = r.id;
            song->week = 0;
            catalogue->listSong.push_back(song);
            if (r.stars) Prefs::SetInt("high_score_star_" + r.id, r.stars);
            if (r.ads) Prefs::SetInt("ads_song_" + r.id, r.ads);
            if (r.stored) Prefs::SetInt("unlock_song_" + r.id, 1);
        }
        MakeSession(catalogue);
        // Has to come after the store is filled and the session exists, because creating the
        // preferences object is what runs the pass.
        MakePrefsLayer(catalogue);
        for (const Row& r : c.rows) EXPECT_EQ(GameStatic::isSongUnlock(r.id), r.unlockedAfter) << r.id;
        EXPECT_EQ(Prefs::GetInt("setup_song_data_version"), 16);
        EXPECT_FALSE(Prefs::HasUnsavedChanges());
        // The pass leaves both records alone: songs it opens are not counted in the total and do
        // not show up as newly unlocked.
        EXPECT_FALSE(Prefs::HasKey("total_number_song_unlock"));
        EXPECT_FALSE(Prefs::HasKey("last_songs_unlock"));
    }
}

// Creates the preferences object four times over one store, as successive scenes would, and
// follows the recorded version: absent after a null catalogue, 16 after the first real pass, 17
// after the constant is raised.
TEST_F(GameStaticTest, UnlockPassRunsOncePerVersionAndOnlyWithItsCatalogue) {
    auto catalogue = Catalogue({{"a", 0}, {"b", 0}});
    Prefs::SetInt("high_score_star_a", 3);
    MakeSession(catalogue);
    {
        LogCapture log;
        MakePrefsLayer(nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Song Data is null"));
    }
    // Not used up by a scene without the catalogue.
    EXPECT_FALSE(Prefs::HasKey("setup_song_data_version"));
    EXPECT_FALSE(GameStatic::isSongUnlock("a"));

    MakePrefsLayer(catalogue);
    EXPECT_TRUE(GameStatic::isSongUnlock("a"));
    // b has no stars of its own; it opens because a, the song before it, has three.
    EXPECT_TRUE(GameStatic::isSongUnlock("b"));

    // Done for this version: later changes stay as they are.
    GameStatic::setSongStatus("b", 0);
    MakePrefsLayer(catalogue);
    EXPECT_FALSE(GameStatic::isSongUnlock("b"));
    // The stored 16 is now behind, so the next preferences object runs the pass again. It reopens
    // b by the same rule as before, even though b was locked by hand.
    GameConstants::SONG_STATUS_SETUP_VERSION = 17;
    MakePrefsLayer(catalogue);
    EXPECT_TRUE(GameStatic::isSongUnlock("b"));
    EXPECT_EQ(Prefs::GetInt("setup_song_data_version"), 17);
}

// A catalogue alone is not enough; the pass also needs the session's song list. Without it the
// version stays unwritten, which leaves the pass due for a later preferences object.
TEST_F(GameStaticTest, UnlockPassWaitsForASongList) {
    LogCapture log;
    MakePrefsLayer(Catalogue({{"a", 0}}));  // no session holder yet
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Song list is empty"));
    EXPECT_FALSE(Prefs::HasKey("setup_song_data_version"));
}

TEST_F(GameStaticTest, FavouritesOfTheCatalogue) {
    auto catalogue = Catalogue({{"a", 0}, {"b", 0}, {"c", 0}});
    EXPECT_TRUE(catalogue->GetFavoriteSongs().empty());
    GameStatic::setFavoriteSong("c", 1);
    GameStatic::setFavoriteSong("a", 1);
    GameStatic::setFavoriteSong("b", 0);
    EXPECT_TRUE(GameStatic::isFavoriteSong("a"));
    // The order is the catalogue's and not the order of marking: c was marked first but comes
    // second. Storing 0 for b keeps it out just like having no key.
    EXPECT_EQ(Ids(catalogue->GetFavoriteSongs()), (IdList{"a", "c"}));
}

TEST_F(GameStaticTest, SongFilesAreLookedUpOnlyForPlainIds) {
    using testing_support::WriteFile;
    // An id in this list counts as having data without a file on disk, which is why "built" passes
    // below.
    ListSongController::listSongIds = {"built"};
    WriteFile(data_.File("fetched.json"), "{}");
    WriteFile(data_.File("MusicData/tune_x.mp3"), "mp3");
    struct Case {
        const char* id;
        bool data;
    } cases[] = {{"built", true}, {"fetched", true}, {"missing", false}, {"../fetched", false}, {"a/b", false}};
    // "fetched" is found through its JSON file in the data folder. Ids that contain a path are
    // answered with false.
    for (const Case& c : cases) EXPECT_EQ(GameStatic::hasSongData(c.id), c.data) << c.id;

    Song song;
    song.id = "tune";
    song.fileId = "tune_x";
    song.hasVocal = false;  // one track named after the song
    // The file name comes from fileId and not from id: tune_x.mp3 is on disk, and there is no
    // tune.mp3.
    EXPECT_TRUE(GameStatic::HasSongAudioFile(song));
    song.hasVocal = true;  // two tracks: the instrumental must be there
    EXPECT_FALSE(GameStatic::HasSongAudioFile(song));
    // With vocals the name looked for gains "_Inst", so tune_x.mp3 alone did not count a line
    // earlier.
    WriteFile(data_.File("MusicData/tune_x_Inst.mp3"), "mp3");
    EXPECT_TRUE(GameStatic::HasSongAudioFile(song));
    song.fileId = "";
    EXPECT_FALSE(GameStatic::HasSongAudioFile(song));
    song.fileId = "../../tune_x";
    EXPECT_FALSE(GameStatic::HasSongAudioFile(song));
}

// The getters return an optional, so a list that was never saved is told apart from one with
// entries. Each list has its own file in the data folder.
TEST_F(GameStaticTest, ServerSongListsGoThroughTheGameDataFile) {
    EXPECT_FALSE(GameStatic::GetListAllSongsFromServer().has_value());  // never saved: none
    GameStatic::SetListAllSongsFromServer({"a", "b"});
    GameStatic::SetListNewSongsFromServer({"n"});
    EXPECT_TRUE(std::filesystem::exists(data_.File("list_all_songs_from_server.dat")));
    EXPECT_TRUE(std::filesystem::exists(data_.File("list_new_songs_from_server.dat")));
    EXPECT_EQ(*GameStatic::GetListAllSongsFromServer(), (IdList{"a", "b"}));
    EXPECT_EQ(*GameStatic::GetListNewSongsFromServer(), (IdList{"n"}));
    // A damaged file reads as none, and the other list is untouched.
    testing_support::WriteFile(data_.File("list_all_songs_from_server.dat"), "damaged");
    EXPECT_FALSE(GameStatic::GetListAllSongsFromServer().has_value());
    EXPECT_EQ(*GameStatic::GetListNewSongsFromServer(), (IdList{"n"}));
}

TEST_F(GameStaticTest, StoreLinkAndSignIn) {
    GameStatic::openStore();
    auto* native = dynamic_cast<engine::DesktopNativeServices*>(&engine::NativeServices::Get());
    // Stops here if the service is another type, because the next line dereferences the pointer.
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->lastOpenedUrl(), GameConstants::STORE_URL);

    LogCapture log;
    GameStatic::ConnectToGooglePlayService();
    // The sign-in answer is checked only after two frames have run. In this set-up it is a
    // refusal, which must be logged and leave the flag false.
    Step(2);
    EXPECT_TRUE(log.Contains("Connected to google play service :: False"));
    EXPECT_FALSE(GameStatic::IsConnectedGooglePlayService);
}

// Runs PlaySong on one song and counts its two callbacks, so a test can tell success, failure and
// still waiting apart. The preferences object gets no catalogue, as the song is passed in
// directly.
class SongReadyTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        prefs = MakePrefsLayer(nullptr);
        song = std::make_shared<Song>("tune", "", "Tune", "", false, false, true, true);
    }
    void Play() {
        prefs->PlaySong(song, [this] { ++played; }, [this] { ++failed; });
    }
    GameStatic* prefs = nullptr;
    std::shared_ptr<Song> song;
    int played = 0;
    int failed = 0;
};

TEST_F(SongReadyTest, AReadySongPlaysAfterTheOverlay) {
    testing_support::WriteFile(data_.File("tune.json"), "{}");
    testing_support::WriteFile(data_.File("MusicData/tune_Inst.mp3"), "mp3");  // a two-track song: its instrumental
    LogCapture log;
    Play();
    EXPECT_TRUE(log.Contains("isSongDataReady :: True -- isSongAudioReady :: True"));
    EXPECT_TRUE(AlphaLoading::Instance()->isShown());
    // Even with both files in place the callback comes some frames later, not inside Play, and the
    // overlay must be down by the time it has been called.
    EXPECT_TRUE(StepUntil([&] { return played > 0; }, 40));
    EXPECT_FALSE(AlphaLoading::Instance()->isShown());
    EXPECT_EQ(failed, 0);
}

// No file is written here, yet the song plays: with these two fields set, neither the data nor the
// audio has to be on disk.
TEST_F(SongReadyTest, OnlineSongsAndSongsWithoutDataSkipThoseChecks) {
    song->IsOnline = true;
    song->hasSongData = false;
    Play();
    EXPECT_TRUE(StepUntil([&] { return played > 0; }, 40));
}

TEST_F(SongReadyTest, DataThatArrivesLateStillCounts) {
    testing_support::WriteFile(data_.File("MusicData/tune_Inst.mp3"), "mp3");  // a two-track song: its instrumental
    LogCapture log;
    Play();
    EXPECT_TRUE(log.Contains("isSongDataReady :: False -- isSongAudioReady :: True"));
    // Ninety frames, a second and a half at 60 a second, pass with only the audio present and
    // nothing plays. The data file written afterwards is then noticed within 40 frames, so
    // readiness is checked repeatedly and not just at the start.
    Step(90);
    EXPECT_EQ(played, 0);
    testing_support::WriteFile(data_.File("tune.json"), "{}");
    EXPECT_TRUE(StepUntil([&] { return played > 0; }, 40));
}

TEST_F(SongReadyTest, ASongThatNeverGetsReadyGivesUpWithAMessage) {
    LogCapture log;
    Play();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "www :: error :: "));
    // Turns the time limit into frames at 60 a second and stops ten short, where the song must
    // still be waiting. The next 40 frames cross the limit, so giving up much too early or too
    // late both fail.
    Step(static_cast<int>(GameStatic::kSongReadyTimeoutSeconds * 60) - 10);
    EXPECT_TRUE(AlphaLoading::Instance()->isShown());
    EXPECT_TRUE(StepUntil([&] { return failed > 0; }, 40));
    EXPECT_FALSE(AlphaLoading::Instance()->isShown());
    EXPECT_EQ(played, 0);
    EXPECT_FALSE(ToastManager::Instance()->lastToast().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Song is not ready to play: tune"));
}
