// Achievements: which messages each kind takes, that every filter sees every
// message, completion stored once, the collection's order and the handler
// that counts real messages from the hub; and challenge goals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/services/analytics_sink.h"
#include "play/action_event_activity.h"
#include "play/game_play_record_message.h"
#include "progress/achievement_collection.h"
#include "progress/achievement_event_handler.h"
#include "progress/activity/playing_challenge_song_activity.h"
#include "progress/activity/song_play_activity.h"
#include "progress/challenge_achievement.h"
#include "progress/countable_filters.h"
#include "progress/play_filters.h"
#include "progress/story_mode_week_filter.h"
#include "progress/value_filters.h"
#include "tests/foundation/session_fixture.h"
#include "tests/support_game/recording_analytics.h"

namespace {

// Counts what it is asked and answers as told.
struct SpyFilter : BaseAchievementFilter {
    bool answer = true;
    // Also serves as the current progress, so two questions read as 2 of 4.
    int asked = 0;
    std::string seenId;
    bool Match(const IFilterCondition*) override {
        ++asked;
        // Copied at the time of the question, which shows that the achievement gave the filter its
        // id before asking it.
        seenId = achievementId;
        return answer;
    }
    AchievementProgress Progress() override { return {asked, 4}; }
    std::string Description() override { return "spy"; }
};

// Everything but the song and the mode is fixed. A test about another week overwrites the fields
// afterwards, before the record goes into a message.
std::shared_ptr<GamePlayRecord> Played(const std::string& songId, PlayMode mode = PlayMode::FreePlay) {
    auto record = std::make_shared<GamePlayRecord>(songId, 1, "week1", DifficultMode::normal);
    record->Mode = mode;
    return record;
}

class AchievementTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        engine::AnalyticsSink::Set(std::make_unique<testing_support::RecordingAnalytics>(&designEvents));
    }
    // The sink writes into designEvents through a raw pointer, so it is taken out here while that
    // member still exists; members are destroyed only after TearDown.
    void TearDown() override {
        engine::AnalyticsSink::Set(nullptr);
        SessionTest::TearDown();
    }
    // Takes finished filters and leaves the title and content empty, as these tests look at
    // matching and storage. With no filters, the first message of a kind it accepts completes the
    // achievement.
    template <class A>
    std::shared_ptr<A> Make(const std::string& id, std::vector<FilterPtr> filters = {}) {
        auto a = std::make_shared<A>();
        a->id = id;
        a->filters = std::move(filters);
        return a;
    }
    // Names of the events sent to analytics, in order; each test starts with an empty list because
    // each gets a new fixture object.
    std::vector<std::string> designEvents;
};

}  // namespace

// Checks every kind against every message. The tutorial matters to the general and the hidden kind
// only: a lost tutorial still counts as a lost game, and a finished one still meets a challenge
// goal.
TEST_F(AchievementTest, EachKindTakesItsOwnMessagesAndOnlyGeneralOnesSkipTheTutorial) {
    const GamePlayRecordMessage finished(Played("porch"));
    const GamePlayRecordMessage tutorial(Played(Song::TutorialId));
    const SongPlayActivity lost(Played("porch"));
    const SongPlayActivity lostTutorial(Played(Song::TutorialId));
    const ActionEventActivity event(ActionEvent{"boss-laugh"});
    const PlayingChallengeSongActivity live(Played("porch"));
    struct Case {
        const char* message;
        const GameActivity* activity;
        bool general, hidden, lostGame, challenge;
    };
    const Case cases[] = {
        {"a finished play", &finished, true, true, false, true},
        {"a finished tutorial", &tutorial, false, false, false, true},
        {"a lost play", &lost, false, false, true, false},
        {"a lost tutorial", &lostTutorial, false, false, true, false},
        {"a scripted event", &event, true, false, false, false},
        {"a challenge song still in play", &live, false, false, false, false},
    };
    // Gives each case fresh ids, because completion is stored under the id and would otherwise
    // carry over from one message to the next.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string id = std::to_string(n++);
        // No filters: the first message taken completes it.
        EXPECT_EQ(Make<GeneralAchievement>("g" + id)->Match(*c.activity), c.general);
        EXPECT_EQ(Make<HiddenAchievement>("h" + id)->Match(*c.activity), c.hidden);
        EXPECT_EQ(Make<LostGameAchievement>("l" + id)->Match(*c.activity), c.lostGame);
        EXPECT_EQ(Make<ChallengeAchievement>("c" + id)->Match(*c.activity), c.challenge);
        // The stored flag has to agree with the answer: a message that was refused must leave
        // nothing behind.
        EXPECT_EQ(engine::Prefs::GetInt("AchievementStorage_Collected_g" + id), c.general ? 1 : 0);
        EXPECT_EQ(engine::Prefs::GetInt("AchievementStorage_Collected_c" + id), 0) << "a goal stores nothing";
    }
}

