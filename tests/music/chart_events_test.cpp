// Chart events: both file versions, firing by song time, skipping, the
// dispatcher's matching and answers, delayed entries and the shared delayed
// call dying with its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "foundation/session/song_data.h"
#include "music/data_event_handler.h"
#include "music/delay_utils.h"
#include "music/event_handler.h"
#include "tests/music/timeline_fixture.h"

using engine::Json;
using engine::LogCapture;
using engine::LogLevel;
using Vorn::EventHandler;
using Vorn::NoteEventItem;
using Vorn::NoteEventType;
using Vorn::NoteEventTriggerType;

namespace {

// A row is time in milliseconds, id, name and up to two data values; the side belongs to the
// section. The rows carry the odd cases: numbers in place of text, a fractional id and a row
// without data.
const char* kFirstVersion = R"({"song": {"notes": [
    {"sectionNotes": [[1500, 3, "Zoom", "1.2", "0.5"], [2500, 1.9, "Shake", 4, 0.25]], "mustHitSection": false},
    {"sectionNotes": [], "mustHitSection": true},
    {"sectionNotes": [[3000, 0, "Lyric"]], "mustHitSection": true}]}})";

// One time can carry several events, each a name with two data values. There is no id and no side,
// so the reader fills in -1 and true.
const char* kSecondVersion = R"({"song": {"events": [
    [1000, [["A", "x", "y"], ["B", "1", "2"]]],
    [4000, [["Zoom", "1.2", "0.5"]]]]}})";

TEST(ChartEventFileTest, FirstVersionEvents) {
    struct Case {
        // Converting builds the tag as name-data1-data2, the form second version events have, so
        // entries for both files can be written alike. Missing data leaves its place empty: Lyric
        // becomes Lyric--. Without converting, the tag is the bare name.
        bool convert;
        std::vector<std::string> tags;
    } cases[] = {
        {false, {"Zoom", "Shake", "Lyric"}},
        {true, {"Zoom-1.2-0.5", "Shake-4-0.25", "Lyric--"}},
    };
    for (const Case& c : cases) {
        std::vector<ChartEventData> events;
        ASSERT_TRUE(DataEventHandler::ReadFirstVersion(kFirstVersion, c.convert, events));
        ASSERT_EQ(events.size(), 3u) << "the empty section is passed over";
        std::vector<std::string> tags;
        for (const auto& e : events) tags.push_back(e.noteTag);
        EXPECT_EQ(tags, c.tags);
        EXPECT_FLOAT_EQ(events[0].time, 1.5f);
        EXPECT_EQ(events[0].noteId, 3);
        EXPECT_EQ(events[0].eventName, "Zoom");
        EXPECT_EQ(events[0].eventData1, "1.2");
        EXPECT_EQ(events[0].eventData2, "0.5");
        EXPECT_FALSE(events[0].mustHitSection);
        EXPECT_EQ(events[1].noteId, 1) << "a fractional id is cut";
        EXPECT_EQ(events[1].eventData1, "4");
        EXPECT_TRUE(events[2].mustHitSection) << "the side is the section's";
        EXPECT_TRUE(events[2].eventData1.empty());
        EXPECT_FALSE(events[0].isFired);
    }
}

TEST(ChartEventFileTest, SecondVersionEvents) {
    std::vector<ChartEventData> events;
    ASSERT_TRUE(DataEventHandler::ReadSecondVersion(kSecondVersion, events));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].noteTag, "A-x-y");
    EXPECT_EQ(events[1].noteTag, "B-1-2");
    EXPECT_FLOAT_EQ(events[1].time, 1.0f);
    EXPECT_FLOAT_EQ(events[2].time, 4.0f);
    for (const auto& e : events) {
        EXPECT_EQ(e.noteId, -1);
        EXPECT_TRUE(e.mustHitSection);
    }
}

