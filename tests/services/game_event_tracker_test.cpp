/*
 * Checks the exact text of the events that GameEventTracker sends out. A Recorder stands in as the
 * analytics sink and turns each call into one line of text, which the tests compare with the
 * wanted names. The tracker is a shared instance, so the fixture swaps the sink around each test
 * rather than the tracker.
 */
#include "services/game_event_tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/analytics_sink.h"

using engine::ProgressionStatus;

namespace {

// What reached the analytics service, one line per event.
struct Recorder : engine::AnalyticsSink {
    std::vector<std::string> lines;

    // The amount is left out of the line: a value shows up only as the word "value", so an event
    // that should carry none fails the comparison if it does.
    void Design(std::string_view id, std::optional<double> value) override {
        lines.push_back("design " + std::string(id) + (value ? " value" : ""));
    }
    // The second and third ids are folded into "+more ids". The tests expect the level name in id1
    // alone, so any use of the other two makes the line differ.
    void Progression(ProgressionStatus status, std::string_view id1, std::string_view id2, std::string_view id3,
                     std::optional<double> score) override {
        std::string line = std::string("progression ") + engine::ProgressionStatusName(status) + " " + std::string(id1);
        if (!id2.empty() || !id3.empty()) line += " +more ids";
        // Tests for presence and not for zero, so a score of 0 still prints " score 0". The cast
        // drops decimals: 12345.0 prints as 12345.
        if (score) line += " score " + std::to_string(static_cast<long long>(*score));
        lines.push_back(line);
    }
    void Ad(engine::AdAction, engine::AdFormat, std::string_view) override { lines.push_back("ad"); }
};

class GameEventTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<Recorder>();
        // The plain pointer is taken before the move, because owned is null once the sink has
        // taken it over.
        recorder = owned.get();
        engine::AnalyticsSink::Set(std::move(owned));
    }
    void TearDown() override { engine::AnalyticsSink::Set(nullptr); }

    Recorder* recorder = nullptr;
};

TEST_F(GameEventTrackerTest, EveryEventReachesTheServiceWithItsExactName) {
    GameEventTracker& t = GameEventTracker::Instance();
    struct Case {
        std::function<void()> send;
        const char* line;
    };
    const Case cases[] = {
        {[&] { t.customGameEvent->OnCollectedAchievement("clear_week_3"); },
         "design ICustomGameEvent:OnCollectedAchievement:clear_week_3"},
        {[&] { t.customGameEvent->OnCollectedAchievement(""); }, "design ICustomGameEvent:OnCollectedAchievement:"},
        {[&] { t.customGameEvent->ProgressionStart("song_index_0"); }, "progression start song_index_0"},
        {[&] { t.customGameEvent->ProgressionComplete("song_index_4", 12345); },
         "progression complete song_index_4 score 12345"},
        {[&] { t.customGameEvent->ProgressionFail("lumbo_song_index_2", 0); },
         "progression fail lumbo_song_index_2 score 0"},
        {[&] { t.challengeEvent->OnStartedChallenge("c1", "g1"); }, "design IChallengeEvent:OnStartedChallenge:c1:g1"},
        {[&] { t.challengeEvent->OnChallengeCollected("c1", "g2"); },
         "design IChallengeEvent:OnChallengeCollected:c1:g2"},
        {[&] { t.challengeEvent->OnWatchAdsToGetOver("c2", "g1"); },
         "design IChallengeEvent:OnWatchAdsToGetOver:c2:g1"},
        {[&] { t.challengeEvent->OnWatchAdsToPlay("c2", "g3"); }, "design IChallengeEvent:OnWatchAdsToPlay:c2:g3"},
        {[&] { t.challengeEvent->OnChallengeFailed("c3", "g1"); }, "design IChallengeEvent:OnChallengeFailed:c3:g1"},
        {[&] { t.challengeEvent->OnBrokeChallengePlaying("c1", "g1"); },
         "design IChallengeEvent:OnBrokeChallenge:c1:g1:playing"},
        {[&] { t.challengeEvent->OnBrokeChallengeEndGame("c1", "g1"); },
         "design IChallengeEvent:OnBrokeChallenge:c1:g1:endGame"},
        // Ids go out as they are, colons and spaces included.
        {[&] { t.challengeEvent->OnStartedChallenge("road map", "a:b"); },
         "design IChallengeEvent:OnStartedChallenge:road map:a:b"},
        {[&] { t.bannerAdsEvent->OnBannerClicked("promo-7"); }, "design BannerAds:Click-promo-7"},
    };
    // Each event is sent by itself and compared with a list of exactly one line, so a missing
    // event, a doubled one and a misspelt one all fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this the lines of earlier cases would still be in the list and the one-line
        // comparison would fail from the second case on.
        recorder->lines.clear();
        c.send();
        EXPECT_EQ(recorder->lines, std::vector<std::string>{c.line});
    }
}

TEST_F(GameEventTrackerTest, ProgressionIdsJoinTheModePrefixAndTheSongIndex) {
    struct Case {
        const char* prefix;
        int index;
        const char* id;
    };
    // The id is the prefix followed directly by the index in decimal, without padding: 12 gives
    // "noteup_song_index_12" and 0 gives "song_index_0". The underscore before the number belongs
    // to the prefix.
    const Case cases[] = {
        {GameEventTracker::kSongIndexPrefix, 0, "song_index_0"},
        {GameEventTracker::kNoteUpSongIndexPrefix, 12, "noteup_song_index_12"},
        {GameEventTracker::kShootingSongIndexPrefix, 7, "shooting_song_index_7"},
        {GameEventTracker::kTwoDravikSongIndexPrefix, 3, "2dravik_song_index_3"},
        {GameEventTracker::kLumboSongIndexPrefix, 41, "lumbo_song_index_41"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameEventTracker::ProgressionId(c.prefix, c.index), c.id);

    // Starting song 7 of the shooting mode: one event, one level name.
    GameEventTracker::Instance().customGameEvent->ProgressionStart(
        GameEventTracker::ProgressionId(GameEventTracker::kShootingSongIndexPrefix, 7));
    EXPECT_EQ(recorder->lines, std::vector<std::string>{"progression start shooting_song_index_7"});
}

TEST_F(GameEventTrackerTest, EventsGoToTheServiceInUseWhenSent) {
    GameEventTracker::Instance().bannerAdsEvent->OnBannerClicked("x");
    auto later = std::make_unique<Recorder>();
    // From the next Set on, only this pointer is read. The first recorder was handed over to the
    // sink, so the fixture's recorder pointer can't be relied on after the swap.
    Recorder* second = later.get();
    engine::AnalyticsSink::Set(std::move(later));
    GameEventTracker::Instance().bannerAdsEvent->OnBannerClicked("y");
    // Only "y" may be here. A tracker that held on to the sink it first used would have sent "y"
    // to the earlier recorder and left this list empty.
    EXPECT_EQ(second->lines, std::vector<std::string>{"design BannerAds:Click-y"});
}

}  // namespace
