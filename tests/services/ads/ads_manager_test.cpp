// The advertisement service as callers see it: interstitials paced by their
// gaps, the launch-time gap and the songs played; rewarded ads through their
// fallbacks; the rewarded interstitial; the banner's rules in and out of the
// level scenes. Every request ends in exactly one of its outcomes, on the main
// thread, however the networks answer.
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/house_ad_network.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/game_static.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/banner_area.h"
#include "tests/services/ads_fixture.h"

using engine::AdFormat;
using engine::HouseAdNetwork;
using engine::LogCapture;

namespace {

// Drives AdsManager against scripted networks: net is the first one and second the fallback. A
// test boots the manager, moves the clock past the gaps, asks for an ad through the fixture's
// helpers and then plays the network's answers with Close, Reward, Skip or Fail. Those answers
// wait for Step(), which delivers them on the main thread, and what the caller was told is tallied
// in heard. The last tests put HouseAdNetwork in place of the script, so that ads load, play and
// close by themselves. The played-songs count is written straight to the prefs, since several
// rules depend on it.
void SetSongsPlayed(int count) { engine::Prefs::SetInt(PlayerCounters::kSongPlayCountKey, count); }

}  // namespace

// ---- Interstitial pacing --------------------------------------------------

TEST_F(AdsTest, AnInterstitialShowsOnlyOnceItsGapsHavePassed) {
    struct Case {
        const char* name;
        // Runs after the manager is booted and builds the history the request is judged by: time
        // passed, ads already closed, settings changed.
        std::function<void()> before;
        bool isMain;
        bool shown;
    };
    // Leaves one complete show behind. The Step is part of it: the close is handled there, so a
    // wait that follows counts from the handled close and not from the moment the ad opened.
    auto showAndClose = [this](bool isMain) {
        net->ready.insert(AdFormat::Interstitial);
        Interstitial(isMain);
        net->Close();
        Step();
    };
    // The waits keep clear of the limits so that frame rounding cannot decide a case: 4 s and 59 s
    // are a second short, 5.1 s and 60.1 s a little over. A main request is held to the short gap
    // and any other to the long one.
    const Case cases[] = {
        {"a main one, first after the opening seconds", [this] { PastTheOpening(); }, true, true},
        {"a main one in the opening seconds (the reward gap runs from start-up)", [this] { WaitSeconds(4); },
         true, false},
        {"a main one 4 s after the last closed",
         [&] {
             PastTheOpening();
             showAndClose(true);
             WaitSeconds(4);
         },
         true, false},
        {"a main one 5 s after the last closed",
         [&] {
             PastTheOpening();
             showAndClose(true);
             WaitSeconds(5.1f);
         },
         true, true},
        {"another one within 60 s of start-up", [this] { WaitSeconds(59); }, false, false},
        {"another one 60 s after start-up", [this] { WaitSeconds(60.1f); }, false, true},
        {"another one 59 s after a main one closed",
         [&] {
             // 61 s is already past the start-up gap, so the refusal can only come from the main
             // ad's close: 120 s after start-up, but 59 s after that close.
             WaitSeconds(61);
             showAndClose(true);
             WaitSeconds(59);
         },
         false, false},
        {"fewer songs played than asked for",
         [this] {
             GameConstants::MIN_SONGS_PLAYED_FOR_ADS = 3;
             SetSongsPlayed(2);
             PastTheOpening();
         },
         true, false},
        {"as many songs played as asked for",
         [this] {
             GameConstants::MIN_SONGS_PLAYED_FOR_ADS = 3;
             SetSongsPlayed(3);
             PastTheOpening();
         },
         true, true},
        {"a remote gap of 0 for the others", [this] {
             // With no long gap left, a request that is not a main one passes right after the
             // opening instead of waiting for 60 s.
             GameConstants::TIME_BETWEEN_ADS_LONG = 0;
             PastTheOpening();
         },
         false, true},
        {"4 s after a rewarded ad was skipped",
         [this] {
             // 20 s gets well past the opening, so the refusal that follows is owed to the
             // rewarded ad alone.
             WaitSeconds(20);
             net->ready.insert(AdFormat::Rewarded);
             Rewarded();
             net->Skip();
             Step();
             // Makes sure the skip has been delivered before the 4 s begin to count.
             ASSERT_EQ(heard.skipped, 1);
             WaitSeconds(4);
         },
         true, false},
        {"4 s after a rewarded ad was watched",
         [this] {
             WaitSeconds(20);
             net->ready.insert(AdFormat::Rewarded);
             Rewarded();
             net->Reward();
             net->Close();
             Step();
             ASSERT_EQ(heard.rewarded, 1);
             WaitSeconds(4);
         },
         true, false},
        {"4 s after a try that found nothing (pacing restarts anyway)",
         [this] {
             // Nothing is put in ready here, so the try is answered with false, yet it restarts
             // the pacing as a shown ad would.
             WaitSeconds(20);
             Interstitial(true);
             ASSERT_EQ(heard.shown, std::vector<bool>{false});
             WaitSeconds(4);
         },
         true, false},
        {"ads removed", [this] {
             GameStatic::setRemoveAdsFlag(1);
             PastTheOpening();
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Boot(false);
        c.before();
        // Forgets whatever before() caused, so that the checks below see the answer to the last
        // request only.
        heard = {};
        // The ad is made ready in every case, so a false answer means the rules refused it and not
        // that there was nothing to show.
        net->ready.insert(AdFormat::Interstitial);
        const size_t showsBefore = net->shows.size();
        // Asked before the request is made, because the request itself restarts the pacing. The
        // removed-ads flag is added by hand so that both reasons for a refusal are covered by the
        // one expected value.
        EXPECT_EQ(AdsManager::Current()->CanShowInterstitial(c.isMain) && !GameStatic::isRemoveAds(), c.shown);
        Interstitial(c.isMain);
        EXPECT_EQ(heard.shown, std::vector<bool>{c.shown});
        EXPECT_EQ(net->shows.size(), showsBefore + (c.shown ? 1 : 0));
        EXPECT_EQ(net->IsReady(AdFormat::Interstitial), !c.shown) << "a refused call leaves the ad for later";
    }
}

// Each case gives all its answers before a single Step, so two answers are waiting together. For
// {Close, Fail} the caller must still hear one close, and a failed or skipped show has to close as
// well, or a caller waiting to go on would be stuck.
TEST_F(AdsTest, AShownInterstitialClosesOnceWhateverTheNetworkAnswers) {
    enum class A { Close, Fail, Skip };
    struct Case {
        const char* name;
        std::vector<A> answers;
    } cases[] = {
        {"closed", {A::Close}},
        {"failed to show", {A::Fail}},
        {"closed twice", {A::Close, A::Close}},
        {"failed, then closed", {A::Fail, A::Close}},
        {"closed, then failed", {A::Close, A::Fail}},
        {"skipped", {A::Skip}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The request below is not a main one, and without this it would be refused for the first
        // 60 s.
        GameConstants::TIME_BETWEEN_ADS_LONG = 0;
        AdsManager* ads = Boot();
        PastTheOpening();
        ASSERT_TRUE(net->banner) << "the banner is up from the start";
        Interstitial(false);
        EXPECT_EQ(heard.shown, std::vector<bool>{true});
        EXPECT_TRUE(OverlayShown());
        EXPECT_FALSE(net->banner);
        EXPECT_TRUE(analytics->Has("design Ads:ShowAds:NotMain 1"));
        EXPECT_TRUE(analytics->Has("ad shown interstitial house:house-interstitial"));
        // The first load is the one made at start-up, so 2 means that showing the ad asked for
        // exactly one more.
        EXPECT_EQ(net->loads[AdFormat::Interstitial], 2) << "the next one is asked for at once";
        for (A a : c.answers) {
            if (a == A::Close) net->Close();
            if (a == A::Fail) net->Fail();
            if (a == A::Skip) net->Skip();
        }
        EXPECT_EQ(heard.closed, 0) << "answers wait for the main thread";
        // Read after the answers and before the Step that handles them, as a lower bound for both
        // time stamps once the close is delivered.
        const float before = static_cast<float>(engine::Time::realtimeSinceStartup());
        Step();
        EXPECT_EQ(heard.closed, 1);
        EXPECT_TRUE(net->banner) << "the banner is back before the caller hears";
        EXPECT_GE(ads->LastTimeShowAdsFullVideo(), before);
        EXPECT_GE(ads->LastTimeShowAdsFullVideo2(), before);
        // Gives a second close time to turn up, and the overlay time to go.
        Step(60);
        EXPECT_EQ(heard.closed, 1);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(heard.shown.size(), 1u);
    }
}

TEST_F(AdsTest, WithNothingToShowTheAnswerIsNoAndTheCloseNeverComes) {
    AdsManager* ads = Boot(false);
    PastTheOpening();
    // Start-up has already asked for an interstitial, so the count is compared with this baseline
    // and not with zero.
    const int loadsBefore = net->loads[AdFormat::Interstitial];
    Interstitial(true);
    EXPECT_EQ(heard.shown, std::vector<bool>{false});
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(analytics->Has("design Ads:FailedShow:Interstitial"));
    EXPECT_EQ(net->loads[AdFormat::Interstitial], loadsBefore + 1) << "one is asked for, for the next change";
    // The failed try stamps the current time, which is why a main request shortly after it is
    // refused.
    EXPECT_FLOAT_EQ(ads->LastTimeShowAdsFullVideo(), static_cast<float>(engine::Time::realtimeSinceStartup()));
    // A caller told false must not hear a close as well, or it would go on twice; the extra frames
    // would let a late one through.
    Step(120);
    EXPECT_EQ(heard.closed, 0);
}

TEST_F(AdsTest, TheSecondNetworkServesAnInterstitialWhenTheFirstHasNone) {
    Fresh(true);
    // The first set is what the first network fills and the second set what the fallback fills, so
    // only the fallback holds an interstitial.
    BootWith({}, {AdFormat::Interstitial});
    ASSERT_TRUE(AdsManager::Current()->isFallbackInitialized());
    ASSERT_TRUE(AdsManager::Current()->fallbackInterstitialLoaded);
    PastTheOpening();
    Interstitial(true);
    EXPECT_EQ(heard.shown, std::vector<bool>{true});
    ASSERT_EQ(second->shows.size(), 1u);
    EXPECT_TRUE(net->shows.empty());
    EXPECT_TRUE(analytics->Has("ad shown interstitial second:house-second"));
    EXPECT_FALSE(AdsManager::Current()->fallbackInterstitialLoaded) << "a shown placement is used up";
    EXPECT_EQ(second->loads[AdFormat::Interstitial], 2) << "and loaded again";
    // The fallback's show ends in a failure here, to check that this path also lets the caller go
    // on.
    second->Fail();
    Step();
    EXPECT_EQ(heard.closed, 1) << "a failed show closes like any other";
}

TEST_F(AdsTest, AFullScreenAdOnScreenRefusesAnotherRequest) {
    // Takes the gap out of play, so that the second request is refused because an ad is on screen
    // and not because it comes too soon.
    GameConstants::TIME_BETWEEN_ADS_SHORT = 0;
    Boot();
    PastTheOpening();
    net->ready = {AdFormat::Interstitial, AdFormat::Rewarded};
    Interstitial(true);
    ASSERT_EQ(heard.shown, std::vector<bool>{true});
    // Showing used up the interstitial, so both formats are filled again; otherwise the refusals
    // could be put down to an empty network.
    net->ready = {AdFormat::Interstitial, AdFormat::Rewarded};
    Interstitial(true);
    Rewarded();
    EXPECT_EQ(heard.shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(net->shows.size(), 1u);
    net->Close();
    Step();
    // Both interstitial requests report to the same tally, so a count of 1 also shows that the
    // refused one got no close.
    EXPECT_EQ(heard.closed, 1) << "the first show keeps its own close";
}

// ---- Rewarded -------------------------------------------------------------

TEST_F(AdsTest, ARewardedRequestEndsInExactlyOneOutcomeDownItsFallbacks) {
    // The sources in the order they are tried: both rewarded ads come before any interstitial, and
    // within a format the first network comes before the second.
    enum class Ready { PrimaryRewarded, SecondRewarded, PrimaryInterstitial, SecondInterstitial };
    // Watch is Reward then Close for a rewarded ad but Close alone for an interstitial standing
    // in. None is for the case where no ad comes up, so there is nothing to answer.
    enum class A { Watch, Skip, CloseEarly, Fail, None };
    struct Case {
        const char* name;
        std::vector<Ready> ready;
        A answer;
        // In each row exactly one of the three is 1.
        int rewarded, failed, skipped;
        bool onSecond;  // which network showed it
        // Where nothing is available the value only fills the slot, as no ad is shown to compare
        // it with.
        AdFormat shownFormat;
    };
    // The two networks differ on a rewarded ad closed before its reward: on the first it counts as
    // skipped, on the second as failed. An interstitial standing in earns the reward when it
    // closes, but nothing if it never showed.
    const Case cases[] = {
        {"its own rewarded ad, watched", {Ready::PrimaryRewarded}, A::Watch, 1, 0, 0, false, AdFormat::Rewarded},
        {"its own rewarded ad, skipped", {Ready::PrimaryRewarded}, A::Skip, 0, 0, 1, false, AdFormat::Rewarded},
        {"its own rewarded ad, closed before the reward", {Ready::PrimaryRewarded}, A::CloseEarly, 0, 0, 1, false,
         AdFormat::Rewarded},
        {"its own rewarded ad, failed to show", {Ready::PrimaryRewarded}, A::Fail, 0, 1, 0, false, AdFormat::Rewarded},
        {"the second network's rewarded ad, watched", {Ready::SecondRewarded}, A::Watch, 1, 0, 0, true,
         AdFormat::Rewarded},
        {"the second network's rewarded ad, skipped", {Ready::SecondRewarded}, A::Skip, 0, 0, 1, true,
         AdFormat::Rewarded},
        {"the second network's rewarded ad, closed with no reward", {Ready::SecondRewarded}, A::CloseEarly, 0, 1, 0,
         true, AdFormat::Rewarded},
        {"the second network's rewarded ad, failed", {Ready::SecondRewarded}, A::Fail, 0, 1, 0, true,
         AdFormat::Rewarded},
        {"an interstitial in its place, closed", {Ready::PrimaryInterstitial}, A::Watch, 1, 0, 0, false,
         AdFormat::Interstitial},
        {"an interstitial in its place that never showed earns nothing", {Ready::PrimaryInterstitial}, A::Fail, 0, 1,
         0, false, AdFormat::Interstitial},
        {"the second network's interstitial, closed", {Ready::SecondInterstitial}, A::Watch, 1, 0, 0, true,
         AdFormat::Interstitial},
        {"the second network's interstitial that never showed earns nothing", {Ready::SecondInterstitial}, A::Fail, 0,
         1, 0, true, AdFormat::Interstitial},
        {"nothing anywhere", {}, A::None, 0, 1, 0, false, AdFormat::Rewarded},
        {"its own rewarded ad comes first",
         {Ready::PrimaryRewarded, Ready::SecondRewarded, Ready::PrimaryInterstitial, Ready::SecondInterstitial},
         A::Watch, 1, 0, 0, false, AdFormat::Rewarded},
        {"the second rewarded ad before any interstitial",
         {Ready::SecondRewarded, Ready::PrimaryInterstitial, Ready::SecondInterstitial}, A::Watch, 1, 0, 0, true,
         AdFormat::Rewarded},
        {"its own interstitial before the second one's", {Ready::PrimaryInterstitial, Ready::SecondInterstitial},
         A::Watch, 1, 0, 0, false, AdFormat::Interstitial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(true);
        LogCapture log;
        // The fills are worked out before the boot, because BootWith needs to know from the outset
        // what each network can load.
        std::set<AdFormat> primaryFills, secondFills;
        for (Ready r : c.ready) {
            if (r == Ready::PrimaryRewarded) primaryFills.insert(AdFormat::Rewarded);
            if (r == Ready::PrimaryInterstitial) primaryFills.insert(AdFormat::Interstitial);
            if (r == Ready::SecondRewarded) secondFills.insert(AdFormat::Rewarded);
            if (r == Ready::SecondInterstitial) secondFills.insert(AdFormat::Interstitial);
        }
        AdsManager* ads = BootWith(primaryFills, secondFills);
        ASSERT_TRUE(net->banner);
        Rewarded(true);
        ScriptedAds* shownOn = c.onSecond ? second : net;
        if (c.answer == A::None) {
            EXPECT_TRUE(net->shows.empty());
            EXPECT_TRUE(second->shows.empty());
            EXPECT_EQ(heard.failed, 1) << "the failure is told at once";
            EXPECT_TRUE(analytics->Has("design Ads:FailedShow:RewardedVideo"));
            EXPECT_TRUE(log.Contains("No RewardedVideo available"));
        } else {
            // One show on the expected network and none on the other proves that the fallbacks
            // stop at the first source that has an ad.
            ASSERT_EQ(shownOn->shows.size(), 1u);
            EXPECT_FALSE(net->banner) << "the banner goes while it plays";
            EXPECT_EQ(shownOn->shows[0].format, c.shownFormat);
            EXPECT_EQ((c.onSecond ? net : second)->shows.size(), 0u);
            EXPECT_TRUE(OverlayShown());
            // Showing the ad settles nothing yet; the outcome comes only from the network's
            // answer.
            EXPECT_EQ(heard.outcomes(), 0);
            switch (c.answer) {
                case A::Watch:
                    // An interstitial has no reward of its own to report, so its close alone has
                    // to earn it.
                    if (c.shownFormat == AdFormat::Rewarded) shownOn->Reward();
                    shownOn->Close();
                    break;
                case A::Skip: shownOn->Skip(); break;
                case A::CloseEarly: shownOn->Close(); break;
                case A::Fail: shownOn->Fail(); break;
                case A::None: break;
            }
        }
        Step();
        // Sixty more frames after the one that delivers the outcome would bring out a second one,
        // and let the overlay go.
        Step(60);
        EXPECT_EQ(heard.rewarded, c.rewarded);
        EXPECT_EQ(heard.failed, c.failed);
        EXPECT_EQ(heard.skipped, c.skipped);
        EXPECT_TRUE(net->banner) << "the banner is back after every outcome";
        EXPECT_FALSE(OverlayShown());
        if (c.rewarded) {
            // A reward stamps both clocks with the same time, so interstitials are paced from it
            // as they are from an interstitial's own close.
            EXPECT_FLOAT_EQ(ads->lastTimeShowAdsReward, ads->LastTimeShowAdsFullVideo());
            EXPECT_GT(ads->lastTimeShowAdsReward, 0);
        }
        if (c.onSecond && c.shownFormat == AdFormat::Rewarded) {
            // The second network's rewarded ad is reported only once its reward is earned: the
            // skipped, early-closed and failed rows must leave no such event.
            EXPECT_EQ(analytics->Has("ad shown rewarded second:rewardedVideo"), c.rewarded == 1);
        }
        // The Fail rows are included, so an interstitial standing in is reported whether or not it
        // earns the reward.
        if (c.shownFormat == AdFormat::Interstitial && c.answer != A::None) {
            EXPECT_TRUE(analytics->Has(c.onSecond ? "ad shown interstitial second:house-second"
                                                  : "ad shown interstitial house:house-interstitial"));
        }
    }
}

// The first answer that settles the request wins and later ones are dropped. {Fail, Reward} ends
// as one failure with no reward, and {Reward, Fail} keeps its reward.
TEST_F(AdsTest, ANetworkThatAnswersTwiceIsHeardOnce) {
    enum class A { Reward, Close, Skip, Fail };
    struct Case {
        const char* name;
        std::vector<A> answers;
        int rewarded, failed, skipped;
    } cases[] = {
        {"rewarded twice, then closed", {A::Reward, A::Reward, A::Close}, 1, 0, 0},
        {"rewarded, then failed", {A::Reward, A::Fail}, 1, 0, 0},
        {"failed, then rewarded", {A::Fail, A::Reward}, 0, 1, 0},
        {"skipped, closed, then rewarded", {A::Skip, A::Close, A::Reward}, 0, 0, 1},
        {"closed twice", {A::Close, A::Close}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Boot(false);
        // There is no wait for the opening here: a rewarded request is served straight after the
        // boot, as the interstitial gaps do not hold it back.
        net->ready.insert(AdFormat::Rewarded);
        Rewarded();
        for (A a : c.answers) {
            if (a == A::Reward) net->Reward();
            if (a == A::Close) net->Close();
            if (a == A::Skip) net->Skip();
            if (a == A::Fail) net->Fail();
            // Stepping after each answer delivers it before the next one arrives, so the later
            // answers reach a request that is already settled. The interstitial test above queues
            // its answers together instead.
            Step();
        }
        Step(30);
        EXPECT_EQ(heard.rewarded, c.rewarded);
        EXPECT_EQ(heard.failed, c.failed);
        EXPECT_EQ(heard.skipped, c.skipped);
    }
}

// The network's answers are given on a second thread while the callbacks note the thread they run
// on. Nothing may be noted until Step, and then only the main thread's id.
TEST_F(AdsTest, AnswersFromAnotherThreadReachTheCallerOnTheMainThread) {
    Boot(false);
    PastTheOpening();
    net->ready = {AdFormat::Interstitial, AdFormat::Rewarded};
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    // Only the reward action is given, since the script below watches the ad to its end; the other
    // two are left null.
    AdsManager::Instance()->ShowRewardedAd([&] { ranOn.push_back(std::this_thread::get_id()); }, nullptr, nullptr,
                                           true);
    std::thread sdk([this] {
        net->Reward();
        net->Close();
    });
    // Joining first means the answers have certainly been given when ranOn is read, and that no
    // other thread can be touching it.
    sdk.join();
    EXPECT_TRUE(ranOn.empty()) << "nothing runs on the network's thread";
    Step();
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], mainThread);

    // The interstitial's close too.
    AdsManager::Current()->lastTimeShowAdsReward = -100;
    GameConstants::TIME_BETWEEN_ADS_SHORT = 0;
    net->ready.insert(AdFormat::Interstitial);
    AdsManager::Instance()->ShowAdsAndLoading(true, nullptr, [&] { ranOn.push_back(std::this_thread::get_id()); });
    std::thread([this] { net->Close(); }).join();
    // Still 1: the close has been answered on the other thread, but its action waits for the next
    // Step.
    EXPECT_EQ(ranOn.size(), 1u);
    Step();
    ASSERT_EQ(ranOn.size(), 2u);
    EXPECT_EQ(ranOn[1], mainThread);
}

// With hideLoading off, the overlay outlives the reward so that the caller can cover whatever it
// does next, and it stays until the caller ends it.
TEST_F(AdsTest, ARewardWithoutHideLoadingLeavesTheOverlayToTheCaller) {
    Boot(false);
    net->ready.insert(AdFormat::Rewarded);
    Rewarded(false);
    net->Reward();
    net->Close();
    // Long enough for the overlay to have gone if anything were taking it down.
    Step(60);
    ASSERT_EQ(heard.rewarded, 1);
    EXPECT_TRUE(OverlayShown());
    AlphaLoading::Instance()->EndLoading(0.5f);
    EXPECT_FALSE(OverlayShown());
}

// This format is told apart by the order of answers: Reward then Close is a success, Close alone a
// skip, and Fail a failure. Each ending also has its own log line.
TEST_F(AdsTest, TheRewardedInterstitialAnswersThroughItsOwnActionsOnly) {
    enum class A { None, Watch, Dismiss, Fail };
    struct Case {
        const char* name;
        A answer;
        int rewarded, failed, skipped;
        bool overlayAfter;  // the success path leaves it to the caller
        const char* logLine;
    } cases[] = {
        {"none held", A::None, 0, 1, 0, false, "No reward full video available"},
        {"watched", A::Watch, 1, 0, 0, true, "Rewarded interstitial ad has presented."},
        {"dismissed early", A::Dismiss, 0, 0, 1, false, "Rewarded interstitial ad has dismissed presentation."},
        {"failed to present", A::Fail, 0, 1, 0, false, "Rewarded interstitial ad has failed to present."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        LogCapture log;
        Boot(false);
        if (c.answer != A::None) net->ready.insert(AdFormat::RewardedInterstitial);
        // Cleared by hand so that the check at the end would notice if the show brought a banner
        // back.
        net->banner = false;
        const int loadsBefore = net->loads[AdFormat::RewardedInterstitial];
        RewardedInterstitial();
        if (c.answer == A::None) {
            EXPECT_EQ(heard.failed, 1) << "told at once";
            EXPECT_TRUE(analytics->Has("design Ads:FailedShow:rewardedInterstitialAd"));
            // Finding none held also asks for one, so that a later request may be served.
            EXPECT_EQ(net->loads[AdFormat::RewardedInterstitial], loadsBefore + 1);
        } else {
            EXPECT_TRUE(OverlayShown());
        }
        if (c.answer == A::Watch) {
            net->Reward();
            net->Close();
        }
        if (c.answer == A::Dismiss) net->Close();
        if (c.answer == A::Fail) net->Fail();
        Step(60);
        EXPECT_EQ(heard.rewarded, c.rewarded);
        EXPECT_EQ(heard.failed, c.failed);
        EXPECT_EQ(heard.skipped, c.skipped);
        EXPECT_EQ(OverlayShown(), c.overlayAfter);
        EXPECT_FALSE(net->banner) << "no banner handling is added";
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

// The question has a side effect: with none held it starts a load. Asking again while that load is
// unanswered must not start another, so callers may ask as often as they like.
TEST_F(AdsTest, AskingWhetherARewardedInterstitialIsReadyLoadsOneWhenNone) {
    Boot(false);
    const int loadsBefore = net->loads[AdFormat::RewardedInterstitial];
    EXPECT_FALSE(AdsManager::Current()->IsRewardedInterstitialAdReady());
    EXPECT_EQ(net->loads[AdFormat::RewardedInterstitial], loadsBefore + 1);
    EXPECT_FALSE(AdsManager::Current()->IsRewardedInterstitialAdReady());
    EXPECT_EQ(net->loads[AdFormat::RewardedInterstitial], loadsBefore + 1) << "one load at a time";
    net->AnswerLoads(AdFormat::RewardedInterstitial, true);
    // The load's answer is handled in Step like any other, so the ad counts as ready only after
    // it.
    Step();
    EXPECT_TRUE(AdsManager::Current()->IsRewardedInterstitialAdReady());
}

TEST_F(AdsTest, FailedLoadsAreLoggedAndCounted) {
    struct Case {
        AdFormat format;
        const char* log;
        const char* event;
    } cases[] = {
        {AdFormat::Interstitial, "Fail to load Interstitial ads No fill", "design Ads:OnAdFailedToLoad:Interstitial"},
        {AdFormat::Rewarded, "Fail to load rewardBasedVideo ads No fill", "design Ads:OnAdFailedToLoad:rewardBasedVideo"},
        {AdFormat::RewardedInterstitial, "Fail to load rewardedInterstitialAd ads No fill",
         "design Ads:OnAdFailedToLoad:rewardedInterstitialAd"},
        {AdFormat::Banner, "Fail to load banner No fill", "design Ads:OnAdFailedToLoad:BannerView"},
    };
    LogCapture log;
    // The manager is made directly, leaving the start-up loads unanswered so that the loop below
    // can refuse each of them.
    AdsManager::Instance();
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::AdFormatName(c.format));
        EXPECT_EQ(net->loads[c.format], 1) << "asked for at start-up";
        net->AnswerLoads(c.format, false);
    }
    // The refusals are all queued in the loop above and handled here, which is why the logs and
    // events are checked in a second loop.
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::AdFormatName(c.format));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.log));
        EXPECT_EQ(analytics->Count(c.event), 1);
    }
}

// ---- The app-open ads' gap -------------------------------------------------

TEST_F(AdsTest, AnAppOpenAdKeepsItsGapFromTheLastInterstitialOrRewardedAd) {
    // Each ad leaves its show waiting for the Step in the loop, so the gap is counted from the
    // moment its end is handled.
    struct Case {
        const char* what;
        std::function<void()> ad;
    };
    const Case cases[] = {
        {"a main interstitial closed",
         [this] {
             net->ready.insert(AdFormat::Interstitial);
             Interstitial(true);
             net->Close();
         }},
        {"another placement's interstitial closed",
         [this] {
             net->ready.insert(AdFormat::Interstitial);
             Interstitial(false);
             net->Close();
         }},
        {"a rewarded ad watched",
         [this] {
             net->ready.insert(AdFormat::Rewarded);
             Rewarded();
             net->Reward();
             net->Close();
         }},
        {"a rewarded ad skipped",
         [this] {
             net->ready.insert(AdFormat::Rewarded);
             Rewarded();
             net->Skip();
         }},
    };
    const float gap = static_cast<float>(GameConstants::TIME_BETWEEN_APP_OPEN_ADS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Boot(false);
        AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance();
        appOpen->AppOpen_LoadAds(nullptr);
        // The app-open ad is loaded before the other one plays, so that its availability later
        // depends on time alone.
        net->AnswerLoads(AdFormat::AppOpen, true);
        WaitSeconds(70);  // past every start value
        // It has to be available beforehand, or the refusal after the ad would prove nothing.
        ASSERT_TRUE(appOpen->AppOpen_IsAdAvailable(true));
        c.ad();
        Step();
        // An interstitial adds to closed and a rewarded ad to the outcomes, so the sum is 1 for
        // every kind once its end has been delivered.
        ASSERT_EQ(heard.closed + heard.outcomes(), 1);
        // The two waits straddle the limit: the first check comes 0.2 s before the gap ends and
        // the second 0.2 s after it (-0.2 + 0.4).
        WaitSeconds(gap - 0.2f);
        EXPECT_FALSE(appOpen->AppOpen_IsAdAvailable(true));
        WaitSeconds(0.4f);
        EXPECT_TRUE(appOpen->AppOpen_IsAdAvailable(true));
    }
}

// ---- Banner ---------------------------------------------------------------

class AdsBannerTest : public AdsTest {
protected:
    // Registers an empty scene under the given name and opens it. The banner's rules go by the
    // scene's name and the session, so no real level has to be built.
    void Enter(const char* scene) {
        engine::SceneManager::Register(scene, [] {});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    }
};

// Showing in a level needs both conditions: ISBINGAME at 1 and at least 20 songs played. With the
// setting on, 19 songs keep the banner out and 20 let it in; with it off, even 30 do not help.
TEST_F(AdsBannerTest, TheBannerKeepsOutOfLevelsUnlessTheyAllowIt) {
    struct Case {
        const char* scene;
        // Without a session, a scene with a level's name does not count as a level and the banner
        // shows.
        bool session;
        int isBannerInGame;  // "ISBINGAME"
        int songs;
        // When false, the level rule is not applied at all and the banner shows even in a level.
        bool checkInGame;
        bool visible;
    } cases[] = {
        {"Home", true, 0, 0, true, true},
        {"Game", true, 0, 30, true, false},
        {"Game", true, 1, 19, true, false},
        {"Game", true, 1, 20, true, true},
        {"Game", true, 0, 0, false, true},
        {"Game", false, 0, 0, true, true},
        {"GameChallenge", true, 0, 0, true, false},
        {"GameChallenge", true, 1, 20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.session ? " with a session" : " without one") + ", ISBINGAME " +
                     std::to_string(c.isBannerInGame) + ", songs " + std::to_string(c.songs) +
                     (c.checkInGame ? ", checked" : ", unchecked"));
        Fresh();
        AdsManager* ads = Boot();
        // Starts from a hidden banner, so that one seen afterwards was brought by the call under
        // test.
        ads->hideBannerView(true);
        ASSERT_FALSE(net->banner);
        Enter(c.scene);
        if (c.session) MakeSession(Catalogue({{"song-a", 1}}));
        GameConstants::IS_BANNER_IN_GAME = c.isBannerInGame;
        SetSongsPlayed(c.songs);
        // Opened only after the set-up, so the line looked for below can come only from the call
        // that follows.
        LogCapture log;
        ads->showBannerView(c.checkInGame);
        EXPECT_EQ(net->banner, c.visible);
        EXPECT_EQ(ads->isShowBanner, c.visible);
        EXPECT_EQ(log.Contains("Skip show banner ads in game because of config"), !c.visible);
    }
}

