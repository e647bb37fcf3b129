/*
 * Drives the house ad network through loading, showing and closing ads, and checks which callbacks
 * the caller hears. A test installs a network with short timings, passes in callbacks that count
 * into a Tally, steps frames and compares the counts. Answers arrive during a later Step and not
 * inside Show, so the counts are read after stepping. Input goes through SDL's event queue as real
 * key, mouse and touch events. Tests that look at pixels open a graphics surface first and shut it
 * down at the end.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/overlay_text.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// How often each outcome callback ran for one show.
struct Tally {
    int closed = 0, rewarded = 0, failed = 0, skipped = 0;
    std::string error;
    AdReward reward;
    // Leaves out rewarded, because a reward accompanies a close and is no ending of its own: a
    // rewarded ad watched to the end gives closed 1 and rewarded 1, yet a total of 1.
    int total() const { return closed + failed + skipped; }

    // The callbacks hold a pointer to this Tally, so it must stay in place and outlive the show it
    // was handed to.
    AdCallbacks Callbacks() {
        AdCallbacks cb;
        cb.onClosed = [this] { ++closed; };
        cb.onRewarded = [this](const AdReward& r) {
            ++rewarded;
            reward = r;
            EXPECT_EQ(closed, 0) << "the reward comes before the close";
        };
        cb.onFailed = [this](const std::string& e) {
            ++failed;
            error = e;
        };
        cb.onSkipped = [this] { ++skipped; };
        return cb;
    }
};

enum class Input { None, Escape, ClickClose, TouchClose, ClickElsewhere };

// Places the event in SDL's queue, where it waits until a later Step handles it. The function
// returns void because GoogleTest's ASSERT macros require that.
void Push(Input input) {
    SDL_Event e{};
    const Rect b = HouseAdNetwork::CloseButtonRect();
    const Vec2 centre(b.x + b.w * 0.5f, b.y + b.h * 0.5f);
    switch (input) {
        case Input::None: return;
        case Input::Escape:
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            break;
        case Input::ClickClose:
        case Input::ClickElsewhere:
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = input == Input::ClickClose ? static_cast<int>(centre.x) : 20;
            e.button.y = input == Input::ClickClose ? static_cast<int>(centre.y) : 600;
            break;
        case Input::TouchClose:
            e.type = SDL_FINGERDOWN;
            // SDL gives finger positions as fractions of the window from 0 to 1, unlike mouse
            // positions, which are in pixels.
            e.tfinger.x = centre.x / static_cast<float>(Graphics::width());
            e.tfinger.y = centre.y / static_cast<float>(Graphics::height());
            break;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class AdsTest : public testing_support::EngineTest {
protected:
    // Installs a new network as the current one and returns a reference to it. Ownership moves to
    // AdNetwork, so the reference is good until another network is set.
    HouseAdNetwork& Use(HouseAdNetwork::Settings s = Quick()) {
        auto net = std::make_unique<HouseAdNetwork>(s);
        // Taken before the move empties net; the network object itself does not move.
        HouseAdNetwork& ref = *net;
        AdNetwork::Set(std::move(net));
        return ref;
    }
    // At 60 frames a second the load takes about 6 frames and the ad about 30, so waits of 60 or
    // 120 frames leave ample room.
    static HouseAdNetwork::Settings Quick() {
        HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.adSeconds = 0.5f;
        s.reward = {"coins", 25};
        return s;
    }
};

// One row of the outcome table: what is shown, how the load is scripted, what the player presses,
// and the callback counts and error text that must result.
struct OutcomeCase {
    const char* name;
    AdFormat format;
    HouseAdNetwork::Outcome outcome;
    Input closeEarly;  // pressed a few frames into the show
    int closed, rewarded, failed, skipped;
    const char* error;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class AdOutcomeTest : public AdsTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(AdOutcomeTest, EachShowEndsInExactlyOneOutcome) {
    const OutcomeCase& c = GetParam();
    HouseAdNetwork& ads = Use();
    // Fixes the result of the next load in place of the fill rate. No Load is called first, so
    // Show has to load the ad itself.
    ads.ScriptNext(c.outcome);
    Tally t;
    AdNetwork::Get().Show(c.format, t.Callbacks());
    EXPECT_EQ(t.total(), 0) << "nothing is told from inside Show";

    if (c.closeEarly != Input::None) {
        // The input has to arrive while the ad is on screen: after the 0.1 second load, but well
        // before the ad's end at 0.5 seconds.
        ASSERT_TRUE(StepUntil([&] { return ads.showSeconds() >= 0.1f; }, 60));
        Push(c.closeEarly);
    }
    ASSERT_TRUE(StepUntil([&] { return t.total() > 0; }, 120));
    Step(120);  // long past the ad's end: nothing more may come

    EXPECT_EQ(t.closed, c.closed);
    EXPECT_EQ(t.rewarded, c.rewarded);
    EXPECT_EQ(t.failed, c.failed);
    EXPECT_EQ(t.skipped, c.skipped);
    EXPECT_EQ(t.error, c.error);
    if (c.rewarded) {
        EXPECT_EQ(t.reward.type, "coins");
        EXPECT_EQ(t.reward.amount, 25);
    }
    EXPECT_FALSE(ads.isShowing());
}

using O = HouseAdNetwork::Outcome;
// The four numbers are closed, rewarded, failed and skipped. Leaving early costs the reward: a
// rewarded ad then reports 0, 0, 0, 1, while an interstitial has nothing to lose and reports a
// plain close, 1, 0, 0, 0. A click beside the button has no effect, so that ad runs on to 1, 1, 0,
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AdOutcomeTest,
    testing::Values(
        OutcomeCase{"RewardedWatched", AdFormat::Rewarded, O::Filled, Input::None, 1, 1, 0, 0, ""},
        OutcomeCase{"RewardedInterstitialWatched", AdFormat::RewardedInterstitial, O::Filled, Input::None, 1, 1, 0, 0,
                    ""},
        OutcomeCase{"InterstitialClosesItselfHeadless", AdFormat::Interstitial, O::Filled, Input::None, 1, 0, 0, 0,
                    ""},
        OutcomeCase{"AppOpenClosesItselfHeadless", AdFormat::AppOpen, O::Filled, Input::None, 1, 0, 0, 0, ""},
        OutcomeCase{"NoFill", AdFormat::Rewarded, O::NoFill, Input::None, 0, 0, 1, 0, "No fill"},
        OutcomeCase{"FailToShow", AdFormat::Interstitial, O::FailToShow, Input::None, 0, 0, 1, 0,
                    "The ad could not be shown"},
        OutcomeCase{"RewardedClosedEarlyByEscape", AdFormat::Rewarded, O::Filled, Input::Escape, 0, 0, 0, 1, ""},
        OutcomeCase{"RewardedClosedEarlyByClick", AdFormat::Rewarded, O::Filled, Input::ClickClose, 0, 0, 0, 1, ""},
        OutcomeCase{"RewardedClosedEarlyByTouch", AdFormat::RewardedInterstitial, O::Filled, Input::TouchClose, 0, 0,
                    0, 1, ""},
        OutcomeCase{"ClickBesideTheButtonWatchesOn", AdFormat::Rewarded, O::Filled, Input::ClickElsewhere, 1, 1, 0,
                    0, ""},
        OutcomeCase{"InterstitialClosedEarlyIsAClose", AdFormat::Interstitial, O::Filled, Input::Escape, 1, 0, 0, 0,
                    ""}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// Several close requests for one show, direct or through input, must add up to a single answer.
// The first show is left early and counts as skipped; the second is closed after its full length
// and earns the reward.
TEST_F(AdsTest, ClosingTwiceTellsOnce) {
    auto s = Quick();
    s.closesItself = false;  // as in a window: the player closes it
    HouseAdNetwork& ads = Use(s);

    Tally early;
    ads.Show(AdFormat::Rewarded, early.Callbacks());
    ASSERT_TRUE(StepUntil([&] { return ads.showSeconds() >= 0.1f; }, 60));
    ads.Close();
    ads.Close();
    Push(Input::Escape);
    Step(3);
    EXPECT_EQ(early.skipped, 1);
    EXPECT_EQ(early.total(), 1);
    EXPECT_EQ(early.rewarded, 0);

    Tally watched;
    ads.Show(AdFormat::Rewarded, watched.Callbacks());
    ASSERT_TRUE(StepUntil([&] { return ads.showSeconds() >= 0.5f; }, 120));
    // Goes another half second past the end, to show that running out of time does not close the
    // ad when closesItself is off.
    Step(30);
    EXPECT_TRUE(ads.isShowing()) << "waits for its close button after the end";
    EXPECT_EQ(watched.total(), 0);
    Push(Input::ClickClose);
    Push(Input::Escape);
    Step(2);
    // The ad is already gone by now, so this call must find nothing to close and must not repeat
    // the callbacks.
    ads.Close();
    Step(2);
    EXPECT_EQ(watched.rewarded, 1);
    EXPECT_EQ(watched.closed, 1);
    EXPECT_EQ(watched.total(), 1);
    EXPECT_EQ(early.total(), 1) << "the first show hears nothing more";
}

TEST_F(AdsTest, LoadsAfterTheDelayAndAReadyAdShowsAtOnce) {
    auto s = Quick();
    s.loadDelaySeconds = 0.5f;  // 30 frames
    HouseAdNetwork& ads = Use(s);
    int loaded = 0;
    ads.Load(AdFormat::Interstitial, [&](bool filled, const std::string& error) {
        EXPECT_TRUE(filled);
        EXPECT_EQ(error, "");
        ++loaded;
    });
    // The delay of 30 frames is checked with a margin of 5 on both sides: not ready after 25,
    // ready after 35.
    Step(25);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial));
    EXPECT_EQ(loaded, 0);
    Step(10);
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial));
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded)) << "each format loads on its own";

    Tally t;
    ads.Show(AdFormat::Interstitial, t.Callbacks());
    // With a loaded ad waiting, Show puts it on screen within the call itself, with no Step in
    // between.
    EXPECT_TRUE(ads.isShowing());
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial)) << "a shown ad is used up";
    ASSERT_TRUE(StepUntil([&] { return t.total() > 0; }, 60));
    EXPECT_EQ(t.closed, 1);
    EXPECT_EQ(loaded, 1);
}

// One full-screen ad is accepted at a time, and the place is taken from the moment Show is called,
// even while that ad is still loading. The refused callers get their own error, and the first show
// goes on to its reward and close.
TEST_F(AdsTest, RefusedShowsFailWithoutDisturbingTheAdOnScreen) {
    HouseAdNetwork& ads = Use();
    Tally first, second, banner;
    ads.Show(AdFormat::Rewarded, first.Callbacks());
    ads.Show(AdFormat::Interstitial, second.Callbacks());  // while the first still loads
    ads.Show(AdFormat::Banner, banner.Callbacks());
    EXPECT_EQ(second.total() + banner.total(), 0) << "answers come in a later update";
    Step();
    EXPECT_EQ(second.failed, 1);
    EXPECT_EQ(second.error, "An ad is already showing");
    EXPECT_EQ(banner.failed, 1);
    EXPECT_EQ(banner.error, "Banners show with ShowBanner");
    ASSERT_TRUE(StepUntil([&] { return first.total() > 0; }, 120));
    EXPECT_EQ(first.rewarded, 1);
    EXPECT_EQ(first.closed, 1);
    EXPECT_EQ(second.total(), 1);
}

// Runs 101 loads per fill rate. The first is scripted to fail and is kept apart from the rest,
// which leaves 100 loads to count.
TEST_F(AdsTest, FillRateDecidesOnceTheScriptRunsOut) {
    struct Case {
        float fillRate;
        int minFills, maxFills;  // of 100 loads
    };
    // For independent draws at a rate of 0.5, the mean is 50 fills with a standard deviation of 5,
    // so 35 to 65 allows three deviations either way. Rates 0 and 1 leave no room for chance.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 100, 100}, Case{0.5f, 35, 65}}) {
        SCOPED_TRACE(c.fillRate);
        auto s = Quick();
        s.fillRate = c.fillRate;
        s.loadDelaySeconds = 0;
        HouseAdNetwork& ads = Use(s);
        // Scripted as a failure even for a fill rate of 1, where the rate alone could not produce
        // one.
        ads.ScriptNext(HouseAdNetwork::Outcome::NoFill);
        int fills = 0, answers = 0;
        bool firstFilled = true;
        for (int i = 0; i < 101; ++i) {
            ads.Load(AdFormat::AppOpen, [&](bool filled, const std::string&) {
                if (answers++ == 0) firstFilled = filled;
                else fills += filled;
            });
            Step(2);
            // Uses up the filled ad, so the next turn of the loop starts a new load instead of
            // finding one ready.
            if (ads.IsReady(AdFormat::AppOpen)) {
                ads.Show(AdFormat::AppOpen, {});
                ads.Close();
            }
        }
        EXPECT_EQ(answers, 101);
        EXPECT_FALSE(firstFilled) << "the script goes first";
        EXPECT_GE(fills, c.minFills);
        EXPECT_LE(fills, c.maxFills);
    }
}

TEST_F(AdsTest, BannerShowsAndHidesAsAStrip) {
    ASSERT_TRUE(Graphics::InitSurface(540, 960));
    HouseAdNetwork& ads = Use();
    RenderSystem::SetClearColor(Color::Black());
    const Rect strip = HouseAdNetwork::BannerRect(BannerPosition::Bottom);
    // A point near the left edge, halfway up the strip. It is read once with the banner up and
    // once after hiding it.
    const int x = 4, y = static_cast<int>(strip.y + strip.h * 0.5f);
    Color c;

    EXPECT_FALSE(ads.bannerVisible());
    ads.ShowBanner(BannerPosition::Bottom);
    EXPECT_TRUE(ads.bannerVisible());
    EXPECT_EQ(ads.bannerSize().width, 540) << "the strip spans the screen";
    EXPECT_EQ(ads.bannerSize().height, static_cast<int>(strip.h));
    // The banner's state changes at once, but its pixels appear when the next frame is drawn.
    Step();
    ASSERT_TRUE(Graphics::ReadPixel(x, y, c));
    EXPECT_GT(c.r, 0.8f) << "a light strip along the bottom";
    ASSERT_TRUE(Graphics::ReadPixel(x, 400, c));
    EXPECT_EQ(c, Color::Black()) << "the game above it stays visible";

    ads.HideBanner();
    EXPECT_FALSE(ads.bannerVisible());
    Step();
    ASSERT_TRUE(Graphics::ReadPixel(x, y, c));
    EXPECT_EQ(c, Color::Black());
    Graphics::Shutdown();
}

TEST_F(AdsTest, FullScreenAdCoversTheGameWithAPanelAndWords) {
    ASSERT_TRUE(Graphics::InitSurface(540, 960));
    HouseAdNetwork& ads = Use();
    RenderSystem::SetClearColor(Color::Black());
    Tally t;
    ads.Show(AdFormat::Rewarded, t.Callbacks());
    // Waits until the ad is really up and then, through the Step below, draws a frame with it
    // before any pixel is read.
    ASSERT_TRUE(StepUntil([&] { return ads.isShowing() && ads.showSeconds() > 0.05f; }, 60));
    Step();
    Color c;
    ASSERT_TRUE(Graphics::ReadPixel(270, 480, c));
    EXPECT_NE(c, Color::Black()) << "the panel covers the middle";
    const Rect b = HouseAdNetwork::CloseButtonRect();
    // Two pixels in from the corner falls on the button's own surface, away from its centre.
    ASSERT_TRUE(Graphics::ReadPixel(static_cast<int>(b.x + 2), static_cast<int>(b.y + 2), c));
    EXPECT_GT(c.r, 0.25f) << "the close button is drawn";
    auto words = OverlayText::Render("Advertisement", 40);
    ASSERT_NE(words, nullptr) << "the font renders";
    EXPECT_GT(words->width(), 100);

    ASSERT_TRUE(StepUntil([&] { return t.total() > 0; }, 120));
    // One more frame is needed here, since the last one drawn may still hold the panel.
    Step();
    ASSERT_TRUE(Graphics::ReadPixel(270, 480, c));
    EXPECT_EQ(c, Color::Black()) << "gone once closed";
    Graphics::Shutdown();
}

}  // namespace

// Handed promotions, each full-screen ad shows the next one in turn and the banner steps through
// them on its own, each time it comes up; a new list starts from its first. Drawn, the card takes
// the promotion's accent instead of the plain grey.
TEST_F(AdsTest, EachAdShowsTheNextPromotionAndTheBannerStepsOnItsOwn) {
    ASSERT_TRUE(Graphics::InitSurface(540, 960));
    HouseAdNetwork& ads = Use();
    RenderSystem::SetClearColor(Color::Black());
    std::vector<AdPromotion> cards(3);
    const char* kickers[] = {"ONE", "TWO", "THREE"};
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].kicker = kickers[i];
        cards[i].title = std::string("CARD ") + kickers[i];
        cards[i].accent = Color(0.2f, 0.9f, 0.3f, 1);
    }
    // One card has a picture and the other two do without, so both kinds are shown.
    cards[0].picture = "enginetest/spinner.png";
    ads.SetPromotions(cards);
    EXPECT_EQ(ads.shownPromotion(), nullptr) << "nothing on screen yet";

    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Tally t;
        // The second show uses another format to prove that full-screen formats share one
        // sequence: ONE as an interstitial, TWO as a rewarded ad, THREE, then round to ONE again.
        ads.Show(i == 1 ? AdFormat::Rewarded : AdFormat::Interstitial, t.Callbacks());
        ASSERT_TRUE(StepUntil([&] { return ads.isShowing(); }, 60));
        ASSERT_NE(ads.shownPromotion(), nullptr);
        shown.push_back(ads.shownPromotion()->kicker);
        if (i == 0) {
            // The accent frames the card where the plain one is grey.
            Step();
            Color c;
            ASSERT_TRUE(Graphics::ReadPixel(26, 480, c));
            // The accent is (0.2, 0.9, 0.3), so strong green with little red cannot be mistaken
            // for grey, whose channels are equal.
            EXPECT_GT(c.g, 0.8f);
            EXPECT_LT(c.r, 0.3f);
        }
        // The callbacks point into this turn's Tally, so the show must have answered before the
        // loop lets it go.
        ASSERT_TRUE(StepUntil([&] { return t.total() > 0; }, 120));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ONE", "TWO", "THREE", "ONE"}));

    std::vector<std::string> banners;
    for (int i = 0; i < 3; ++i) {
        // The banner begins at ONE although the full-screen ads have moved on four times, so the
        // two keep separate positions. It advances when it comes up after being hidden, and a
        // repeated call while it is visible changes nothing.
        ads.ShowBanner();
        ads.ShowBanner();  // already up: the same one
        ASSERT_NE(ads.bannerPromotion(), nullptr);
        banners.push_back(ads.bannerPromotion()->kicker);
        ads.HideBanner();
        EXPECT_EQ(ads.bannerPromotion(), nullptr);
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"ONE", "TWO", "THREE"}));

    ads.SetPromotions({cards[2]});
    Tally t;
    ads.Show(AdFormat::Interstitial, t.Callbacks());
    ASSERT_TRUE(StepUntil([&] { return ads.isShowing(); }, 60));
    EXPECT_EQ(ads.shownPromotion()->kicker, "THREE");
    ads.Close();
    // Lets the answer to Close arrive while the Tally it reports to still exists.
    Step(2);
    Graphics::Shutdown();
}