TEST(ChartEventFileTest, FaultsStopAFileAndKeepWhatCameBefore) {
    // A missing song, or notes that are no list, means no events and no error. A malformed row
    // ends the read with false and one logged error, and earlier events stay: with a bad time in
    // the second of three rows, a is kept and c is lost.
    struct Case {
        const char* text;
        bool first;
        bool ok;
        size_t events;
    } cases[] = {
        {"{", true, false, 0},
        {R"({"other": 1})", true, true, 0},
        {R"({"song": {"notes": 3}})", true, true, 0},
        {R"({"song": {"notes": [{"sectionNotes": [[1, 0, "a"], ["soon", 0, "b"], [3, 0, "c"]]}]}})", true, false, 1},
        {R"({"song": {"notes": [{"sectionNotes": [[1]]}]}})", true, false, 0},
        {R"({"song": {"notes": [{"sectionNotes": [7]}]}})", true, false, 0},
        {"[", false, false, 0},
        {R"({"song": {}})", false, true, 0},
        {R"({"song": {"events": [[1, [["a", "b", "c"]]], [2, "x"]]}})", false, false, 1},
        {R"({"song": {"events": [[1]]}})", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<ChartEventData> events;
        LogCapture log;
        const bool ok = c.first ? DataEventHandler::ReadFirstVersion(c.text, false, events)
                                : DataEventHandler::ReadSecondVersion(c.text, events);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(events.size(), c.events);
        EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0 : 1);
    }
}

TEST(NoteEventItemTest, MadeFromAnEventItTakesTheActionOfItsName) {
    const NoteEventItem item(3, "tag", "Add Camera Zoom", "1.2", "0.5", true, NoteEventType::DATA_MUSIC_TRIGGER);
    EXPECT_EQ(item.noteID, 3);
    EXPECT_EQ(item.mappingEventData1, "1.2");
    EXPECT_EQ(item.mappingEventData2, "0.5");
    EXPECT_TRUE(item.mustHitSection);
    EXPECT_EQ(item.eventType, NoteEventType::DATA_MUSIC_TRIGGER);
    EXPECT_EQ(item.triggerType, NoteEventTriggerType::Add_Camera_Zoom);
    // Spaces and underscores are alike in a name; letter case is not ignored, and a name that is
    // just part of an action's, such as Zoom, gives None.
    struct Case {
        const char* name;
        NoteEventTriggerType type;
    } cases[] = {
        {"Screen_Shake", NoteEventTriggerType::Screen_Shake}, {"Change Scroll Speed", NoteEventTriggerType::Change_Scroll_Speed},
        {"Lyric", NoteEventTriggerType::Lyric},               {"lyric", NoteEventTriggerType::None},
        {"", NoteEventTriggerType::None},                     {"Zoom", NoteEventTriggerType::None},
    };
    for (const Case& c : cases) EXPECT_EQ(NoteEventItem::TriggerTypeOf(c.name), c.type) << c.name;
}

