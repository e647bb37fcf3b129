// Our house ads as a player meets them in the real game: each full-screen ad
// and the banner promote one of our own weeks or modes, made from the
// catalogue at start-up, drawn at 540 x 960 with the stage's picture, the
// singers' faces and the words that say what it is; without any promotions
// the plain card is left. BEATDUEL_AD_SHOTS names a folder to keep the
// pictures in, to look at them.
#include "ui/house_promotions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/app/application.h"
#include "engine/render/graphics.h"
#include "engine/services/house_ad_network.h"
#include "foundation/session/song_data.h"
#include "scenes/start_up.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/home_controller.h"

namespace {

using engine::AdFormat;
using engine::AdPromotion;
using engine::Color;

class HousePromotionsTest : public SceneFlowTest {
protected:
    static constexpr float kAdSeconds = 2;
    // The game drawn into pixels at a phone's size, its ads staying up until closed.
    void OpenDrawnGame() {
        RestartDrawnAtPhoneSize(shots_.File("unused.png"));
        engine::HouseAdNetwork::Settings s = AdSettings(0.1f, 1.0f, kAdSeconds);
        s.closesItself = false;
        auto net = std::make_unique<engine::HouseAdNetwork>(s);
        house = net.get();
        engine::AdNetwork::Set(std::move(net));
        OpenTitle();
        house->Close();  // the app-open ad of a cold start
        Step(30);
    }
    std::string ShotPath(const std::string& name) const {
        const char* keep = std::getenv("BEATDUEL_AD_SHOTS");
        return (keep ? std::string(keep) : shots_.path()) + "/" + name + ".png";
    }
    void Shoot(const std::string& name) {
        engine::Graphics::CaptureAtEndOfFrame(ShotPath(name));
        Step();
        EXPECT_TRUE(engine::Graphics::lastCaptureOk()) << name;
    }
    static Color Pixel(int x, int y) {
        Color c;
        EXPECT_TRUE(engine::Graphics::ReadPixel(x, y, c));
        return c;
    }
    // How many of the pixels in a row across the card's art differ from their neighbours: a
    // picture has many, a flat card none.
    static int Detail(int y) {
        int changes = 0;
        Color last = Pixel(40, y);
        for (int x = 42; x < 500; x += 2) {
            const Color c = Pixel(x, y);
            if (std::abs(c.r - last.r) + std::abs(c.g - last.g) + std::abs(c.b - last.b) > 0.03f) ++changes;
            last = c;
        }
        return changes;
    }
    void ShowFullScreen(AdFormat format) {
        house->Load(format);
        ASSERT_TRUE(StepUntil([&] { return house->IsReady(format); }, 60));
        house->Show(format, {});
        ASSERT_TRUE(house->isShowing());
        Step(40);  // into its run, the countdown going
    }

