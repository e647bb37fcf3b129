// The authored achievements as the game reads them: the real file, and what
// a broken file or entry does.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/song.h"
#include "progress/achievement_collection.h"
#include "progress/countable_filters.h"
#include "progress/play_filters.h"
#include "progress/story_mode_week_filter.h"
#include "tests/foundation/session_fixture.h"

namespace {

// Adds no state or setup of its own to SessionTest; the name groups these tests, and anything they
// need from a session they build themselves with MakeSession.
class AchievementContentTest : public SessionTest {};

// Every filter of the achievement, those inside counting and week filters too.
void EachFilter(const std::vector<FilterPtr>& filters, const std::function<void(BaseAchievementFilter&)>& visit) {
    // Visits a filter before the ones inside it, so a count over one song gives the count first,
    // then the song. Each pointer is dereferenced unchecked, which needs a list without null
    // entries.
    for (const FilterPtr& f : filters) {
        visit(*f);
        if (auto* counting = dynamic_cast<BaseCountableFilter*>(f.get())) EachFilter(counting->targets, visit);
        // A story week filter holds its two parts as members rather than in a targets list, so the
        // recursion above would pass them by. They are visited directly, and both must be set.
        if (auto* story = dynamic_cast<StoryModeWeekFilter*>(f.get())) {
            visit(*story->weekFilter);
            visit(*story->missFilter);
        }
    }
}

// The kinds the file uses, from the text itself.
void Kinds(const engine::Json& json, std::set<std::string>& kinds) {
    // Walks objects and arrays to any depth, so the kinds of achievements and those of their
    // filters land in one set. Plain values end the recursion.
    if (json.is_object()) {
        // The type is checked first because get<std::string>() throws on a value that is not a
        // string.
        if (json.contains("kind") && json["kind"].is_string()) kinds.insert(json["kind"].get<std::string>());
        for (const auto& [key, value] : json.items()) Kinds(value, kinds);
    } else if (json.is_array()) {
        for (const auto& value : json) Kinds(value, kinds);
    }
}

}  // namespace

// Reads the file twice over, once as objects through FromJson and once as raw JSON, so that an
// entry or kind lost in reading shows as a difference from the text.
TEST_F(AchievementContentTest, EveryAuthoredAchievementReadsAndPointsAtRealSongsAndWeeks) {
    const auto json = engine::Resources::LoadJson(AchievementCollection::kAuthoredFile);
    // An ASSERT, because the optional is dereferenced right below.
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> errors;
    const std::vector<AchievementPtr> authored = AchievementCollection::FromJson(*json, errors);
    // gtest evaluates the streamed message on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(authored.size(), (*json)["achievements"].size()) << "every entry read";
    // Without a lower bound, an empty list in the file would satisfy the size check above as 0 ==
    // 0.
    EXPECT_GE(authored.size(), 20u);

    std::set<std::string> kinds;
    Kinds(*json, kinds);
    // This works in one direction: each kind listed here must occur in the file. A kind the file
    // uses but this list lacks goes unnoticed, so a new one has to be added by hand.
    for (const char* kind : {"general", "hidden", "lost_game", "score", "perfect", "good", "cool", "miss", "accuracy",
                             "difficulty", "week", "story_mode_week", "song", "limit_lane", "top_percent",
                             "max_top_percent", "day_of_week", "game_mode", "volatile_count", "kept_count"})
        EXPECT_TRUE(kinds.count(kind)) << "no achievement uses " << kind;

    const auto catalogue = SongData::Load("Songs/catalogue.json");
    ASSERT_NE(catalogue, nullptr);
    // TargetSong() below is given no catalogue, so the session has to exist before the filters are
    // asked for their songs.
    MakeSession(catalogue);
    std::set<std::string> songIds, weekIds;
    std::set<int> weeks;
    for (const auto& song : catalogue->listSong) {
        songIds.insert(song->id);
        weekIds.insert(song->weekId);
        // Leaving week 0 out means that an authored filter on week number 0 fails the check below.
        if (song->week > 0) weeks.insert(song->week);  // week 0 is the tutorial's
    }
    for (const AchievementPtr& a : authored) {
        SCOPED_TRACE(a->id);
        EXPECT_FALSE(a->Title().empty());
        // Keywords are written between tildes, as in ~songName~, so a tilde left over means that
        // no filter of the achievement filled that one in.
        EXPECT_EQ(a->Title().find('~'), std::string::npos) << "a keyword left in the title";
        EXPECT_EQ(a->Content().find('~'), std::string::npos) << "a keyword left in the content";
        EachFilter(a->filters, [&](BaseAchievementFilter& f) {
            if (auto* song = dynamic_cast<SongFilter*>(&f)) {
                EXPECT_TRUE(songIds.count(song->songId)) << song->songId;
                // Not covered by the id check above: an id that the catalogue holds twice is in
                // the set, yet gives no target song.
                EXPECT_NE(song->TargetSong(), nullptr);
            }
            if (auto* week = dynamic_cast<WeekFilter*>(&f)) {
                // The else belongs to useWeekId although the EXPECT expands to an if of its own;
                // gtest's macros are built to block that ambiguity.
                if (week->useWeekId) EXPECT_TRUE(weekIds.count(week->weekId)) << week->weekId;
                else EXPECT_TRUE(weeks.count(week->week)) << "week " << week->week;
            }
        });
    }
}