// A running level: the session's reference to the controller, its timeline on a clock the test sets,
// the dispatcher and a stage's event handler.
class ChartEventTest : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        {
            // The batch stays open until the block ends, so songData is filled in before it
            // closes.
            engine::AwakeBatch batch;
            prefs = engine::Object::Create("GameStatic")->AddComponent<GameStatic>();
            prefs->songData = std::make_shared<SongData>();
        }
        // The running level is found through this reference; one test resets it to take the level
        // away.
        prefs->gameController = engine::Handle<GameController>(game);
        dispatcher = engine::Object::Create("EventHandler")->AddComponent<EventHandler>();
    }

    // An id of -2 matches any id. With runs given, the entry gets an action that counts through
    // that pointer, so the counter must outlive the entry and its copies.
    static NoteEventItem Entry(NoteEventType type, int id, std::string tag, bool side, int* runs = nullptr) {
        NoteEventItem e;
        e.eventType = type;
        e.noteID = id;
        e.noteTag = std::move(tag);
        e.mustHitSection = side;
        if (runs) e.onTrigger.push_back([runs] { ++*runs; });
        return e;
    }

    // The files are read in the stage's first frame, so a test can still change fields after this
    // returns. A null argument leaves that file out.
    DataEventHandler* Stage(const char* first, const char* second, bool convert = false) {
        auto* stage = engine::Object::Create("stage")->AddComponent<DataEventHandler>();
        if (first) stage->asset = first;
        if (second) stage->eventJsonV2 = second;
        stage->isConvertEventV1ToV2 = convert;
        return stage;
    }

    // Frames at song time t; the tags the level was handed.
    std::vector<std::string> PlayAt(float t) {
        // The song clock is set by hand, then one frame lets the stage compare it with its events.
        // The level's list is emptied after reading, so a call returns just what its own frame
        // fired.
        player->time = t;
        Step(1);
        std::vector<std::string> tags;
        if (!game) return tags;  // no level
        for (const auto& e : game->events) tags.push_back(e.noteTag);
        game->events.clear();
        return tags;
    }

    GameStatic* prefs = nullptr;
    EventHandler* dispatcher = nullptr;
};

TEST_F(ChartEventTest, EventsOfBothVersionsFireOnceWhenTheSongPassesThem) {
    DataEventHandler* stage = Stage(kFirstVersion, kSecondVersion, true);
    // The same entries go to the stage and to the dispatcher, whose GetEvent searches its own
    // noteEvents. The last entry takes any id, which lets it match the second file's Zoom with its
    // id of -1.
    stage->listNoteEvents = {
        Entry(NoteEventType::DATA_MUSIC_TRIGGER, 3, "Zoom-1.2-0.5", false),
        Entry(NoteEventType::DATA_MUSIC_TRIGGER, -2, "Lyric--", true),
        Entry(NoteEventType::DATA_MUSIC_TRIGGER, -1, "A-x-y", true),
        Entry(NoteEventType::DATA_MUSIC_TRIGGER, -2, "Zoom-1.2-0.5", true),
    };
    dispatcher->AppendNoteEventListener(stage->listNoteEvents);
    EXPECT_TRUE(PlayAt(0.5f).empty());
    EXPECT_EQ(PlayAt(1.0f), std::vector<std::string>{}) << "not at its time: after it";
    // B-1-2 is due at the same time but has no entry, so it never reaches the level.
    EXPECT_EQ(PlayAt(1.01f), std::vector<std::string>{"A-x-y"});
    EXPECT_TRUE(PlayAt(1.5f).empty());
    EXPECT_EQ(PlayAt(1.5001f), std::vector<std::string>{"Zoom-1.2-0.5"});
    EXPECT_TRUE(PlayAt(2.0f).empty());
    // Several in one frame, the first file's before the second's; unmatched ones fire nothing.
    EXPECT_EQ(PlayAt(10), (std::vector<std::string>{"Lyric--", "Zoom-1.2-0.5"}));
    // Fired events stay fired; song time moving on does not bring them back.
    EXPECT_TRUE(PlayAt(20).empty());
    // isFired means the song has passed the event, not that an entry matched: Shake and B-1-2 are
    // marked too.
    for (const auto& list : {stage->listNoteEventsData, stage->listNoteEventsDataV2})
        for (const auto& e : list) EXPECT_TRUE(e.isFired);
}

