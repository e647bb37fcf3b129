/*
 * Checks the storages handed out by StorageRegistry against the preference store beneath them.
 * Tests either write through an interface and look at the raw key, or plant a raw value and read
 * it through the interface, so both the key names and the text format are pinned. The fixture adds
 * an analytics sink that collects event ids, to show what collecting an achievement reports.
 * Writes stay unsaved until the engine saves, which the restart test depends on. SavingHandler,
 * tested last, uses the same store but is not reached through the registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/services/analytics_sink.h"
#include "foundation/saving_handler.h"
#include "foundation/session/achievement_storage.h"
#include "foundation/session/challenge_storage.h"
#include "foundation/session/storage_registry.h"
#include "tests/support/engine_fixture.h"

using engine::Prefs;
using Ids = std::vector<std::string>;

namespace {

// Design events that reached analytics.
struct DesignRecorder : engine::AnalyticsSink {
    // Borrowed from the fixture and used without a null check, so it has to be set before the sink
    // is installed.
    std::vector<std::string>* ids = nullptr;
    // The id is copied into a string, because a view need not stay valid after the call.
    void Design(std::string_view id, std::optional<double>) override { ids->emplace_back(id); }
    void Progression(engine::ProgressionStatus, std::string_view, std::string_view, std::string_view,
                     std::optional<double>) override {}
    void Ad(engine::AdAction, engine::AdFormat, std::string_view) override {}
};

class StorageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto sink = std::make_unique<DesignRecorder>();
        sink->ids = &designEvents;
        engine::AnalyticsSink::Set(std::move(sink));
    }
    void TearDown() override {
        // The sink is taken out before the engine goes down, so no event sent during shutdown is
        // written through its borrowed pointer.
        engine::AnalyticsSink::Set(nullptr);
        EngineTest::TearDown();
    }

    // Asked of the registry at each use and not kept in the fixture, so a test that restarts the
    // engine holds no reference from the earlier run.
    IAchievementStorage& achievements() { return StorageRegistry::Instance().AchievementStorage(); }
    IChallengeStorage& challenges() { return StorageRegistry::Instance().ChallengeStorage(); }

    std::vector<std::string> designEvents;
};

}  // namespace

TEST_F(StorageTest, NoMissSongListsPerWeek) {
    // Steps on one week's list: what each returns and the text stored after it.
    struct Op {
        std::function<Ids(IAchievementStorage&)> run;
        Ids returned;
        // Null means the key must not exist at all, which differs from "", a key that is there and
        // holds an empty list.
        const char* stored;
    };
    const auto save = [](const char* id) {
        return [id](IAchievementStorage& s) { return s.SaveNoMissedStoryModeSong(2, id); };
    };
    const auto remove = [](const char* id) {
        // Removing is followed by a read, so that both kinds of step yield a list and can be
        // compared in the same way.
        return [id](IAchievementStorage& s) {
            s.RemoveMissedStoryModeSong(2, id);
            return s.GetNoMissedSongsInWeek(2);
        };
    };
    // The steps share one key and depend on their order. Saving a and b stores "a,b", removing a
    // leaves "b", and removing b leaves "" with the key still present. Saving c then stores "c",
    // with no comma left over from the empty text.
    const Op steps[] = {
        {[](IAchievementStorage& s) { return s.GetNoMissedSongsInWeek(2); }, {}, nullptr},
        {save(""), {}, nullptr},  // nothing to add: nothing stored
        {save("a"), {"a"}, "a"},
        {save("a"), {"a"}, "a"},  // no repeats
        {save("b"), {"a", "b"}, "a,b"},
        {remove(""), {"a", "b"}, "a,b"},
        {remove("zz"), {"a", "b"}, "a,b"},  // not there: stored again unchanged
        {remove("a"), {"b"}, "b"},
        {remove("b"), {}, ""},
        {save("c"), {"c"}, "c"},
    };
    const std::string key = "NoMissedSongsInWeekKey_2";
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(steps[i].run(achievements()), steps[i].returned) << "step " << i;
        if (steps[i].stored)
            EXPECT_EQ(Prefs::GetString(key, "<none>"), steps[i].stored) << "step " << i;
        else
            EXPECT_FALSE(Prefs::HasKey(key)) << "step " << i;
    }
    EXPECT_TRUE(achievements().GetNoMissedSongsInWeek(5).empty());  // other weeks untouched
}

TEST_F(StorageTest, NoMissListsReadWhateverTheStoreHolds) {
    struct Case {
        const char* stored;
        Ids read;
        Ids afterSavingX;
    };
    // Empty pieces are dropped on reading, so ",a,,b," gives a and b. Saving an id that is already
    // listed keeps its place: "x,a" stays x, a and does not become a, x.
    const Case cases[] = {
        {"", {}, {"x"}},
        {",a,,b,", {"a", "b"}, {"a", "b", "x"}},
        {"a,a,b", {"a", "a", "b"}, {"a", "b", "x"}},  // repeats from elsewhere fold on the next save
        {"x,a", {"x", "a"}, {"x", "a"}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the list that the previous case saved under the same key.
        Prefs::SetString("NoMissedSongsInWeekKey_7", c.stored);
        EXPECT_EQ(achievements().GetNoMissedSongsInWeek(7), c.read) << c.stored;
        EXPECT_EQ(achievements().SaveNoMissedStoryModeSong(7, "x"), c.afterSavingX) << c.stored;
    }
}

TEST_F(StorageTest, CountersAndCollectedFlags) {
    IAchievementStorage& s = achievements();
    EXPECT_EQ(s.GetCounter("play_10_songs"), 0);
    s.IncreaseCounter("play_10_songs");
    s.IncreaseCounter("play_10_songs");
    EXPECT_EQ(s.GetCounter("play_10_songs"), 2);
    EXPECT_EQ(Prefs::GetInt("AchievementCounterKey_play_10_songs"), 2);

    struct Case {
        int stored;
        bool collected;
    };
    // The flag is a test for exactly 1, not for non-zero: 2 and -1 both read as not collected.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        Prefs::SetInt("AchievementStorage_Collected_clear_week_1", c.stored);
        EXPECT_EQ(s.IsCollected("clear_week_1"), c.collected) << c.stored;
    }

    EXPECT_FALSE(s.IsCollected("full_combo"));
    s.SetCollected("full_combo");
    EXPECT_TRUE(s.IsCollected("full_combo"));
    EXPECT_EQ(Prefs::GetInt("AchievementStorage_Collected_full_combo"), 1);
    // The whole list is compared, so this also shows that counting, reading flags and writing raw
    // values reported nothing.
    EXPECT_EQ(designEvents, std::vector<std::string>{"ICustomGameEvent:OnCollectedAchievement:full_combo"});
}

TEST_F(StorageTest, ChallengeFlagsPerChallengeAndGoal) {
    IChallengeStorage& s = challenges();
    struct Case {
        std::function<void()> act;
        bool getOver, byAds;  // for ("c1", "a1") afterwards
    };
    // The cases run on one store and build on each other. By the third both flags are set;
    // clearing the ads flag in the fourth leaves the other one standing, so the two are kept
    // apart.
    const Case cases[] = {
        {[] {}, false, false},
        {[&] { s.SetGetOverByAds("c1", "a1"); }, false, true},
        {[&] { s.SetGetOver("c1", "a1"); }, true, true},
        {[&] { s.ClearGetOverByAds("c1", "a1"); }, true, false},
        {[&] { s.SetGetOver("c1", "a2"); }, true, false},  // another goal is its own flag
        {[] { Prefs::SetInt("ChallengeStorage_GetOver_c1_a1", 2); }, false, false},  // only a 1 counts
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].act();
        EXPECT_EQ(s.IsGetOver("c1", "a1"), cases[i].getOver) << "case " << i;
        EXPECT_EQ(s.IsGetOverByAds("c1", "a1"), cases[i].byAds) << "case " << i;
    }
    EXPECT_EQ(Prefs::GetInt("ChallengeStorage_GetOver_c1_a2"), 1);
    // The default of -1 tells a stored 0 from a missing key: clearing writes 0 and leaves the key
    // in place.
    EXPECT_EQ(Prefs::GetInt("ChallengeStorage_GetOverByAds_c1_a1", -1), 0);
    EXPECT_FALSE(s.IsGetOver("c2", "a1"));
}

TEST_F(StorageTest, StoresWaitForTheEnginesSaveAndKeepWhatItSaved) {
    achievements().SetCollected("full_combo");
    achievements().SaveNoMissedStoryModeSong(1, "intro");
    challenges().SetGetOver("c1", "a1");
    EXPECT_TRUE(Prefs::HasUnsavedChanges());  // nothing forced a save

    Restart();  // the engine saves on the way out
    EXPECT_TRUE(achievements().IsCollected("full_combo"));
    EXPECT_EQ(achievements().GetNoMissedSongsInWeek(1), Ids{"intro"});
    EXPECT_TRUE(challenges().IsGetOver("c1", "a1"));
}

TEST_F(StorageTest, EachSlotIsMadeOnceAndSharedForTheRun) {
    // Addresses are compared, since equal contents would not show that callers share one object.
    StorageRegistry& r = StorageRegistry::Instance();
    EXPECT_EQ(&r, &StorageRegistry::Instance());
    EXPECT_EQ(&r.AchievementStorage(), &r.AchievementStorage());
    EXPECT_EQ(&r.ChallengeStorage(), &r.ChallengeStorage());
    EXPECT_EQ(&r.GamePrefsStore(), &r.GamePrefsStore());
    EXPECT_EQ(&r.AdsBannerCacheStore(), &r.AdsBannerCacheStore());
    EXPECT_EQ(&r.TextFileWriter(), &r.TextFileWriter());
    // The casts pin which class fills the slot; any unrelated class would give null here.
    EXPECT_NE(dynamic_cast<AchievementStorage*>(&r.AchievementStorage()), nullptr);
    EXPECT_NE(dynamic_cast<ChallengeStorage*>(&r.ChallengeStorage()), nullptr);
}

TEST_F(StorageTest, SavingHandlerReadsItsBestScoreWhenMadeAndWritesItOnSave) {
    // Has to be stored before Instance is first called, because the handler takes the score over
    // when it is made.
    Prefs::SetInt("bestScore", 4200);
    SavingHandler* h = SavingHandler::Instance();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->bestScore, 4200);
    // Changes the field alone; the store is checked only after SaveData has written it.
    h->bestScore = 5100;
    h->SaveData();
    EXPECT_EQ(Prefs::GetInt("bestScore"), 5100);
}
