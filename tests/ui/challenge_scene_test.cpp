// The challenge road map scene as the game builds it, headless, over our own
// road map: nodes drawn got over, playable or locked with their links, goal
// rows with their marks, the goal popup and what its play button does for a
// goal passed, passed by an ad or not passed, the keys, and the way in from
// the mode list.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/services/analytics_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/network_connection_status.h"
#include "progress/challenge.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/challenge_achievement_detail.h"
#include "ui/challenge_achievement_item_controller.h"
#include "ui/challenge_controller.h"
#include "ui/challenge_item_controller.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/toast_manager.h"

namespace {

// Design events and the interstitials and rewarded ads shown.
struct Recorder : engine::AnalyticsSink {
    // Design event ids in the order they were sent, without the ad ones.
    std::vector<std::string> designs;
    int interstitials = 0;
    void Design(std::string_view id, std::optional<double>) override {
        // rfind from position 0 matches only a leading "Ads:", so ad bookkeeping stays out of
        // designs and the counts below see the game's own events.
        if (id.rfind("Ads:", 0) != 0) designs.emplace_back(id);
    }
    void Progression(engine::ProgressionStatus, std::string_view, std::string_view, std::string_view,
                     std::optional<double>) override {}
    void Ad(engine::AdAction action, engine::AdFormat format, std::string_view) override {
        // An ad counts once it is really shown; the other actions reported for it leave the count
        // alone.
        if (action != engine::AdAction::Shown) return;
        if (format == engine::AdFormat::Interstitial) ++interstitials;
    }
};

}  // namespace

