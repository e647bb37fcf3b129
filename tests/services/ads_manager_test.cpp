// The advertisement service as callers see it: an interstitial between
// screens answers shown or not and closes once; a rewarded show ends in
// exactly one of reward, failure or skip.
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/services/house_ad_network.h"
#include "tests/support/engine_fixture.h"
#include "ui/alpha_loading.h"

using engine::HouseAdNetwork;

namespace {

// The callbacks are tallied rather than reduced to flags, so a repeated answer is visible: two
// answers of no give {false, false}, which does not equal the expected {false}.
struct Answers {
    std::vector<bool> shown;
    int closed = 0;
    int rewarded = 0, failed = 0, skipped = 0;
    // The tests wait for this sum to leave zero, so a wait ends on whichever of the three endings
    // comes first, even the wrong one.
    int outcomes() const { return rewarded + failed + skipped; }
};

}  // namespace

class AdsManagerTest : public testing_support::EngineTest {
protected:
    // Puts a new house network in place with short timings. The reference is taken before the move
    // because the unique_ptr is empty afterwards. A test that calls this in a loop must use the
    // newest reference, since each call hands over another network.
    HouseAdNetwork& Use(float fillRate = 1, bool closesItself = true) {
        HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.adSeconds = 1;
        s.fillRate = fillRate;
        s.closesItself = closesItself;
        auto net = std::make_unique<HouseAdNetwork>(s);
        HouseAdNetwork& ref = *net;
        engine::AdNetwork::Set(std::move(net));
        return ref;
    }
    // The ASSERT makes this helper return void, and on failure it leaves only the helper, not the
    // test that called it.
    void Preload(HouseAdNetwork& net, engine::AdFormat format) {
        net.Load(format);
        ASSERT_TRUE(StepUntil([&] { return net.IsReady(format); }, 30));
    }
    void Interstitial() {
        AdsManager::Instance()->ShowAdsAndLoading(
            false, [this](bool s) { answers.shown.push_back(s); }, [this] { ++answers.closed; });
    }
    void Rewarded(bool hideLoading) {
        AdsManager::Instance()->ShowRewardedAd([this] { ++answers.rewarded; }, [this] { ++answers.failed; },
                                               [this] { ++answers.skipped; }, hideLoading);
    }
    Answers answers;
};

TEST_F(AdsManagerTest, WithNoInterstitialReadyTheAnswerIsNoAndTheCloseNeverComes) {
    HouseAdNetwork& net = Use();
    Interstitial();
    EXPECT_EQ(answers.shown, std::vector<bool>{false});
    // Current() is checked for null first, so having no overlay at all also counts as not shown.
    EXPECT_FALSE(AlphaLoading::Current() && AlphaLoading::Current()->isShown());
    // A wait well past the call, so that a close arriving late would still be counted.
    Step(180);
    EXPECT_EQ(answers.closed, 0);
    EXPECT_FALSE(net.isShowing());
    // One was asked for meanwhile, so the next change can show it.
    EXPECT_TRUE(net.IsReady(engine::AdFormat::Interstitial));
}

TEST_F(AdsManagerTest, AShownInterstitialAnswersAtOnceAndClosesOnceUnderTheOverlay) {
    struct Case {
        HouseAdNetwork::Outcome outcome;
        const char* name;
    } cases[] = {{HouseAdNetwork::Outcome::Filled, "filled"}, {HouseAdNetwork::Outcome::FailToShow, "fails to show"}};
    for (const Case& c : cases) {
        answers = {};
        HouseAdNetwork& net = Use();
        net.ScriptNext(c.outcome);
        Preload(net, engine::AdFormat::Interstitial);
        // The banner is put up first so the test can see it hidden during the interstitial and
        // back after the close.
        net.ShowBanner();
        Interstitial();
        EXPECT_EQ(answers.shown, std::vector<bool>{true}) << c.name;
        EXPECT_TRUE(AlphaLoading::Instance()->isShown()) << c.name;
        EXPECT_FALSE(net.bannerVisible()) << c.name;
        // The close must not arrive inside the call itself, even when the ad then fails to show;
        // callers get the answer first and the close later.
        EXPECT_EQ(answers.closed, 0) << c.name;
        ASSERT_TRUE(StepUntil([&] { return answers.closed > 0; }, 120)) << c.name;
        // Stepping on after the first close gives a second one time to show up in the count.
        Step(120);
        EXPECT_EQ(answers.closed, 1) << c.name;
        EXPECT_TRUE(net.bannerVisible()) << c.name;
        EXPECT_FALSE(AlphaLoading::Current() && AlphaLoading::Current()->isShown()) << c.name;
    }
}

// Each row has a single 1 among its three counts. The wait stops at the first ending, and the
// extra steps after it would reveal another one.
TEST_F(AdsManagerTest, ARewardedShowEndsInExactlyOneAction) {
    enum class How { Watched, NoFill, ClosedEarly, FailToShow, OnlyInterstitial };
    struct Case {
        How how;
        int rewarded, failed, skipped;
        const char* name;
    } cases[] = {
        {How::Watched, 1, 0, 0, "watched to the end"},
        {How::NoFill, 0, 1, 0, "nothing to show"},
        {How::ClosedEarly, 0, 0, 1, "closed early"},
        {How::FailToShow, 0, 1, 0, "fails to show"},
        {How::OnlyInterstitial, 1, 0, 0, "an interstitial stands in"},
    };
    for (const Case& c : cases) {
        answers = {};
        // NoFill gets a fill rate of 0. ClosedEarly gets an ad that does not close itself, so its
        // end comes from the Close() call below.
        HouseAdNetwork& net = Use(c.how == How::NoFill ? 0.0f : 1.0f, c.how != How::ClosedEarly);
        // Preloading makes the ad ready first, so the failure comes from showing it and not from
        // loading it. The Watched case preloads nothing and leaves the loading to the show itself.
        if (c.how == How::FailToShow) {
            net.ScriptNext(HouseAdNetwork::Outcome::FailToShow);
            Preload(net, engine::AdFormat::Rewarded);
        }
        if (c.how == How::OnlyInterstitial) Preload(net, engine::AdFormat::Interstitial);
        Rewarded(true);
        if (c.how == How::ClosedEarly) {
            ASSERT_TRUE(StepUntil([&] { return net.isShowing(); }, 60));
            Step(10);
            net.Close();
        }
        ASSERT_TRUE(StepUntil([&] { return answers.outcomes() > 0; }, 300)) << c.name;
        Step(120);
        EXPECT_EQ(answers.rewarded, c.rewarded) << c.name;
        EXPECT_EQ(answers.failed, c.failed) << c.name;
        EXPECT_EQ(answers.skipped, c.skipped) << c.name;
        EXPECT_FALSE(AlphaLoading::Current() && AlphaLoading::Current()->isShown()) << c.name;
    }
}

// Passing false for hideLoading keeps the overlay up after the reward; it goes away only when the
// test ends it, as a caller has to.
TEST_F(AdsManagerTest, ARewardWithoutHideLoadingLeavesTheOverlayToTheCaller) {
    Use();
    Rewarded(false);
    ASSERT_TRUE(StepUntil([&] { return answers.rewarded > 0; }, 300));
    EXPECT_TRUE(AlphaLoading::Instance()->isShown());
    AlphaLoading::Instance()->EndLoading(0.5f);
    EXPECT_FALSE(AlphaLoading::Instance()->isShown());
}
