// The limited events as the content gives them: the game's own event file
// against the songs, charts and looks it names, the files it refuses and why,
// entries it leaves out, and each week's rewards handed over once.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "tests/foundation/session_fixture.h"
#include "ui/character_select.h"

using engine::Json;

// Adds nothing to the session fixture; it gives these tests their own suite name.
class EventCatalogueTest : public SessionTest {};

TEST_F(EventCatalogueTest, TheGamesEventHasItsWeeksChartsAndLooks) {
    const std::vector<std::string> ids = SongData::ListedEventIds();
    // With no listed events the loop below would pass without checking anything.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        const std::shared_ptr<SongData> event = SongData::LoadEvent(id);
        ASSERT_NE(event, nullptr);
        // Shipped content has to load without a complaint, although the loader would accept some
        // gaps with just a warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        const EventData& data = event->eventData;
        EXPECT_FALSE(data.eventName.empty());
        // Songs are accepted only in week order, starting at 0 without gaps, so the last song
        // carries the highest week and the loop below visits every one.
        const int last = event->listSong.back()->week;
        EXPECT_GE(last, 2) << "at least three weeks";
        std::set<EventRewardType> kinds;
        for (int week = 0; week <= last; ++week) {
            const EventWeekSetting* setting = data.GetWeekSetting(week);
            ASSERT_NE(setting, nullptr) << week;
            EXPECT_FALSE(setting->weekName.empty());
            // Each song of the week has the chart of the week's difficulty and its music.
            const std::string suffix = setting->hardMode == DifficultMode::easy   ? "-easy"
                                       : setting->hardMode == DifficultMode::hard ? "-hard"
                                                                                  : "";
            // The three files go by different names: the chart by the song's file name plus the
            // difficulty, the map by its id, the music by its instrumental name. A normal week
            // adds no suffix, a hard one looks for a chart ending in -hard.
            for (const auto& song : event->listSong) {
                if (song->week != week) continue;
                EXPECT_TRUE(engine::Resources::AssetExists("Level/" + song->GetFileName() + suffix + ".json")) << song->id;
                EXPECT_TRUE(engine::Resources::AssetExists("maps/" + song->id + ".json")) << song->id;
                EXPECT_TRUE(engine::Resources::AssetExists("MusicData/" + song->GetInstrumentalFileName() + ".mp3"))
                    << song->id;
            }
        }
        for (const EventReward& r : data.listEventReward) {
            SCOPED_TRACE(r.rewardId);
            EXPECT_GE(r.weekIndex, 0);
            EXPECT_LE(r.weekIndex, last);
            EXPECT_NE(r.rewardIcon, nullptr);
            // Arrow themes are looked up among the notes, the other kinds among the characters.
            const char* folder = r.rewardType == EventRewardType::ArrowTheme ? "notes/" : "chars/";
            EXPECT_TRUE(engine::Resources::AssetExists(folder + r.rewardId + ".json")) << "a look that exists";
            kinds.insert(r.rewardType);
        }
        // A girlfriend look is the one kind an event may go without.
        EXPECT_TRUE(kinds.count(EventRewardType::MyCharacter) && kinds.count(EventRewardType::OpponentCharacter) &&
                    kinds.count(EventRewardType::ArrowTheme));
    }
}

TEST_F(EventCatalogueTest, AWonLookOpensInTheChooserOfItsKind) {
    // The event writes the key each chooser reads.
    struct Case {
        EventRewardType type;
        const char* chooserPrefix;
        const char* label;
    } cases[] = {
        {EventRewardType::MyCharacter, "", "BOYFRIEND"},
        {EventRewardType::GirlFriend, "GF-", "GIRLFRIEND"},
        {EventRewardType::OpponentCharacter, "OP-", "OPPONENT"},
        {EventRewardType::ArrowTheme, "NOTE-", "ARROW"},
    };
    // The reward and the chooser each build the key on their own. If they differed, a won look
    // would be stored under a key that the chooser never reads, and stay locked. An opponent's
    // pepper, for example, gives OP-UnlockCharacterpepper on both sides.
    for (const Case& c : cases) {
        EventReward reward;
        reward.rewardType = c.type;
        reward.rewardId = "pepper";
        CharacterSelect chooser;
        chooser.selectId = c.chooserPrefix;
        EXPECT_EQ(reward.UnlockKey(), chooser.UnlockKey("pepper")) << c.label;
        EXPECT_STREQ(reward.TypeLabel(), c.label);
    }
}