// Each test starts with a small catalogue, a session on it and recorders for events and sounds.
// The helpers find the map, its nodes and its popup anew on every call, because a test may open
// the scene several times and pointers from the earlier one would be stale.
class ChallengeSceneTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        // These two are static and outlive a test, so they are cleared here and again in TearDown;
        // otherwise a challenge started by one test would still be the one being played in the
        // next.
        BaseChallenge::PlayingChallenge = nullptr;
        BaseChallenge::PlayingChallengeAchievement = nullptr;
        // The ids matter: the first goal of "first-light" plays "week1-porch-lights", which the
        // play tests look for in the session.
        auto songs = Catalogue({{"tutorial", 0, "Maestro"},
                                {"week1-porch-lights", 1, "Otto"},
                                {"week1-paper-boats", 1, "Otto"},
                                {"week1-night-drive", 1, "Otto"}});
        // With an icon on every song, a goal row without a picture means that the row failed to
        // look up its opponent.
        for (const auto& s : songs->listSong) s->opCharacterIcon = ShapeSprites::Disc(32);
        GameStatic* prefs = MakePrefsLayer(songs);
        // OpenMap loads another scene, and the prefs layer has to live through that change.
        prefs->object()->DontDestroyOnLoad();
        session = MakeSession(songs);
        auto sink = std::make_unique<Recorder>();
        // The sink takes over ownership in the Set call below, so the raw pointer is kept first.
        // It is good until TearDown replaces the sink.
        recorder = sink.get();
        engine::AnalyticsSink::Set(std::move(sink));
        // Effects and the music stop go into one list, so a test can check their order as well as
        // their names.
        MenuAudio::playSfx = [this](const std::string& name) { sounds.push_back(name); };
        MenuAudio::stopBgm = [this] { sounds.push_back("stop music"); };
    }
    void TearDown() override {
        BaseChallenge::PlayingChallenge = nullptr;
        BaseChallenge::PlayingChallengeAchievement = nullptr;
        // This gives up the sink that recorder points to; nothing may read recorder afterwards.
        engine::AnalyticsSink::Set(nullptr);
        SceneFlowTest::TearDown();
    }

    // Goals have to be passed before this call to show up on the map, since nodes take their state
    // when they are built. A failed ASSERT in here leaves only this helper, and the test itself
    // runs on.
    void OpenMap() {
        Enter("Challenge");
        ASSERT_TRUE(UntilLoaded());
        Step(3);
    }
    static ChallengeController* Map() { return engine::World::FindObjectOfType<ChallengeController>(); }
    // The popup is inactive while hidden, so the search has to include inactive objects; without
    // that, asking isShown on a closed popup would go through a null pointer.
    static ChallengeAchievementDetail* Popup() { return engine::World::FindObjectOfType<ChallengeAchievementDetail>(true); }
    // Returns null for an id with no node. The map itself must already be open, since Map() is
    // used unchecked.
    static ChallengeItemController* Node(const std::string& id) {
        for (ChallengeItemController* n : Map()->Nodes())
            if (n->Id() == id) return n;
        return nullptr;
    }
    // Null when the node is missing or has too few rows: with two rows, goal 1 is the last that
    // gives a row. Callers assert on it before use.
    static ChallengeAchievementItemController* Row(const std::string& challenge, size_t goal) {
        ChallengeItemController* node = Node(challenge);
        return node && node->Rows().size() > goal ? node->Rows()[goal] : nullptr;
    }
    // Reads the shared road map and not the scene, so it works before the map is opened. The id
    // must exist and the goal must be in range, as neither is checked.
    static std::shared_ptr<ChallengeAchievement> Goal(const std::string& challenge, size_t goal) {
        return ChallengeRoadMap::Shared()->Find(challenge)->ChallengeAchievements()[goal];
    }
    // A click on the middle of an object, then two frames.
    void ClickOn(engine::Object* o) {
        ASSERT_NE(o, nullptr);
        // Lets pending changes, such as the scroll made in OpenGoal, settle before the rectangle
        // is read; the click goes to a screen position and would miss an object that moves
        // afterwards.
        Step();
        const engine::Rect r = engine::RectTransform::Of(o)->screenRect();
        // The middle of the rectangle: one at x 100 with width 40 is clicked at x 120.
        engine::SimulatedInput::Click({r.x + r.w / 2, r.y + r.h / 2});
        Step(2);
    }
    // Goes the player's way: scroll to the node, click the row, see the popup. A locked goal would
    // fail the last check, so tests of locked goals use ClickOn directly.
    void OpenGoal(const std::string& challenge, size_t goal) {
        ChallengeAchievementItemController* row = Row(challenge, goal);
        ASSERT_NE(row, nullptr) << challenge;
        // The click is a real screen position, so a node far down the map must be scrolled into
        // view first.
        Map()->scrollContainer->ScrollTo({0, engine::RectTransform::Of(Node(challenge)->object())->anchoredPosition.y});
        ClickOn(row->object());
        ASSERT_TRUE(Popup()->isShown()) << challenge;
    }
    // Counts exact ids, challenge and goal included, so an event sent for another goal does not
    // add to it.
    int Count(const std::string& design) const {
        return static_cast<int>(std::count(recorder->designs.begin(), recorder->designs.end(), design));
    }
    // Starts ads that load in a tenth of a second, run for one second and close themselves, so no
    // test has to click one away. A fillRate of 1 gives an ad for each request and 0 gives none.
    static engine::HouseAdNetwork& HouseAds(float fillRate) {
        engine::HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.1f;
        s.fillRate = fillRate;
        s.adSeconds = 1;
        s.closesItself = true;
        return testing_support::StartHouseAds(s);
    }

    LevelController* session = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(ChallengeSceneTest, NodesShowTheirStateLinksAndGoalMarks) {
    // The first challenge passed on its first goal, the second bought with an ad.
    Goal("first-light", 0)->GetOver("first-light");
    // Both goals are recorded before the map opens, so the first build must already read them from
    // the store.
    Goal("paper-trail", 0)->GetOverByAds("paper-trail");
    OpenMap();
    ASSERT_EQ(Map()->Nodes().size(), 13u);
    // A missing link is drawn faint by its alpha and not switched off, so the table compares
    // colours where it compares activeSelf for the lock.
    constexpr float kOff = ChallengeItemController::kHiddenLinkAlpha;
    // left and right are the alphas expected of the two link pictures. The first node of a
    // branching row links only to its right, the last only to its left and a middle one both ways,
    // so "garden" between "workshop" and "bonus-stage" has 1 on both sides. A locked node has an
    // empty state text, and the last challenge has no bottom piece.
    struct Case {
        const char* id;
        const char* kind;
        float left, right;
        bool locked, bottom;
        const char* state;
    } cases[] = {
        {"first-light", "alone", kOff, kOff, false, true, "DONE"},
        {"paper-trail", "alone", kOff, kOff, false, true, "DONE"},
        {"night-shift", "left", kOff, 1, false, true, "PLAY"},
        {"side-street", "right", 1, kOff, false, true, "PLAY"},
        {"sizzle", "alone", kOff, kOff, true, true, ""},
        {"workshop", "left", kOff, 1, true, true, ""},
        {"garden", "center", 1, 1, true, true, ""},
        {"bonus-stage", "right", 1, kOff, true, true, ""},
        {"curtain-call", "alone", kOff, kOff, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ChallengeItemController* node = Node(c.id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Kind().Value, c.kind);
        EXPECT_FLOAT_EQ(node->left->color.a, c.left);
        EXPECT_FLOAT_EQ(node->right->color.a, c.right);
        EXPECT_EQ(node->lockObject->activeSelf(), c.locked);
        EXPECT_EQ(node->bottom->activeSelf(), c.bottom);
        EXPECT_EQ(node->txtState->text, c.state);
        // The lock reaches every goal row of the node: its buttons cannot be pressed.
        for (ChallengeAchievementItemController* row : node->Rows()) EXPECT_EQ(row->button->interactable, !c.locked);
    }
    // A goal passed by play and one passed by an ad carry different marks, and one never excuses
    // the other. Either of them brings the icon to full alpha; a goal not passed keeps the dimmed
    // one.
    struct RowCase {
        const char* challenge;
        size_t goal;
        const char* title;
        bool collected, byAds;
        float iconAlpha;
    } rows[] = {
        {"first-light", 0, "Not one slip", true, false, 1},
        {"first-light", 1, "Keep it steady", false, false, ChallengeAchievementItemController::kNotPassedIconAlpha},
        {"paper-trail", 0, "Fold the points", false, true, 1},
        {"night-shift", 0, "Eyes on the road", false, false, ChallengeAchievementItemController::kNotPassedIconAlpha},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.title);
        ChallengeAchievementItemController* row = Row(r.challenge, r.goal);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->txtTitle->text, r.title);
        EXPECT_EQ(row->collectedIcon->activeSelf(), r.collected);
        EXPECT_EQ(row->byPassIcon->activeSelf(), r.byAds);
        EXPECT_FLOAT_EQ(row->icon->color.a, r.iconAlpha);
        EXPECT_NE(row->icon->GetSprite(), nullptr) << "the opponent of the goal's song";
    }
    // Branches side by side; where they meet, the map goes on under the deepest of them.
    auto rect = [](const char* id) { return engine::RectTransform::Of(Node(id)->object())->screenRect(); };
    // Screen y grows downwards here. Branches of one row share the same y and must not overlap
    // sideways, which is why the left one's x plus its width is compared with the right one's x.
    EXPECT_FLOAT_EQ(rect("night-shift").y, rect("side-street").y);
    EXPECT_LT(rect("night-shift").x + rect("night-shift").w, rect("side-street").x);
    // The next challenge must start below the bottom edge of the branch, its y plus its height,
    // and not merely below its top.
    EXPECT_GT(rect("sizzle").y, rect("night-shift").y + rect("night-shift").h);
    EXPECT_GT(rect("magic-hour").y, rect("snowline").y + rect("snowline").h);
    EXPECT_FLOAT_EQ(rect("workshop").y, rect("bonus-stage").y);
    // Building again leaves one node a challenge.
    Map()->Show();
    // Gives the rebuild two frames to finish before the nodes are counted; a build that added to
    // the old nodes would give 26.
    Step(2);
    EXPECT_EQ(Map()->Nodes().size(), 13u);
}

