// Boost items bought with a rewarded ad before play, and the panel that
// counts down and plays a rewarded interstitial by itself.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/analytics_sink.h"
#include "engine/services/house_ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/time_count_down.h"
#include "progress/boost/boost_item.h"
#include "progress/boost/reward_full_auto_show.h"
#include "tests/foundation/session_fixture.h"
#include "tests/support_game/ads_helper.h"
#include "tests/support_game/recording_analytics.h"

namespace {

using testing_support::RecordingAnalytics;

// Runs boost items and the auto-run panel against a simulated ad network and checks the session's
// flags, the in-use mark, the panel's callbacks and the analytics events. Each test installs a
// network with UseAds, where it needs one, before anything is clicked or shown. It then builds its
// objects inactive, activates them and steps frames until the ad has played, failed or been
// closed. The session made in SetUp is shared by the items of a test, so a boost left on by one
// item is seen by the next unless ResetBoostEffect runs in between.
class BoostItemsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        auto catalogue = Catalogue({{"porch", 1, "Otto"}});
        session = MakeSession(catalogue);
        session->listSong = catalogue->listSong;
        engine::AnalyticsSink::Set(std::make_unique<RecordingAnalytics>(&designs));
    }
    void TearDown() override {
        // The sink was given a pointer to designs, which dies with this fixture, so it is removed
        // before the next test can log through it.
        engine::AnalyticsSink::Set(nullptr);
        SessionTest::TearDown();
    }
    // Installs a new network and, when fill is above 0, loads one ad and steps frames until it is
    // ready. With a fill of 0 no ad would come, so waiting for one would only time out.
    engine::HouseAdNetwork& UseAds(float fill, engine::AdFormat preload) {
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.adSeconds = 1;
        s.fillRate = fill;
        s.closesItself = true;
        auto owned = std::make_unique<engine::HouseAdNetwork>(s);
        // The reference is taken before the move, which leaves owned empty; the network itself
        // stays at the same address under its new owner.
        engine::HouseAdNetwork& net = *owned;
        engine::AdNetwork::Set(std::move(owned));
        if (fill > 0) {
            net.Load(preload);
            // ASSERT_TRUE would not compile here, because it returns without a value and this
            // function returns a reference.
            EXPECT_TRUE(StepUntil([&] { return net.IsReady(preload); }, 30));
        }
        return net;
    }
    // A boost button with its mark and label, shown.
    BoostItem* MakeItem(BoostType type) {
        engine::Object* o = engine::Object::Create("Boost");
        // The object stays inactive until its type, mark and label are set, so activation finds
        // them all in place. The tests read the label and mark right after this method, with no
        // frame in between.
        o->SetActive(false);
        o->AddComponent<engine::Button>();
        auto* item = o->AddComponent<BoostItem>();
        item->boostType = type;
        item->gInUse = engine::Object::Create("InUse", o);
        item->gInUse->SetActive(false);
        item->txtInfo = engine::Object::Create("Info", o)->AddComponent<engine::Text>();
        // A marker text: a boost with a factor replaces it, and GhostTap, which has none, must
        // leave it alone.
        item->txtInfo->text = "ghost";
        o->SetActive(true);
        return item;
    }
    LevelController* session = nullptr;
    std::vector<std::string> designs;
};

}  // namespace

TEST_F(BoostItemsTest, EachBoostShowsItsFactorAndWhetherItIsAlreadyOn) {
    struct Case {
        BoostType type;
        bool* flag;
        const char* info;
    };
    const Case cases[] = {
        {BoostType::Health, &session->isBoostHealth, "x2"},
        {BoostType::SpeedDown, &session->isBoostSpeedDown, "x0.8"},
        {BoostType::SpeedUp, &session->isBoostSpeedUp, "x2"},
        {BoostType::GhostTap, &session->isGhostTapping, "ghost"},  // no factor: the label stays
    };
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            session->ResetBoostEffect();
            *c.flag = on;
            // The item must be made after the flag is set, since the mark is expected to match the
            // flag as soon as the item is activated.
            BoostItem* item = MakeItem(c.type);
            EXPECT_EQ(item->txtInfo->text, c.info);
            EXPECT_EQ(item->gInUse->activeSelf(), on) << c.info;
        }
    }
}