// Stopping at the first failed filter would lose counts: a counter placed after it would miss
// plays that belong to it. The failing filter therefore comes first in the list.
TEST_F(AchievementTest, EveryFilterSeesTheMessageEvenAfterOneFailed) {
    auto failing = std::make_shared<SpyFilter>();
    failing->answer = false;
    auto later = std::make_shared<SpyFilter>();
    auto story = std::make_shared<GameModeFilter>();
    story->gameMode = PlayMode::StoryMode;
    auto counter = std::make_shared<VolatineCountableFilter>();
    // Out of reach for two plays, so the counter is still running when its progress is read.
    counter->count = 100;
    // The counter counts only what its targets accept, here plays in story mode, which the message
    // below is.
    counter->targets = {story};
    auto a = Make<GeneralAchievement>("mixed", {failing, story, later, counter});
    const GamePlayRecordMessage played(Played("porch", PlayMode::StoryMode));
    // The same message is matched twice on purpose. Nothing at this level remembers messages, so
    // every filter is asked again and the counter goes up again.
    EXPECT_FALSE(a->Match(played));
    EXPECT_FALSE(a->Match(played));
    EXPECT_EQ(failing->asked, 2);
    EXPECT_EQ(later->asked, 2) << "asked after an earlier filter failed";
    EXPECT_EQ(counter->currentCount, 2) << "the counter counted both plays";
    EXPECT_EQ(later->seenId, "mixed");
    EXPECT_FALSE(a->Collected());
    // Progress: the filters' parts added up (the mode filter has none).
    EXPECT_EQ(a->Progress().Current, 2 + 2 + 2);
    // The spies report 4 each and the counter 100. The mode filter adds nothing, so on its own it
    // gives a target of 0.
    EXPECT_EQ(a->Progress().Target, 4 + 4 + 100);
    EXPECT_EQ(Make<GeneralAchievement>("plain", {story})->Progress().Target, 0);
}

TEST_F(AchievementTest, CompletionIsStoredOnceAndToldToAnalytics) {
    MakeSession(Catalogue({{"tutorial", 0}, {"porch", 1}}));
    AchievementCollection collection;
    auto story = std::make_shared<GameModeFilter>();
    story->gameMode = PlayMode::StoryMode;
    auto first = Make<GeneralAchievement>("story_song", {story});
    auto second = Make<HiddenAchievement>("secret_story_song", {story});
    auto other = Make<GeneralAchievement>("free_song");
    auto modeFilter = std::make_shared<GameModeFilter>();
    modeFilter->gameMode = PlayMode::FreePlay;
    // Asks for free play, so the story play below completes the other two and leaves this one
    // open.
    other->filters = {modeFilter};
    collection.allAchievements = {first, second, other};

    EXPECT_FALSE(second->Show()) << "a hidden one is listed once collected";
    const GamePlayRecordMessage played(Played("porch", PlayMode::StoryMode));
    std::vector<std::string> done;
    // Match returns only what this message completed, in the collection's order; the general and
    // the hidden kind are treated alike.
    for (const AchievementPtr& a : collection.Match(played)) done.push_back(a->id);
    EXPECT_EQ(done, (std::vector<std::string>{"story_song", "secret_story_song"}));
    EXPECT_TRUE(second->Show());
    // One event for each completion, ending in the achievement's id. The later size check shows
    // that the second play sends no more.
    EXPECT_EQ(designEvents, (std::vector<std::string>{"ICustomGameEvent:OnCollectedAchievement:story_song",
                                                      "ICustomGameEvent:OnCollectedAchievement:secret_story_song"}));

    EXPECT_TRUE(collection.Match(GamePlayRecordMessage(Played("porch", PlayMode::StoryMode))).empty())
        << "collected ones are not asked again";
    EXPECT_EQ(designEvents.size(), 2u);
    // The five mode unlocks come before the authored ones and are still open, since the play
    // cleared no week. Of the three authored here only free_song is left.
    std::vector<std::string> open;
    for (const AchievementPtr& a : collection.UncollectedAchievements()) open.push_back(a->id);
    EXPECT_EQ(open, (std::vector<std::string>{"TwoDravikModeAchievement", "ShottingModeAchievement",
                                              "LumboModeAchievement", "ChallengeAchievement",
                                              "NodeUpModeAchievement", "free_song"}));
}