// Nodes do not follow the goals live: a goal passed while the map is open takes effect when Show
// builds the map again.
TEST_F(ChallengeSceneTest, PassingAGoalOpensTheNextChallengeAtTheNextBuild) {
    OpenMap();
    EXPECT_TRUE(Node("paper-trail")->lockObject->activeSelf());
    ClickOn(Row("paper-trail", 0)->object());
    EXPECT_FALSE(Popup()->isShown()) << "a locked goal opens nothing";
    // The second goal alone is passed, so any one goal of a challenge is enough to open the next;
    // the first does not have to come before it.
    Goal("first-light", 1)->GetOver("first-light");
    Map()->Show();
    Step(2);
    EXPECT_FALSE(Node("paper-trail")->lockObject->activeSelf());
    EXPECT_EQ(Node("paper-trail")->txtState->text, "PLAY");
    // Opening goes one step at a time: "paper-trail" is playable now but not passed, so what
    // follows it stays locked.
    EXPECT_TRUE(Node("night-shift")->lockObject->activeSelf());
}

// Follows the play button from the press to the level. A goal passed by an ad asks for another ad
// at each play, while one not passed or passed by play starts at once.
TEST_F(ChallengeSceneTest, ThePlayButtonStartsTheGoalAtOnceOrAfterARewardedAd) {
    // The first two cases run with a fill of 0, so they also prove that no ad is needed there.
    // toast is read only in the case that does not play.
    struct Case {
        const char* name;
        bool passed, passedByAds;
        float fill;  // of the ads
        bool plays;
        const char* toast;
    } cases[] = {
        {"not passed", false, false, 0, true, ""},
        {"passed", true, false, 0, true, ""},
        {"passed by an ad, an ad watched", false, true, 1, true, ""},
        {"passed by an ad, no ad", false, true, 0, false, ChallengeAchievementDetail::kNoAdsText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the goals recorded by the case before, or "passed" would carry over into the cases
        // about ads. The launches are set after the wipe, so it cannot undo them.
        engine::Prefs::DeleteAll();
        SetLaunches(1);  // too early for interstitials
        BaseChallenge::PlayingChallenge = nullptr;
        recorder->designs.clear();
        sounds.clear();
        // Both values are the opposite of what a challenge needs, so the checks for easy and not
        // swapped below hold only if the play button resets them.
        session->gameDifficultMode = DifficultMode::hard;
        session->isSwapCharacter = true;
        if (c.passed) Goal("first-light", 0)->GetOver("first-light");
        if (c.passedByAds) Goal("first-light", 0)->GetOverByAds("first-light");
        engine::HouseAdNetwork& ads = HouseAds(c.fill);
        OpenMap();
        OpenGoal("first-light", 0);
        // Compared by pointer at the end, which works because the shared road map hands out the
        // same goal object on every call.
        const auto goal = Goal("first-light", 0);
        EXPECT_EQ(Popup()->txtTitle->text, "Not one slip");
        EXPECT_EQ(Popup()->txtDescription->text, goal->Description());
        EXPECT_EQ(Popup()->adsIcon->activeSelf(), c.passedByAds);
        ClickOn(Popup()->playButton->object());
        // The event marks the wish to watch, not the watching: it is sent once even in the case
        // where no ad can be shown.
        EXPECT_EQ(Count("IChallengeEvent:OnWatchAdsToPlay:first-light:clean"), c.passedByAds ? 1 : 0);
        if (!c.plays) {
            // After the toast another 120 frames pass, so a level that started late in spite of it
            // would be caught by the checks that follow.
            ASSERT_TRUE(StepUntil([&] { return ToastManager::Instance()->lastToast() == c.toast; }, 300));
            Step(120);
            EXPECT_EQ(Active(), "Challenge");
            EXPECT_EQ(Count("IChallengeEvent:OnStartedChallenge:first-light:clean"), 0);
            EXPECT_EQ(BaseChallenge::PlayingChallenge, nullptr);
            continue;
        }
        // The ad is over by the time the level is reached, so whether it was up is noted on every
        // poll and kept once true.
        bool adShown = false;
        ASSERT_TRUE(StepUntil([&] {
            adShown = adShown || ads.isShowing();
            return Active() == "GameChallenge";
        }, 600));
        EXPECT_EQ(adShown, c.passedByAds);
        EXPECT_EQ(session->gameMode, GameMode::Challenge);
        EXPECT_EQ(session->gameDifficultMode, DifficultMode::easy);
        EXPECT_FALSE(session->isSwapCharacter);
        EXPECT_EQ(session->gameNoteDirection, NoteDirection::UP_TO_DOWN);
        EXPECT_EQ(IdOf(session->GetCurrentSong()), "week1-porch-lights");
        // The whole list is compared: the music stops before the confirm sound, and neither is
        // played twice.
        EXPECT_EQ(sounds, (std::vector<std::string>{"stop music", "confirmMenu"}));
        EXPECT_EQ(Count("IChallengeEvent:OnStartedChallenge:first-light:clean"), 1);
        ASSERT_NE(BaseChallenge::PlayingChallenge, nullptr);
        EXPECT_EQ(BaseChallenge::PlayingChallenge->Id(), "first-light");
        EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement, goal);
    }
}