// Each bad entry is put after the same good one, so the tests can ask both that the error names
// the bad entry and that the good one still loads.
TEST_F(AchievementContentTest, ABrokenEntryIsLeftOutWithItsReasonAndTheRestStillCount) {
    // Its id, "ok", is also what the case about repeating another entry's id collides with.
    const std::string good = R"({"kind": "general", "id": "ok", "title": "Fine", "filters": [{"kind": "score", "score": 10}]})";
    struct Case {
        const char* what;
        const char* entry;
        const char* reason;
    };
    // Each reason is a fragment of the expected log line, not the whole of it. The built-in id
    // appears nowhere else in the test text, so that case shows that ids are compared with the
    // built-in achievements as well.
    const Case cases[] = {
        {"an unknown filter kind", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "combo"}]})",
         "unknown kind \"combo\""},
        {"a misspelt field", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "score", "scroe": 10}]})",
         "needs \"score\""},
        {"a field of the wrong type", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "perfect", "perfect": "ten"}]})",
         "not a whole number"},
        {"an unknown compare mode", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "miss", "totalMiss": 0, "compare": "below"}]})",
         "one of equals, less_than, more_than"},
        {"an unknown achievement field", R"({"kind": "general", "id": "x", "title": "t", "sound": "ding"})",
         "unknown field \"sound\""},
        {"no id", R"({"kind": "hidden", "title": "t"})", "needs \"id\""},
        {"the id of a built-in one", R"({"kind": "general", "id": "LumboModeAchievement", "title": "t"})",
         "repeats the id"},
        {"the id of another", R"({"kind": "general", "id": "ok", "title": "again"})", "repeats the id"},
        {"a count with nothing to count", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "kept_count", "count": 3}]})",
         "needs \"targets\""},
        {"a song named two ways", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "song", "songId": "a", "songIndex": 1}]})",
         "one of \"songId\" and \"songIndex\""},
        {"a week miss limit that is no miss filter", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "story_mode_week", "week": 1, "miss": {"kind": "score", "score": 1}}]})",
         "not a miss filter"},
        {"a day that is not one", R"({"kind": "general", "id": "x", "title": "t", "filters": [{"kind": "day_of_week", "dayOfWeek": "Funday"}]})",
         "one of Sunday"},
        {"an unknown achievement kind", R"({"kind": "secret", "id": "x", "title": "t"})", "one of general"},
        {"not an object", R"(7)", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that a line logged for an earlier entry cannot satisfy
        // this one.
        engine::LogCapture log;
        const std::string text = std::string(R"({"achievements": [)") + good + "," + c.entry + "]}";
        const auto collection = AchievementCollection::FromText(text, "test.json");
        // An ASSERT, because element 0 is read next.
        ASSERT_EQ(collection->allAchievements.size(), 1u);
        EXPECT_EQ(collection->allAchievements[0]->id, "ok");
        // The list index counts from 0: the good entry is achievements[0] and the bad one
        // achievements[1].
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Achievements: test.json: achievements[1]")) << c.reason;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
        EXPECT_TRUE(log.Contains("Achievements: 1 read from test.json"));
    }
}

// A failed load still returns a collection, so a caller gets the built-in achievements and not a
// null pointer.
TEST_F(AchievementContentTest, AMissingOrUnreadableFileLeavesTheBuiltInOnes) {
    struct Case {
        const char* what;
        // Held as a function so that loading happens inside the loop, once the log capture is
        // there to see it.
        std::function<std::shared_ptr<AchievementCollection>()> load;
        // A file that cannot be read is a warning, while one that is read but makes no sense is an
        // error.
        engine::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {"a missing file", [] { return AchievementCollection::Load("Achievements/none.json"); },
         engine::LogLevel::Warning, "Achievements: Achievements/none.json could not be read"},
        {"text that is not JSON", [] { return AchievementCollection::FromText("{\"achievements\": [", "cut.json"); },
         engine::LogLevel::Error, "Achievements: cut.json is not valid JSON"},
        {"JSON without the list", [] { return AchievementCollection::FromText("{\"list\": []}", "other.json"); },
         engine::LogLevel::Error, "no \"achievements\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        const auto collection = c.load();
        ASSERT_NE(collection, nullptr);
        EXPECT_TRUE(collection->allAchievements.empty());
        // The field holds what came from the file and the method adds the built-in ones, hence 0
        // and 5 here. The 5 has to follow when a built-in achievement is added or removed.
        EXPECT_EQ(collection->AllAchievements().size(), 5u);
        EXPECT_TRUE(log.Contains(c.level, c.line));
    }
}