TEST_F(AchievementTest, TheModeUnlocksComeFirstAndOpenWithTheirStoryWeek) {
    // The second value is the song's week. Week 2 has two songs, b and c, so that one can be
    // played without clearing it.
    MakeSession(Catalogue({{"tutorial", 0}, {"a", 1}, {"b", 2}, {"c", 2}, {"d", 3}, {"e", 4}, {"f", 5}}));
    const auto unlocks = AchievementCollection::ModeUnlockAchievements();
    ASSERT_EQ(unlocks.size(), 5u);
    EXPECT_EQ(unlocks[0]->Title(), "Two Dravik mode is unlocked");
    EXPECT_EQ(unlocks[1]->Content(), "You unlock Shooting mode! Let's enjoy!");
    EXPECT_EQ(unlocks[4]->Title(), "Note Up mode is unlocked");
    for (const AchievementPtr& a : unlocks) {
        EXPECT_FALSE(a->Show()) << a->id;
        EXPECT_EQ(a->icon, "achievements/unlock_mode_icon");
    }
    // Compare unlocks by id, never by pointer. As the objects don't last, whatever must persist
    // about them has to be in storage.
    EXPECT_NE(AchievementCollection().AllAchievements()[0].get(), unlocks[0].get()) << "made anew on each ask";

    // Note-up opens with week 2: both its songs in story mode, the second clearing it.
    AchievementCollection collection;
    // Plays a song in story mode and returns the ids it completed. Played sets week1, so the week
    // is replaced here, and the caller says whether this play clears it.
    auto play = [&](const char* song, bool clears) {
        auto record = Played(song, PlayMode::StoryMode);
        record->Week = 2;
        record->IsClearWeek = clears;
        std::vector<std::string> ids;
        for (const AchievementPtr& a : collection.Match(GamePlayRecordMessage(record))) ids.push_back(a->id);
        return ids;
    };
    // Playing b leaves the week uncleared and opens nothing; c clears it and opens the mode.
    // Clearing it again returns nothing, as the unlock is already stored.
    EXPECT_TRUE(play("b", false).empty());
    EXPECT_EQ(play("c", true), std::vector<std::string>{"NodeUpModeAchievement"});
    EXPECT_TRUE(play("c", true).empty());
}

TEST_F(AchievementTest, TheHandlerCountsWhatTheHubHandsItAndPassesOnTheCompleted) {
    MakeSession(Catalogue({{"tutorial", 0}, {"porch", 1}}));
    // Declared outside the block because the batch ends with the block, while the handler is used
    // until the end of the test.
    AchievementEventHandler* handler = nullptr;
    {
        engine::AwakeBatch batch;
        handler = engine::Object::Create("Achievements")->AddComponent<AchievementEventHandler>();
    }
    handler->achievementCollection = std::make_shared<AchievementCollection>();
    handler->achievementCollection->allAchievements = {Make<LostGameAchievement>("first_loss")};
    std::vector<std::vector<std::string>> batches;
    // Each call starts a new inner list, so a call with nothing completed would show up as an
    // extra empty batch.
    handler->onCompleted = [&](const AchievementEventHandler::Completed& done) {
        batches.emplace_back();
        for (const AchievementPtr& a : done) batches.back().push_back(a->id);
    };
    GameActivityCenter* hub = GameActivityCenter::Instance();
    // The test never registers the handler itself, so the count of one shows that the component
    // did so on its own.
    EXPECT_EQ(hub->HandlerCount(), 1u);
    // Two separate messages, both lost plays. The first completes the achievement; the second
    // finds it collected and must not cause another call.
    hub->PushActivity(std::make_shared<SongPlayActivity>(Played("porch")));
    hub->PushActivity(std::make_shared<SongPlayActivity>(Played("porch")));
    Step();
    EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"first_loss"}}));
    // Destroyed at once, without a frame in between, so the handler must be out of the hub by the
    // time this returns.
    engine::World::DestroyImmediate(handler->object());
    EXPECT_EQ(hub->HandlerCount(), 0u) << "it leaves the hub when it goes";
}