// Shows that the rewarded ad takes the place of the interstitial, so a player does not sit through
// two ads for one start.
TEST_F(ChallengeSceneTest, AnInterstitialComesFirstOnlyOnceTheGameIsLaunchedEnoughAndNotAfterARewardedAd) {
    // A stand-in level, so the way there is not the coming-soon card (which never gets an ad).
    engine::SceneManager::Register(SceneController::SCENE_GAME_CHALLENGE, [] { engine::Object::Create("Level"); });
    // One launch is too few for an interstitial and five are enough. The last case has the same
    // five launches and expects none, so the rewarded ad is what makes the difference.
    struct Case {
        int launches;
        bool passedByAds;
        int interstitials;
    } cases[] = {{1, false, 0}, {5, false, 1}, {5, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.launches << (c.passedByAds ? " by ads" : ""));
        engine::Prefs::DeleteAll();
        SetLaunches(c.launches);
        if (c.passedByAds) Goal("first-light", 0)->GetOverByAds("first-light");
        // An ad is to be had in every case, so a count of 0 means that it was held back and not
        // that none was there.
        HouseAds(1);
        testing_support::OpenAdPacing();
        // The recorder lives through all the cases, so its count starts again for each.
        recorder->interstitials = 0;
        OpenMap();
        OpenGoal("first-light", 0);
        ClickOn(Popup()->playButton->object());
        // The wait is long enough to cover a full ad before the level comes up.
        ASSERT_TRUE(UntilScene("GameChallenge", 900));
        EXPECT_EQ(recorder->interstitials, c.interstitials);
    }
}

