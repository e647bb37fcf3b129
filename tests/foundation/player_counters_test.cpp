/*
 * Checks counters and the chosen gun, which live in two places: the prefs store, which lasts
 * across runs, and static run values, which last for one process. The Get methods are compared
 * with the store, the Increase methods must also reach the disk at once, and a gun choice may wait
 * for the next save. Restart stands for leaving the game and starting it again.
 */
#include "foundation/player_counters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/prefs.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/prefs_on_disk.h"

using engine::Prefs;

namespace {

using testing_support::OnDisk;

class PlayerCountersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The run values are static and outlive a single test, so without this the gun set by one
        // test would show up in the next.
        PlayerCounters::ResetRunValues();
    }
    // The path of the store file, for reading what is really on disk past the values Prefs holds
    // in memory.
    std::string Store() const { return data_.File("prefs.sqlite"); }
};

}  // namespace

TEST_F(PlayerCountersTest, AFreshInstallCountsNothingAndPlaysTheDefaultGun) {
    EXPECT_EQ(PlayerCounters::GetLaunchCount(), 0);
    EXPECT_EQ(PlayerCounters::GetSongPlayCount(), 0);
    EXPECT_EQ(PlayerCounters::GetPlayerExp(), 0);
    EXPECT_EQ(PlayerCounters::GetCurrentGunId(), "gun-1");
    EXPECT_EQ(PlayerCounters::currentGunId(), "gun-1");
    EXPECT_FALSE(PlayerCounters::replayScreenShown);
    EXPECT_TRUE(PlayerCounters::isFirstHomeEntry);
}

TEST_F(PlayerCountersTest, IncreasesAreOnDiskAtOnceSoACrashKeepsThem) {
    PlayerCounters::IncreaseLaunchCount();
    EXPECT_EQ(PlayerCounters::GetLaunchCount(), 1);
    PlayerCounters::IncreaseSongPlayCount();
    PlayerCounters::IncreaseSongPlayCount();
    EXPECT_EQ(PlayerCounters::GetSongPlayCount(), 2);
    // Each increase saves by itself, so nothing is left pending here although no save was called.
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
    // What a process killed right now would leave behind.
    EXPECT_EQ(OnDisk(Store(), "number_time_play_song"), 2);
    EXPECT_EQ(OnDisk(Store(), "number_time_play_game"), 1);
}

TEST_F(PlayerCountersTest, CountersGrowAcrossRuns) {
    for (int run = 0; run < 3; ++run) {
        PlayerCounters::IncreaseLaunchCount();
        PlayerCounters::IncreaseSongPlayCount();
        Restart();
    }
    EXPECT_EQ(PlayerCounters::GetLaunchCount(), 3);
    EXPECT_EQ(PlayerCounters::GetSongPlayCount(), 3);
    Prefs::SetInt("player_exp", 250);
    EXPECT_EQ(PlayerCounters::GetPlayerExp(), 250);
}

TEST_F(PlayerCountersTest, TheChosenGunIsKeptWithTheStoreNotAtOnce) {
    PlayerCounters::SetCurrentGunId("gun-3");
    EXPECT_EQ(PlayerCounters::GetCurrentGunId(), "gun-3");
    // Unlike the counters, a gun choice is readable at once but stays unsaved; Restart then writes
    // it.
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    EXPECT_EQ(Prefs::GetString("current_gun_id"), "gun-3");
    Restart();
    EXPECT_EQ(PlayerCounters::GetCurrentGunId(), "gun-3");
}

TEST_F(PlayerCountersTest, TheRunsGunIsTheStoredOneWhenFirstAskedFor) {
    // The store is written before the first call of currentGunId, because that call is what takes
    // the stored value over into the run.
    Prefs::SetString("current_gun_id", "gun-2");
    EXPECT_EQ(PlayerCounters::currentGunId(), "gun-2");
    // The method returns a reference, so assigning to the call changes the run's value itself.
    PlayerCounters::currentGunId() = "gun-4";  // the gun selection replaces it for the run
    EXPECT_EQ(PlayerCounters::currentGunId(), "gun-4");
}