TEST_F(ChartEventTest, NothingFiresWithoutEntriesOrARunningLevel) {
    DataEventHandler* stage = Stage(kFirstVersion, nullptr);
    PlayAt(10);
    // Marking the events here would lose them: the last PlayAt relies on Zoom still being unfired
    // once entries and a level exist.
    EXPECT_FALSE(stage->listNoteEventsData[0].isFired) << "no entries: the events stay unfired";

    // The stage does not convert, so the tag is the bare name.
    stage->listNoteEvents = {Entry(NoteEventType::DATA_MUSIC_TRIGGER, 3, "Zoom", false)};
    dispatcher->noteEvents = stage->listNoteEvents;
    // The level gone: nothing fires.
    engine::World::DestroyImmediate(game);
    // The pointer is dead now; clearing it makes PlayAt return right after its frame.
    game = nullptr;
    prefs->gameController.reset();
    PlayAt(10);
    EXPECT_FALSE(stage->listNoteEventsData[0].isFired);

    game = music->object()->AddComponent<FakeGameController>();
    game->musicController = engine::Handle<MusicController>(music);
    prefs->gameController = engine::Handle<GameController>(game);
    EXPECT_EQ(PlayAt(10), std::vector<std::string>{"Zoom"});
}

TEST_F(ChartEventTest, SkipMarksOnlyEventsBeforeTheTime) {
    DataEventHandler* stage = Stage(kFirstVersion, kSecondVersion, true);
    stage->listNoteEvents = {Entry(NoteEventType::DATA_MUSIC_TRIGGER, -2, "Shake-4-0.25", false),
                             Entry(NoteEventType::DATA_MUSIC_TRIGGER, -2, "Lyric--", true),
                             Entry(NoteEventType::DATA_MUSIC_TRIGGER, -1, "Zoom-1.2-0.5", true)};
    dispatcher->noteEvents = stage->listNoteEvents;
    Step(1);  // the stage reads its files when it starts
    // Marks events without sending them. Shake, at 2.5 s, has a matching entry, so its absence
    // from the PlayAt below comes from the skip.
    stage->SkipEventToTime(3.0f);
    EXPECT_TRUE(stage->listNoteEventsData[1].isFired);
    EXPECT_FALSE(stage->listNoteEventsData[2].isFired) << "3 s is not before 3 s";
    EXPECT_EQ(PlayAt(5), (std::vector<std::string>{"Lyric--", "Zoom-1.2-0.5"}));
}

TEST_F(ChartEventTest, CopiedStageBringsItsEventsAndBecomesTheCurrentOne) {
    DataEventHandler* authored = Stage(nullptr, kSecondVersion);
    authored->listNoteEvents = {Entry(NoteEventType::DATA_MUSIC_TRIGGER, -1, "A-x-y", true)};
    authored->isShakeRotation = true;
    engine::Object* copy = engine::World::Instantiate(authored->object());
    auto* stage = copy->GetComponent<DataEventHandler>();
    ASSERT_NE(stage, nullptr);
    // The copy was made last and takes over ins from the authored stage.
    EXPECT_EQ(DataEventHandler::ins.get(), stage);
    EXPECT_TRUE(stage->isShakeRotation);
    ASSERT_EQ(stage->listNoteEvents.size(), 1u);
    dispatcher->AppendNoteEventListener(stage->listNoteEvents);
    // With the authored stage gone, the copy's own events are what fires. If both still played,
    // A-x-y would arrive twice.
    engine::World::Destroy(authored->object());
    EXPECT_TRUE(PlayAt(0.5f).empty());
    EXPECT_EQ(PlayAt(1.5f), std::vector<std::string>{"A-x-y"});
}