// Walks the map by keyboard alone; the selection has to follow the focus into the popup.
TEST_F(ChallengeSceneTest, TheKeysMoveAmongGoalsOpenThePopupAndGoBack) {
    OpenMap();
    Step(2);
    // The first goal is selected without any key pressed, so the arrows have a place to start
    // from.
    EXPECT_EQ(engine::EventSystem::selected(), Row("first-light", 0)->button.get());
    Key(SDLK_DOWN);
    EXPECT_EQ(engine::EventSystem::selected(), Row("first-light", 1)->button.get());
    Key(SDLK_RETURN);
    ASSERT_TRUE(Popup()->isShown());
    // The popup must hold the goal that was selected, the second, and not the first of its node.
    EXPECT_EQ(Popup()->Goal(), Goal("first-light", 1));
    EXPECT_EQ(engine::EventSystem::selected(), Popup()->playButton.get());
    // Escape undoes one layer at a time: the first press closes the popup and stays on the map,
    // and the second leaves for the mode list.
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Popup()->isShown());
    EXPECT_EQ(Active(), "Challenge");
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(UntilScene("ModeSelect2"));
}

TEST_F(ChallengeSceneTest, TheMapOpensOnTheChallengeLastPlayed) {
    // Everything up to the low tide passed: it is playable, far down the map.
    for (const char* id : {"first-light", "paper-trail", "night-shift", "sizzle"})
        ChallengeRoadMap::Shared()->Find(id)->ChallengeAchievements().front()->GetOver(id);
    const auto lowTide = ChallengeRoadMap::Shared()->Find("low-tide");
    // The challenge takes a shared pointer to itself as its first argument, so the caller must
    // hold it in one.
    lowTide->SetPlaying(lowTide, lowTide->ChallengeAchievements().front());
    OpenMap();
    Step(3);
    engine::ScrollRect* scroll = Map()->scrollContainer.get();
    // The offset is 0 at the top of the map, so anything above that shows that the map moved by
    // itself.
    EXPECT_GT(scroll->scrollOffset().y, 0);
    const engine::Rect view = engine::RectTransform::Of(scroll->object())->screenRect();
    const engine::Rect node = engine::RectTransform::Of(Node("low-tide")->object())->screenRect();
    // Both edges are checked, so the node has to be wholly inside the view; one cut off at the
    // bottom would fail.
    EXPECT_GE(node.y, view.y);
    EXPECT_LE(node.y + node.h, view.y + view.h);
    EXPECT_EQ(engine::EventSystem::selected(), Row("low-tide", 0)->button.get());
}