// Here either condition is enough to keep the banner: ISBINGAME at 1 with no songs, or 20 songs
// with the setting off. That is looser than the rule for showing, which wants both. A forced hide
// ignores them.
TEST_F(AdsBannerTest, AHideWithoutForceLeavesTheBannerWhereLevelsMayKeepIt) {
    struct Case {
        bool force;
        int isBannerInGame;
        int songs;
        bool hidden;
    } cases[] = {
        {false, 0, 0, true},
        {false, 1, 0, false},
        {false, 0, 20, false},
        {false, 0, 19, true},
        {true, 1, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.force ? "forced" : "not forced") + ", ISBINGAME " +
                     std::to_string(c.isBannerInGame) + ", songs " + std::to_string(c.songs));
        Fresh();
        AdsManager* ads = Boot();
        ASSERT_TRUE(net->banner);
        // The ratio has to be above 0 at first, so that a 0 afterwards is the hide's doing.
        ASSERT_GT(BannerArea::heightDevideWidth, 0);
        GameConstants::IS_BANNER_IN_GAME = c.isBannerInGame;
        SetSongsPlayed(c.songs);
        ads->hideBannerView(c.force);
        EXPECT_EQ(net->banner, !c.hidden);
        EXPECT_EQ(ads->isShowBanner, !c.hidden);
        // A hidden banner takes up no room, so its height ratio must drop to 0 together with it;
        // one left in place keeps its ratio.
        EXPECT_EQ(BannerArea::heightDevideWidth == 0, c.hidden);
    }
}