TEST_F(BoostItemsTest, AWatchedAdSwitchesTheBoostOnEachTimeAndAMissingOneLeavesItOff) {
    UseAds(1, engine::AdFormat::Rewarded);
    BoostItem* item = MakeItem(BoostType::SpeedDown);
    item->object()->GetComponent<engine::Button>()->Press();
    // The boost is granted only once the ad has run, so the flag is polled over many frames
    // instead of being read after the press.
    ASSERT_TRUE(StepUntil([&] { return session->isBoostSpeedDown; }, 400));
    EXPECT_TRUE(item->gInUse->activeSelf());
    // A second activation with the boost already on keeps the flag and logs again, which is why
    // two equal events are expected below.
    item->Activate();
    EXPECT_TRUE(session->isBoostSpeedDown);
    EXPECT_EQ(testing_support::WithoutAdEvents(designs),
              (std::vector<std::string>{"BoostItem:SpeedDown:porch", "BoostItem:SpeedDown:porch"}));

    UseAds(0, engine::AdFormat::Rewarded);
    BoostItem* health = MakeItem(BoostType::Health);
    // The mark is forced on while the boost is off, so finding it off later proves that the failed
    // ad refreshed it.
    health->gInUse->SetActive(true);
    health->OnClick();
    Step(30);
    EXPECT_FALSE(session->isBoostHealth);
    EXPECT_FALSE(health->gInUse->activeSelf());
}

TEST_F(BoostItemsTest, AnAdThatFailsOrIsSkippedLeavesTheMarkSayingWhetherTheBoostIsOn) {
    struct Case {
        const char* what;
        bool alreadyOn;
        float fill;
        bool skip;
    };
    const Case cases[] = {
        {"no ad, boost bought before", true, 0, false},
        {"no ad, boost off", false, 0, false},
        {"ad skipped, boost bought before", true, 1, true},
        {"ad skipped, boost off", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->ResetBoostEffect();
        session->isBoostSpeedUp = c.alreadyOn;
        engine::HouseAdNetwork& net = UseAds(c.fill, engine::AdFormat::Rewarded);
        BoostItem* item = MakeItem(BoostType::SpeedUp);
        ASSERT_EQ(item->gInUse->activeSelf(), c.alreadyOn);
        item->OnClick();
        if (c.skip) {
            // Close has to wait until the ad is on screen, and comes before its one second is
            // over, so the ad ends without a reward.
            ASSERT_TRUE(StepUntil([&] { return net.isShowing(); }, 60));
            net.Close();
        }
        Step(30);
        EXPECT_EQ(session->isBoostSpeedUp, c.alreadyOn);
        EXPECT_EQ(item->gInUse->activeSelf(), c.alreadyOn);
    }
}

TEST_F(BoostItemsTest, TheAutoRunPanelPlaysItsAdAfterTheCountdownOrSkipsWithoutOne) {
    struct Case {
        const char* what;
        float fill;
        bool pressSkip;
        const char* outcome;
    };
    const Case cases[] = {
        {"an ad held, left alone", 1, false, "autoRun"},
        {"no ad held", 0, false, "skip"},
        {"skipped by the player", 1, true, "skip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseAds(c.fill, engine::AdFormat::RewardedInterstitial);
        engine::Object* o = engine::Object::Create("AutoRun");
        o->SetActive(false);
        auto* panel = o->AddComponent<RewardFullAutoShow>();
        auto* count = engine::Object::Create("Count", o)->AddComponent<TimeCountDown>();
        count->text = count->object()->AddComponent<engine::Text>();
        panel->txtCountDown = count;
        // Both callbacks write to one list, so comparing it with a single outcome also fails if
        // both fire or one fires twice.
        std::vector<std::string> seen;
        panel->onAutoRun = [&] { seen.push_back("autoRun"); };
        panel->onSkip = [&] { seen.push_back("skip"); };
        o->SetActive(true);
        if (c.pressSkip) panel->Skip();
        // The result is not checked here: on a timeout the list stays empty and the comparison
        // below fails.
        StepUntil([&] { return !seen.empty(); }, 600);
        // These further frames give a late second callback time to show up, such as an autoRun
        // after the player's skip.
        Step(120);
        EXPECT_EQ(seen, std::vector<std::string>{c.outcome});
        EXPECT_FALSE(o->activeSelf());
        EXPECT_FALSE(count->isRunning);
    }
}