TEST_F(ChallengeSceneTest, TheModeListLeadsToTheMapOnceItsLockOpens) {
    // The lock opens with the last week there is, here the first.
    for (int unlocked : {0, 1}) {
        // Set before the scene is entered, so the mode list is built with this value.
        engine::Prefs::SetInt("current-week-unlock", unlocked);
        Enter("ModeSelect2");
        ASSERT_TRUE(UntilLoaded());
        Click("Challenge");
        // Ninety frames let the open lock reach the map, and give the closed one time to show that
        // nothing happens.
        Step(90);
        EXPECT_EQ(Active(), unlocked == 1 ? "Challenge" : "ModeSelect2") << unlocked;
        EXPECT_EQ(Map() != nullptr, unlocked == 1);
        // A locked entry keeps the player in the list and does not fall back to the coming-soon
        // card.
        EXPECT_EQ(Find("ComingSoonCanvas"), nullptr);
    }
}

// Three ways for a start to fail after the press. Each must leave the map with a toast, without
// the loading screen and ready for another press.
TEST_F(ChallengeSceneTest, AStartThatCannotGoOnSaysWhyAndLeavesTheMapUsable) {
    // Where the song of the goal is: in the build, in a pack that cannot be loaded, or in no list
    // at all.
    enum class SongIs { InBuild, InAPackNotThere, Unknown };
    struct Case {
        const char* name;
        bool networkRequired;  // with no network to reach
        SongIs song;
        const char* toast;
    } cases[] = {
        {"no network", true, SongIs::InBuild, ChallengeAchievementDetail::kNoNetworkText},
        {"no pack", false, SongIs::InAPackNotThere, SceneController::kLoadAssetFailText},
        {"a song the game does not have", false, SongIs::Unknown, SceneController::kLoadAssetFailText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConstants::IS_REQUIRE_NETWORK_TO_PLAY = c.networkRequired ? 1 : 0;
        // Finds the song by id, so the unknown case has to stay last: it removes the song from the
        // session, and a later case would look for it here in vain.
        session->GetSong("week1-porch-lights")->isIncludeInBuild = c.song == SongIs::InBuild;
        // The song is taken out of both lists the session keeps, so neither can still supply it.
        if (c.song == SongIs::Unknown)
            for (auto* list : {&session->songData->listSong, &session->listSong})
                std::erase_if(*list, [](const auto& song) { return song->id == "week1-porch-lights"; });
        OpenMap();
        if (c.networkRequired) NetworkConnectionStatus::ins->checkNetworkURL = "";
        // The last two cases expect the same text. Without overwriting the last toast, the wait
        // below could be met by the one left from the case before.
        ToastManager::Instance()->showToast("");
        OpenGoal("first-light", 0);
        ClickOn(Popup()->playButton->object());
        ASSERT_TRUE(StepUntilReal([&] { return ToastManager::Instance()->lastToast() == c.toast; }));
        // Leaves time for a scene change that might still follow the toast.
        Step(30);
        EXPECT_EQ(Active(), "Challenge");
        EXPECT_FALSE(LoadingShown());
        EXPECT_FALSE(Map()->isLoadingScene) << "the next press may start again";
    }
}