TEST_F(AdsBannerTest, TheBannerComesWithTheManagerAndReportsItsShape) {
    LogCapture log;
    // Made without the fixture's boot, so the banner's load is still unanswered when the manager
    // first tries to show it.
    AdsManager* ads = AdsManager::Instance();
    Step();
    EXPECT_TRUE(analytics->Has("design Ads:FailedShow:bannerView")) << "no banner yet at the first show";
    ASSERT_EQ(net->loads[AdFormat::Banner], 1);
    EXPECT_FALSE(net->banner);
    net->AnswerLoads(AdFormat::Banner, true);
    Step();
    EXPECT_TRUE(net->banner) << "it shows once loaded, as it was meant to";
    EXPECT_TRUE(log.Contains("Banner size 540x54"));
    // The ratio is height over width: 54 / 540 = 0.1.
    EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth, 0.1f);

    // A banner that reports no width leaves the ratio as it was.
    net->size = {0, 54};
    ads->showBannerView(false);
    EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth, 0.1f);

    // Loaded while nobody wants it: it stays hidden.
    Fresh();
    // Fresh() starts over, so the manager is fetched again and the earlier pointer is not used any
    // more.
    ads = AdsManager::Instance();
    Step();
    // The hide comes while the load is still under way. The banner that arrives later is kept, but
    // it must respect the hide.
    ads->hideBannerView(true);
    net->AnswerLoads(AdFormat::Banner, true);
    Step();
    EXPECT_FALSE(net->banner);
    EXPECT_TRUE(ads->hasBannerView());
}

