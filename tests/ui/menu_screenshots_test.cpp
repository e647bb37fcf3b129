// The menus drawn at 540 x 960 into pictures, reached by clicks as a player
// would: home, the mode list, its stage chooser, a locked mode's warning, free play and the week
// browser, and the challenge road map with its goal popup. Every text on
// screen must fit its box: a word wider than its box, or wrapped lines that
// the box cuts off, read badly on a phone; nor may the banner ad cover the
// end of the song list. BEATDUEL_MENU_SHOTS names a folder
// to keep the pictures in, to look at them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/app/application.h"
#include "engine/render/graphics.h"
#include "engine/ui/scroll_rect.h"
#include "progress/achievement_collection.h"
#include "progress/achievement_notification_controller.h"
#include "engine/ui/text.h"
#include "progress/challenge.h"
#include "services/banner_area.h"
#include "tests/ui/scene_flow_fixture.h"

namespace {

class MenuScreenshotTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        RestartDrawnAtPhoneSize(shots_.File("unused.png"));
    }

    std::string ShotPath(const std::string& name) const {
        const char* keep = std::getenv("BEATDUEL_MENU_SHOTS");
        return (keep ? std::string(keep) : shots_.path()) + "/" + name + ".png";
    }
    void Shoot(const std::string& name) {
        Step(30);  // the screen's own animations settle
        engine::Graphics::CaptureAtEndOfFrame(ShotPath(name));
        Step();
        EXPECT_TRUE(engine::Graphics::lastCaptureOk()) << name;
    }

    // The texts on screen that do not fit their boxes, one line each.
    static std::string TextsThatDoNotFit() {
        std::ostringstream out;
        for (engine::Text* text : engine::World::FindObjectsOfType<engine::Text>()) {
            if (text->text.empty() || !text->object()->activeInHierarchy()) continue;
            const engine::Rect box = engine::RectTransform::Of(text->object())->rect();
            const engine::Vec2 wide = text->PreferredSize();
            const int lines = std::max(1, text->lineCount());
            const int written = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
            const float lineHeight = wide.y / static_cast<float>(written);
            bool fits = true;
            if (text->horizontalOverflow == engine::Text::HorizontalOverflow::Overflow) fits = wide.x <= box.w + 1;
            else if (text->verticalOverflow == engine::Text::VerticalOverflow::Truncate)
                fits = static_cast<float>(lines) * lineHeight * text->lineSpacing <= box.h + lineHeight * 0.35f;
            // A single word wider than its box spills out even when wrapping.
            if (fits && lines == 1 && wide.x > box.w + 1) fits = false;
            if (!fits)
                out << "'" << text->text << "' in " << text->object()->name() << ": " << wide.x << "x" << wide.y
                    << " for a box of " << box.w << "x" << box.h << ", " << lines << " lines\n";
        }
        return out.str();
    }

    testing_support::TempDir shots_;
};

TEST_F(MenuScreenshotTest, EveryMenuReadsWithItsTextsInsideTheirBoxes) {
    OpenTitle();
    Shoot("home");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "home";

    Click("EnterButton");
    ASSERT_TRUE(UntilScene("ModeSelect2"));
    ASSERT_TRUE(UntilLoaded());
    Shoot("mode-select");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "mode select";

    Click("CharacterButton");
    Click("TabSTAGE");
    ASSERT_TRUE(StepUntil([] { return Find("Cell-week9-curtain-call") != nullptr; }, 120)) << "every stage listed";
    Shoot("looks-stage");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "stage chooser";
    Click("LooksBack");

    Click("StoryMode");
    Shoot("week-select");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "week select";
    Key(SDLK_ESCAPE);

    // A locked mode's warning, its rule drawn as a line between its two texts.
    Click("StoryModeNoteUp");
    Shoot("lock-warning");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "lock warning";
    Key(SDLK_ESCAPE);

    Click("FreePlay");
    ASSERT_TRUE(UntilScene("LevelSelect2"));
    ASSERT_TRUE(UntilLoaded());
    Shoot("free-play");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "free play";
    // The list ends above the banner ad, so its last row can be read whole.
    ASSERT_GT(BannerArea::heightDevideWidth, 0) << "a banner is up in free play";
    const engine::Rect list = engine::RectTransform::Of(Find("SongList"))->screenRect();
    EXPECT_LE(list.y + list.h, 960 - 540 * BannerArea::heightDevideWidth);
}

TEST_F(MenuScreenshotTest, TheRoadMapAndItsGoalPopupReadWithTheirTextsInsideTheirBoxes) {
    OpenTitle();
    // Some goals passed, so the marks are drawn too.
    const auto& map = ChallengeRoadMap::Shared();
    map->Find("first-light")->ChallengeAchievements()[0]->GetOver("first-light");
    map->Find("paper-trail")->ChallengeAchievements()[0]->GetOverByAds("paper-trail");
    Enter("Challenge");
    ASSERT_TRUE(UntilLoaded());
    Shoot("challenge");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "road map, every node";
    Key(SDLK_RETURN);
    Shoot("goal-popup");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "goal popup";
}

TEST_F(MenuScreenshotTest, TheAchievementListReadsAtItsTopAndItsEnd) {
    // One collected, one counting, so every kind of row is drawn.
    engine::Prefs::SetInt("AchievementStorage_Collected_hard_no_miss", 1);
    engine::Prefs::SetInt("AchievementCounterKey_porch_lights_losses_3", 2);
    OpenTitle();
    Click("AchievementsButton");
    Shoot("achievements");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "the top of the list";
    engine::Object* list = Find("AchievementCenter")->Find("List");
    list->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 1});
    Shoot("achievements-end");
    EXPECT_EQ(TextsThatDoNotFit(), "") << "the end of the list";
    // The last row's bar: two of three filled, the rest its dark track.
    const engine::Rect bar = engine::RectTransform::Of(list->Find("Content")->children().back()->Find("Progress/Fill"))->screenRect();
    ASSERT_GT(bar.w, 0);
    SDL_Surface* raw = IMG_Load(ShotPath("achievements-end").c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    auto green = [shot](float x, float y) {
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + static_cast<int>(y) * shot->pitch + static_cast<int>(x) * 4;
        return p[1] > 180 && p[0] < 160;
    };
    const float y = bar.y + bar.h / 2;
    EXPECT_TRUE(green(bar.x + bar.w * 0.3f, y));
    EXPECT_TRUE(green(bar.x + bar.w * 0.6f, y));
    EXPECT_FALSE(green(bar.x + bar.w * 0.8f, y));
    SDL_FreeSurface(shot);
}

TEST_F(MenuScreenshotTest, TheAchievementPopupsReadOverTheScreen) {
    OpenTitle();
    // The longest texts of ours, three at once as a cleared week brings them.
    std::vector<AchievementPtr> shown;
    const std::shared_ptr<AchievementCollection> ours = AchievementCollection::Load();
    for (const AchievementPtr& a : ours->allAchievements)
        if (a->id == "clean_week_9" || a->id == "clean_free_plays_3_in_a_sitting" || a->id == "sunday_night_owl")
            shown.push_back(a);
    ASSERT_EQ(shown.size(), 3u);
    AchievementNotificationController::ForRun()->Show(shown);
    Shoot("achievement-popups");
    EXPECT_EQ(TextsThatDoNotFit(), "");
}

}  // namespace