TEST_F(ChartEventTest, BrokenFirstFileDoesNotLoseTheSecond) {
    DataEventHandler* stage = Stage("{oops", kSecondVersion);
    LogCapture log;
    // Both files are read in this frame, each on its own: the fault in the first is logged once
    // and the second still gives its three events.
    Step(1);
    EXPECT_TRUE(stage->listNoteEventsData.empty());
    EXPECT_EQ(stage->listNoteEventsDataV2.size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ChartEventTest, FirstMatchingEntryByTypeIdTagAndSide) {
    // The second and fourth entries both match id 2 with tag boss, and the earlier one wins, so
    // list order is priority. An entry with an exact id has to stand before a -2 entry of the same
    // type, tag and side, or it is never reached.
    dispatcher->noteEvents = {
        Entry(NoteEventType::TOUCHED_NOTE, 2, "boss", true),
        Entry(NoteEventType::GENERATE_NOTE, 2, "boss", true),
        Entry(NoteEventType::GENERATE_NOTE, -2, "", false),
        Entry(NoteEventType::GENERATE_NOTE, -2, "boss", true),
        Entry(NoteEventType::MISS_NOTE, 4, "Boss ", true),
    };
    struct Case {
        NoteEventType type;
        int id;
        const char* tag;
        bool side;
        int entry;  // -1: none
    } cases[] = {
        {NoteEventType::GENERATE_NOTE, 2, "boss", true, 1},   // the first of two matches
        {NoteEventType::GENERATE_NOTE, 7, "boss", true, 3},   // -2 matches any id
        {NoteEventType::GENERATE_NOTE, 7, "", false, 2},
        {NoteEventType::GENERATE_NOTE, 7, "", true, -1},      // side differs
        {NoteEventType::GENERATE_NOTE, 2, "Boss", true, -1},  // case counts
        {NoteEventType::MISS_NOTE, 4, "Boss", true, -1},      // blanks count
        {NoteEventType::MISS_NOTE, 4, "Boss ", true, 4},
        {NoteEventType::DATA_MUSIC_TRIGGER, 2, "boss", true, -1},
        {static_cast<NoteEventType>(9), 2, "boss", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.tag);
        // GetEvent returns a pointer into noteEvents, not a copy, so addresses are compared.
        // Changing the list can leave such a pointer dangling.
        const NoteEventItem* found = dispatcher->GetEvent(c.type, EventHandler::EventData(c.id, c.tag, c.side));
        if (c.entry < 0)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, &dispatcher->noteEvents[static_cast<size_t>(c.entry)]);
    }
    // An absent tag is the empty one, an absent side the opponent's.
    EXPECT_EQ(dispatcher->GetEvent(NoteEventType::GENERATE_NOTE, Json{{"note_id", 7}}), &dispatcher->noteEvents[2]);
    // The same data with the other side finds nothing, since the entry with the empty tag is the
    // opponent's.
    EXPECT_EQ(dispatcher->GetEvent(NoteEventType::GENERATE_NOTE, Json{{"note_id", 7}, {"mustHitSection", true}}),
              nullptr);
}