TEST_F(AdsBannerTest, RemovedAdsMeanNoBannerAndNoInterstitialButRewardsStillPlay) {
    // Set before the boot, so that the banner normally shown at start-up is held back as well.
    GameStatic::setRemoveAdsFlag(1);
    AdsManager* ads = Boot();
    EXPECT_FALSE(net->banner);
    ads->showBannerView(false);
    EXPECT_FALSE(net->banner);
    PastTheOpening();
    // Both formats are filled and the opening is over, so the interstitial's refusal is owed to
    // the flag alone.
    net->ready = {AdFormat::Interstitial, AdFormat::Rewarded};
    Interstitial(true);
    EXPECT_EQ(heard.shown, std::vector<bool>{false});
    Rewarded();
    net->Reward();
    net->Close();
    Step();
    EXPECT_EQ(heard.rewarded, 1) << "rewards are the player's own choice";
    // A finished reward normally brings the banner back; with ads removed it must not.
    EXPECT_FALSE(net->banner);
}

// ---- Over the house ads ---------------------------------------------------

class HouseAdsTest : public AdsTest {
protected:
    // Puts a quick house network in place of the scripted one. The reference is taken before
    // ownership moves to AdNetwork, so it is good only while that network stays installed. Call
    // this after Fresh() and before the manager is made, so that the start-up loads go to the
    // house network. A fillRate of 0 fills nothing, and with closesItself false an ad stays up
    // until Close().
    HouseAdNetwork& UseHouse(float fillRate = 1, bool closesItself = true) {
        HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.adSeconds = 1;
        s.fillRate = fillRate;
        s.closesItself = closesItself;
        auto house = std::make_unique<HouseAdNetwork>(s);
        HouseAdNetwork& ref = *house;
        engine::AdNetwork::Set(std::move(house));
        // The scripted network is no longer the one in use, so nothing in these tests may reach
        // for it.
        net = nullptr;
        return ref;
    }
};