    testing_support::TempDir shots_;
    engine::HouseAdNetwork* house = nullptr;
};

// What the catalogue gives: every week of the story in the build with its stage and its singers,
// the download week with its faces, and free play; each one says what it is and what to press.
TEST_F(HousePromotionsTest, TheCatalogueGivesACardForEachWeekAndForFreePlay) {
    std::shared_ptr<SongData> catalogue = SongData::Load(scenes::kCataloguePath);
    ASSERT_TRUE(catalogue);
    const std::vector<AdPromotion> cards = HousePromotions::FromCatalogue(*catalogue);
    std::set<std::string> kickers;
    int stages = 0;
    for (const AdPromotion& card : cards) {
        SCOPED_TRACE(card.kicker);
        EXPECT_TRUE(kickers.insert(card.kicker).second) << "one card each";
        EXPECT_FALSE(card.title.empty());
        EXPECT_FALSE(card.body.empty());
        EXPECT_FALSE(card.action.empty());
        EXPECT_FALSE(card.faces.empty());
        for (const std::string& face : card.faces) EXPECT_TRUE(engine::Resources::AssetExists(face)) << face;
        if (!card.picture.empty()) {
            EXPECT_TRUE(engine::Resources::AssetExists(card.picture)) << card.picture;
            ++stages;
        }
    }
    for (int week = 1; week <= 9; ++week)
        EXPECT_TRUE(kickers.count("STORY MODE \xC2\xB7 WEEK " + std::to_string(week))) << week;
    EXPECT_TRUE(kickers.count("NEW \xC2\xB7 WEEK 10")) << "the download week";
    EXPECT_TRUE(kickers.count("FREE PLAY"));
    EXPECT_EQ(kickers.count("STORY MODE \xC2\xB7 WEEK 0"), 0u) << "the tutorial is not promoted";
    EXPECT_GE(stages, 10) << "the weeks in the build and free play carry a stage";
    ASSERT_GE(cards.size(), 3u);
    EXPECT_NE(cards[0].kicker.substr(0, 5), cards[1].kicker.substr(0, 5)) << "the first ads differ in kind";
    const AdPromotion& week3 = *std::find_if(cards.begin(), cards.end(), [](const AdPromotion& c) {
        return c.kicker == "STORY MODE \xC2\xB7 WEEK 3";
    });
    EXPECT_EQ(week3.title, "SING AGAINST MARINA");
    EXPECT_EQ(week3.picture, "maps/week3/background.png");
    EXPECT_EQ(week3.faces, (std::vector<std::string>{"chars/icons/marina.png", "chars/icons/nova.png"}));
    EXPECT_EQ(week3.action, "PLAY WEEK 3");
}

// The game hands its cards to the ad network as it starts; each ad shows the next one, drawn with
// its picture, for its set length and with its close button; the banner steps through them too.
TEST_F(HousePromotionsTest, EachAdOfTheGameShowsTheNextOfItsOwnPromotions) {
    OpenDrawnGame();
    const std::vector<AdPromotion>& cards = house->promotions();
    ASSERT_GE(cards.size(), 10u) << "installed at start-up from the catalogue";
    // The app-open ad of the cold start took the first card.
    for (size_t i = 1; i < 4; ++i) {
        const AdFormat format = i == 2 ? AdFormat::Rewarded : AdFormat::Interstitial;
        ShowFullScreen(format);
        ASSERT_NE(house->shownPromotion(), nullptr);
        EXPECT_EQ(house->shownPromotion()->kicker, cards[i % cards.size()].kicker);
        Shoot("ad-" + std::to_string(i));
        // A stage picture across the card's top; the download week's stage comes with it.
        if (!house->shownPromotion()->picture.empty()) {
            EXPECT_GT(Detail(250), 20);
        }
        const engine::Rect close = engine::HouseAdNetwork::CloseButtonRect();
        const Color button = Pixel(static_cast<int>(close.x + 4), static_cast<int>(close.y + 4));
        EXPECT_GT(button.r, 0.25f) << "the close button";
        // The set length runs out, then the close button ends it.
        Step(static_cast<int>(kAdSeconds * 60));
        EXPECT_GE(house->showSeconds(), kAdSeconds);
        EXPECT_TRUE(house->isShowing()) << "in a window the player closes it";
        house->Close();
        Step(2);
        EXPECT_FALSE(house->isShowing());
    }

    house->ShowBanner();
    Step(2);
    ASSERT_NE(house->bannerPromotion(), nullptr);
    const std::string first = house->bannerPromotion()->kicker;
    Shoot("banner");
    const Color strip = Pixel(270, 960 - 6);
    EXPECT_LT(strip.r + strip.g + strip.b, 1.5f) << "the promotion's dark strip, not the plain light one";
    house->HideBanner();
    house->ShowBanner();
    EXPECT_NE(house->bannerPromotion()->kicker, first) << "the next one when it comes up again";
    house->HideBanner();
}

// Without promotions the network keeps its plain card.
TEST_F(HousePromotionsTest, WithoutPromotionsThePlainCardIsLeft) {
    OpenDrawnGame();
    house->SetPromotions({});
    ShowFullScreen(AdFormat::Interstitial);
    EXPECT_EQ(house->shownPromotion(), nullptr);
    Shoot("plain");
    EXPECT_LE(Detail(250), 2) << "the flat card";
    house->Close();
}

}  // namespace