TEST_F(EventCatalogueTest, ABrokenEventFileLoadsNothingAndSaysWhy) {
    const Json song = {{"id", "s"}, {"week", 0}};
    // Takes both parts by value and moves them into the file, so the shared event can be reused in
    // several cases.
    auto with = [&](Json event, Json songs) { return Json{{"eventData", std::move(event)}, {"listSong", std::move(songs)}}; };
    const Json event = {{"eventId", "fest"}, {"eventName", "Fest"}};
    // Copies the basic song and changes only its id and week.
    auto week = [&](const char* id, int w) {
        Json s = song;
        s["id"] = id;
        s["week"] = w;
        return s;
    };
    // Each row breaks one rule and gives a piece of the message expected for it. Weeks must start
    // at 0 and then stay or rise by one, and the first song that breaks this is named: weeks 0, 2
    // blame b, and weeks 0, 1, 0 blame c.
    struct Case {
        const char* what;
        Json json;
        const char* says;
    } cases[] = {
        {"not an object", Json::array(), "not a JSON object"},
        {"another event's file", with({{"eventId", "other"}}, Json::array({song})), "names the event 'other'"},
        {"no event data", Json{{"listSong", Json::array({song})}}, "names the event ''"},
        {"no songs", with(event, Json::array()), "has no songs"},
        {"a week left out", with(event, Json::array({week("a", 0), week("b", 2)})), "the song b of week 2"},
        {"not starting at week 0", with(event, Json::array({week("a", 1)})), "the song a of week 1"},
        {"weeks out of order", with(event, Json::array({week("a", 0), week("b", 1), week("c", 0)})), "the song c of week 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_EQ(SongData::EventFromJson("fest", c.json, "Event fest refused: "), nullptr);
        // The caller's prefix has to open the message, so the log tells which event was refused.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Event fest refused: ")));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says));
    }
    engine::LogCapture log;
    EXPECT_EQ(SongData::LoadEvent("no-such-event"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event no-such-event not loaded from Events/no-such-event.json"));
    // A good file with a week its settings forget plays that week at normal, and says so.
    log.Clear();
    // The event has no week settings at all. That is not a reason to refuse it: the songs load and
    // the missing setting is only warned about.
    auto loaded = SongData::EventFromJson("fest", with(event, Json::array({week("a", 0), week("b", 1)})), "");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Event fest: no setting for week 1, it plays at normal"));
}

TEST_F(EventCatalogueTest, EntriesItCannotUseAreLeftOutTheRestKept) {
    // Difficulties and reward types may be given by name or by number, so hardMode 0 reads as easy
    // and rewardType 3 as an arrow theme. In each list the first two entries are good and the
    // other four each have one defect, such as an unknown name, a number out of range or a missing
    // field.
    const Json json = {
        {"eventId", "fest"},
        {"listWeekSetting",
         Json::array({{{"index", 0}, {"weekName", "A"}, {"hardMode", "hard"}},
                      {{"index", 1}, {"hardMode", 0}},
                      {{"index", 2}, {"hardMode", "brutal"}},
                      {{"index", -1}},
                      {{"weekName", "no index"}},
                      "text"})},
        {"listEventReward",
         Json::array({{{"weekIndex", 0}, {"rewardType", "GirlFriend"}, {"rewardId", "luma"}},
                      {{"weekIndex", 0}, {"rewardType", 3}, {"rewardId", "pulse-note"}, {"number", 2}},
                      {{"weekIndex", 1}, {"rewardType", 4}, {"rewardId", "x"}},
                      {{"weekIndex", 1}, {"rewardType", "Hat"}, {"rewardId", "x"}},
                      {{"weekIndex", 1}, {"rewardType", 0}},
                      {{"rewardType", 0}, {"rewardId", "x"}}})},
    };
    engine::LogCapture log;
    const EventData data = EventData::FromJson(json);
    ASSERT_EQ(data.listWeekSetting.size(), 2u);
    EXPECT_EQ(data.GetWeekSetting(0)->hardMode, DifficultMode::hard);
    EXPECT_EQ(data.GetWeekSetting(0)->weekName, "A");
    EXPECT_EQ(data.GetWeekSetting(1)->hardMode, DifficultMode::easy);
    // A refused entry leaves its week without a setting, and the lookup answers null.
    EXPECT_EQ(data.GetWeekSetting(2), nullptr);
    ASSERT_EQ(data.GetWeekReward(0).size(), 2u);
    EXPECT_EQ(data.GetWeekReward(0)[0].rewardType, EventRewardType::GirlFriend);
    EXPECT_EQ(data.GetWeekReward(0)[1].rewardType, EventRewardType::ArrowTheme);
    EXPECT_EQ(data.GetWeekReward(0)[1].number, 2);
    EXPECT_TRUE(data.GetWeekReward(1).empty());
    // One warning for each entry left out, four settings and four rewards.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 8);
}

TEST_F(EventCatalogueTest, AWeeksRewardsAreHandedOverOnce) {
    // Week 1 has two rewards and week 2 has one, so the checks can show that a grant covers the
    // whole week and nothing beyond it.
    EventData data = EventData::FromJson(Json{
        {"eventId", "fest"},
        {"listEventReward", Json::array({{{"weekIndex", 1}, {"rewardType", 0}, {"rewardId", "pepper"}},
                                         {{"weekIndex", 1}, {"rewardType", 2}, {"rewardId", "gizmo"}},
                                         {{"weekIndex", 2}, {"rewardType", 3}, {"rewardId", "pulse-note"}}})}});
    EXPECT_FALSE(data.IsRewardReceived(1));
    EXPECT_TRUE(data.GrantWeekRewards(1));
    // The mark for a week is made of the event id and the week number, apart from the keys of the
    // looks.
    EXPECT_EQ(engine::Prefs::GetInt("fest_reward_1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("UnlockCharacterpepper"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("OP-UnlockCharactergizmo"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("NOTE-UnlockCharacterpulse-note", 0), 0) << "another week's";
    EXPECT_TRUE(data.IsRewardReceived(1));
    // A look given and taken back since (a reset) is not given again.
    engine::Prefs::DeleteKey("UnlockCharacterpepper");
    // The week's own mark decides, not whether the look is still there, so a second call returns
    // false and writes nothing.
    EXPECT_FALSE(data.GrantWeekRewards(1));
    EXPECT_FALSE(engine::Prefs::HasKey("UnlockCharacterpepper"));
    // Another event's week of the same number is its own.
    data.eventId = "other";
    // The key is built from the current eventId at each call, so this now asks for other_reward_1,
    // which was never set.
    EXPECT_FALSE(data.IsRewardReceived(1));
}