TEST_F(HouseAdsTest, AShownInterstitialAnswersAtOnceAndClosesOnceUnderTheOverlay) {
    struct Case {
        HouseAdNetwork::Outcome outcome;
        const char* name;
    } cases[] = {{HouseAdNetwork::Outcome::Filled, "filled"}, {HouseAdNetwork::Outcome::FailToShow, "fails to show"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        HouseAdNetwork& house = UseHouse();
        // Scripted before the manager exists, because the outcome goes to the next load and the
        // interstitial is the first thing asked for at start-up.
        house.ScriptNext(c.outcome);
        AdsManager::Instance();
        // Waits for the banner as well, so that its absence during the ad is a real change.
        ASSERT_TRUE(StepUntil([&] { return house.IsReady(AdFormat::Interstitial) && house.bannerVisible(); }, 60));
        PastTheOpening();
        Interstitial(true);
        // The answer is true even for the ad that then fails to show: it tells that a show was
        // begun, and the failure reaches the caller as the close.
        EXPECT_EQ(heard.shown, std::vector<bool>{true});
        EXPECT_TRUE(OverlayShown());
        EXPECT_FALSE(house.bannerVisible());
        ASSERT_TRUE(StepUntil([&] { return heard.closed > 0; }, 120));
        Step(120);
        EXPECT_EQ(heard.closed, 1);
        EXPECT_TRUE(house.bannerVisible());
        EXPECT_FALSE(OverlayShown());
    }
}

// The same rule of one outcome, now with real loading and playing times. Each ending is arranged
// through the fill rate, the scripted outcomes and whether ads close by themselves.
TEST_F(HouseAdsTest, ARewardedShowEndsInExactlyOneAction) {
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
        SCOPED_TRACE(c.name);
        Fresh();
        HouseAdNetwork& house = UseHouse(c.how == How::NoFill ? 0.0f : 1.0f, c.how != How::ClosedEarly);
        if (c.how == How::FailToShow) {
            house.ScriptNext(HouseAdNetwork::Outcome::NoFill);  // the interstitial asked for at start-up
            // Outcomes are taken in the order the loads are asked for, so this second one falls to
            // the rewarded ad.
            house.ScriptNext(HouseAdNetwork::Outcome::FailToShow);
        }
        if (c.how == How::OnlyInterstitial) house.ScriptNext(HouseAdNetwork::Outcome::Filled);
        AdsManager::Instance();
        if (c.how == How::OnlyInterstitial) {
            ASSERT_TRUE(StepUntil([&] { return house.IsReady(AdFormat::Interstitial); }, 60));
            // Only the interstitial: the rewarded one is used up elsewhere.
            house.Show(AdFormat::Rewarded, {});
            house.Close();
        }
        Step(30);
        Rewarded(true);
        if (c.how == How::ClosedEarly) {
            // The ad must be on screen before it is closed, and after only ten frames its reward
            // is not yet due, so the close counts as a skip.
            ASSERT_TRUE(StepUntil([&] { return house.isShowing(); }, 60));
            Step(10);
            house.Close();
        }
        ASSERT_TRUE(StepUntil([&] { return heard.outcomes() > 0; }, 300));
        // Goes on past the first outcome, so that a second one, or an overlay left up, would be
        // seen.
        Step(120);
        EXPECT_EQ(heard.rewarded, c.rewarded);
        EXPECT_EQ(heard.failed, c.failed);
        EXPECT_EQ(heard.skipped, c.skipped);
        EXPECT_FALSE(OverlayShown());
    }
}