TEST_F(AchievementTest, AChallengeGoalBreaksOnItsFirstFailingLineAndExplainsItself) {
    MakeSession(Catalogue({{"tutorial", 0}, {"porch", 1, "Marlo"}}));
    ChallengeAchievement goal;
    goal.id = "goal1";
    goal.title = "~songName~ by ~singer~";
    // The goal brings its own song filter. Naming the song there is what lets the title fill in
    // the song's name and singer from the catalogue.
    goal.songFilter->targetSpecificSong = true;
    goal.songFilter->songId = "porch";
    auto score = std::make_shared<ScoreFilter>();
    score->score = 5000;
    auto noMiss = std::make_shared<MissFilter>();
    noMiss->compareModes = CompareMode::EQUALS;
    auto hard = DifficultyModeFilter::Hard();
    goal.filters = {score, noMiss, hard};

    EXPECT_EQ(goal.SongId(), "porch");
    EXPECT_EQ(goal.GetDifficultMode(), DifficultMode::normal);
    EXPECT_EQ(goal.Title(), "porch title by Marlo");
    EXPECT_TRUE(goal.Show());
    // One line for each filter, in list order. The score filter compares with "less than" when no
    // mode is set, so this goal asks for a score below 5000.
    EXPECT_EQ(goal.Description(), "Score <color=#FF0000><</color> 5000\nNo miss\nPlay in hard mode");
    // The score and miss filters can be checked during play; the difficulty filter is described
    // but not among them.
    EXPECT_EQ(goal.GetCheckerFilters().size(), 2u);

    struct Live {
        int score, misses;
        bool broke;
    };
    // The limit itself already fails: 4999 is below 5000, 5000 is not. In the last case the score
    // is fine and the single miss breaks the goal, so one failing line is enough.
    for (const Live& l : {Live{4999, 0, false}, Live{5000, 0, true}, Live{10, 1, true}}) {
        GamePlayRecord record;
        record.Score = l.score;
        record.MissCount = l.misses;
        EXPECT_EQ(goal.IsBroke(record), l.broke) << l.score << " points, " << l.misses << " misses";
    }
    GamePlayRecord running;
    running.Score = 1200;
    running.MissCount = 1;
    // Each line gives the rule and the current value, green while it holds and red once it fails:
    // 1200 is below 5000, but 1 miss is not 0. EndUpdate gives the same lines, each with a dash in
    // front.
    EXPECT_EQ(goal.LiveUpdate(running),
              "<color=#00FF00>Score < 5000: 1200</color>\n<color=#FF0000>Miss = 0: 1</color>");
    auto final = std::make_shared<GamePlayRecord>(running);
    EXPECT_EQ(goal.EndUpdate(PlayRecordCondition(final)),
              "- <color=#00FF00>Score < 5000: 1200</color>\n- <color=#FF0000>Miss = 0: 1</color>");

    // Only the filters decide, not the song it names.
    auto elsewhere = std::make_shared<GamePlayRecord>("another", 3, "week3", DifficultMode::hard);
    // The goal names porch, yet a play of another song passes: the record is in hard mode and its
    // score and misses were left untouched.
    EXPECT_TRUE(goal.Match(GamePlayRecordMessage(elsewhere)));

    ChallengeAchievement accuracyOnly;
    auto accuracy = std::make_shared<AccuracyFilter>();
    accuracy->accuracy = 90;
    accuracy->compareModes = CompareMode::MORE_THAN;
    accuracyOnly.filters = {accuracy};
    GamePlayRecord awful;
    awful.Accuracy = 3;
    // An accuracy of 3 is far from above 90, but accuracy doesn't break a goal during play. The
    // shortfall shows only in the closing report.
    EXPECT_FALSE(accuracyOnly.IsBroke(awful));
    EXPECT_EQ(accuracyOnly.EndUpdate(PlayRecordCondition(std::make_shared<GamePlayRecord>(awful))),
              "- <color=#FF0000>Accuracy > 90: 3</color>");
}

TEST_F(AchievementTest, AGoalPassedByAdsBecomesANormalPassWhenWonLater) {
    ChallengeAchievement goal;
    goal.id = "g";
    EXPECT_FALSE(goal.IsGotOverFor("c1"));
    goal.GetOverByAds("c1");
    EXPECT_TRUE(goal.IsGotOverFor("c1"));
    EXPECT_TRUE(goal.IsGotOverByAds("c1"));
    // A real win replaces the pass by ads and must not lose the pass itself, so the first check
    // stays true while the second turns false.
    goal.GetOver("c1");
    EXPECT_TRUE(goal.IsGotOverFor("c1"));
    EXPECT_FALSE(goal.IsGotOverByAds("c1"));
    // The key joins the challenge's id and the goal's, so the same goal can be passed in c1 and
    // still be open in c2.
    EXPECT_EQ(engine::Prefs::GetInt("ChallengeStorage_GetOver_c1_g"), 1);
    EXPECT_FALSE(goal.IsGotOverFor("c2")) << "per challenge";
}