TEST_F(ChartEventTest, AnswersTellTheCallerWhetherTheEntryTookOver) {
    int generateRuns = 0, touchRuns = 0, missRuns = 0;
    NoteEventItem veto = Entry(NoteEventType::GENERATE_NOTE, 1, "hide", true, &generateRuns);
    // For a generated note the answer is this flag, while a touch, a miss or a chart event answers
    // true as soon as an entry matches.
    veto.ignoreGenerateNote = true;
    dispatcher->noteEvents = {
        Entry(NoteEventType::GENERATE_NOTE, 0, "", true, &generateRuns),
        veto,
        Entry(NoteEventType::TOUCHED_NOTE, 0, "", true, &touchRuns),
        Entry(NoteEventType::MISS_NOTE, 0, "", true, &missRuns),
        Entry(NoteEventType::DATA_MUSIC_TRIGGER, 0, "", true),
    };
    struct Case {
        NoteEventType type;
        int id;
        const char* tag;
        bool answer;
    } cases[] = {
        {NoteEventType::GENERATE_NOTE, 0, "", false},  // its actions run, the note still spawns
        {NoteEventType::GENERATE_NOTE, 1, "hide", true},
        {NoteEventType::GENERATE_NOTE, 5, "", false},  // no entry
        {NoteEventType::TOUCHED_NOTE, 0, "", true},
        {NoteEventType::MISS_NOTE, 0, "", true},
        {NoteEventType::MISS_NOTE, 1, "", false},
        {NoteEventType::DATA_MUSIC_TRIGGER, 0, "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dispatcher->HandleEvent(c.type, EventHandler::EventData(c.id, c.tag, true)), c.answer)
            << static_cast<int>(c.type) << " " << c.id;
    // Both entries ran their action, the vetoing one too; id 5 has no entry and adds nothing.
    EXPECT_EQ(generateRuns, 2);
    EXPECT_EQ(touchRuns, 1);
    EXPECT_EQ(missRuns, 1);
    EXPECT_EQ(game->events.size(), 1u) << "a chart event goes to the level, not to the actions";

    LogCapture log;
    dispatcher->SampleEvent();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Trigger Sample Event"));
    // Goes to a list of its own, separate from noteEvents.
    dispatcher->AppendEventListener({Vorn::EventItem{}});
    EXPECT_EQ(dispatcher->events.size(), 1u);
}

TEST_F(ChartEventTest, DelayedEntriesWaitGameTime) {
    int runs = 0;
    NoteEventItem touch = Entry(NoteEventType::TOUCHED_NOTE, 0, "", true, &runs);
    touch.delayTime = 0.5f;
    NoteEventItem chart = Entry(NoteEventType::DATA_MUSIC_TRIGGER, 0, "", true);
    chart.delayTime = 0.5f;
    dispatcher->noteEvents = {touch, chart};
    // The answer comes at once; the delay holds back the action or the chart event, not the
    // result.
    EXPECT_TRUE(dispatcher->HandleEvent(NoteEventType::TOUCHED_NOTE, EventHandler::EventData(0, "", true)));
    EXPECT_TRUE(dispatcher->HandleEvent(NoteEventType::DATA_MUSIC_TRIGGER, EventHandler::EventData(0, "", true)));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(game->events.empty());
    engine::Time::SetTimeScale(0);  // paused: game time stands still
    // 60 frames are 1 s, twice the delay, and must not count. After them 25 frames make about 0.42
    // s, still short of 0.5, and 10 more make 0.58 s.
    Step(60);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    Step(25);
    EXPECT_EQ(runs, 0);
    Step(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(game->events.size(), 1u);
}

TEST_F(ChartEventTest, DelayedCallsDieWithTheirScene) {
    engine::SceneManager::Register("Level", [] {});
    engine::SceneManager::Register("Home", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level"));
    // Made after the scene is loaded, so it belongs to Level and goes with it.
    auto* handler = engine::Object::Create("EventHandler")->AddComponent<EventHandler>();
    int runs = 0;
    NoteEventItem touch = Entry(NoteEventType::TOUCHED_NOTE, 0, "", true, &runs);
    touch.delayTime = 1;
    handler->noteEvents = {touch};
    handler->HandleEvent(NoteEventType::TOUCHED_NOTE, EventHandler::EventData(0, "", true));
    int sceneRuns = 0;
    DelayUtils::WaitThenInvoke(1, [&sceneRuns] { ++sceneRuns; });
    int kept = 0;
    DelayUtils::WaitThenInvoke(0.5f, [&kept] { ++kept; });
    // 40 frames are about 0.67 s: past the 0.5 s call and short of the two at 1 s, which are still
    // waiting when the scene changes.
    Step(40);
    EXPECT_EQ(kept, 1) << "a call whose time has come runs";

    engine::SceneManager::LoadScene("Home");
    // 2 s, well past the moment both waiting calls were due. Running the entry's action now would
    // act for a handler whose scene is gone.
    Step(120);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(sceneRuns, 0);

    // A call asked for in the new scene lives in it.
    DelayUtils::WaitThenInvoke(0.1f, [&sceneRuns] { ++sceneRuns; });
    // An empty action is accepted; its time comes within the same 10 frames, about 0.17 s, and the
    // call before it still runs.
    DelayUtils::WaitThenInvoke(0.1f, nullptr);
    Step(10);
    EXPECT_EQ(sceneRuns, 1);
}

}  // namespace
