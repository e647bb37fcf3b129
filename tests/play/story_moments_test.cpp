// A stage's scripted moments on a level in play: the animation tool's operations
// read their one argument as text (numbers with a point whatever the locale, the
// zoom as "a:b") and act on the level, on the player's side when the sides are
// swapped; note mappings replace equal runtime rules; timed triggers fire once
// when the song passes their time, all of them or a random share, and a skip past
// them keeps them quiet; and a stage that takes over mid-song brings its singers,
// with the maps ahead loaded a pool at a time.
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "music/all_mod_loader.h"
#include "music/note_mapping_data.h"
#include "music/story_triggers.h"
#include "play/animation_tool.h"
#include "tests/play/stage_fixture.h"

using engine::LogCapture;

namespace {

TEST(AnimationToolArguments, ZoomAndNumbersReadWithAPointWhateverTheLocale) {
    // A locale whose decimal separator is a comma, where the machine has one.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null for a locale the machine lacks, so the loop stops at the first one it
    // can set. "C" is always there, so on a machine without the other two the cases still run,
    // only with a point as the separator.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    // An empty expect means the text has to be refused as a whole, not read in part.
    struct Zoom {
        const char* text;
        std::optional<std::pair<float, float>> expect;
    };
    // Blanks around either number and a minus sign are accepted. "1,5:0.5" must be refused even
    // while the locale's own separator is a comma, and a missing half on either side of the colon
    // is refused too.
    const std::vector<Zoom> zooms = {
        {"1.5:0.5", std::make_pair(1.5f, 0.5f)},
        {"0:0.4", std::make_pair(0.0f, 0.4f)},
        {" 2 : -1 ", std::make_pair(2.0f, -1.0f)},
        {"1,5:0.5", std::nullopt},
        {"1.5", std::nullopt},
        {"1.5:", std::nullopt},
        {":0.5", std::nullopt},
        {"a:b", std::nullopt},
    };
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(z.text);
        EXPECT_EQ(AnimationTool::ParseZoom(z.text), z.expect);
    }
    // whole tells how the number was written, not what it is worth: "1e2" is 100 yet not whole,
    // while "+4" is. Operations such as AddGameScore choose their meaning by it.
    struct Num {
        const char* text;
        bool read;
        bool whole;
        float value;
    };
    const std::vector<Num> numbers = {
        {"7", true, true, 7}, {"-3", true, true, -3}, {"0.5", true, false, 0.5f}, {"1e2", true, false, 100},
        {"+4", true, true, 4}, {"", false, false, 0},  {"x", false, false, 0},    {"1.5.2", false, false, 0},
    };
    for (const Num& n : numbers) {
        SCOPED_TRACE(n.text);
        const auto read = AnimationTool::ParseNumber(n.text);
        // Fatal on a mismatch, because the lines below read through the optional.
        ASSERT_EQ(read.has_value(), n.read);
        if (!read) continue;
        EXPECT_EQ(read->isWhole, n.whole);
        EXPECT_FLOAT_EQ(read->value, n.value);
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(AnimationToolNoteMapping, EqualRuntimeRulesAreReplacedAndTheNewOnesComeLast) {
    // The mappingId serves as a label here: it differs in every rule, so the final order can be
    // read from it alone.
    auto rule = [](int id, const char* tag, int type, int mappingId) {
        NoteMappingItem item;
        item.id = id;
        item.tag = tag;
        item.noteType = type;
        item.mappingId = mappingId;
        return item;
    };
    NoteMappingData target;
    // Against the added rule (1, "t", 2), the rule labelled 10 is equal, 20 differs in id, 30 in
    // side and 40 in tag.
    target.listRuntime = {rule(1, "t", 2, 10), rule(2, "t", 2, 20), rule(1, "t", 1, 30), rule(1, "u", 2, 40)};
    NoteMappingData added;
    // The rule labelled 11 takes the place of 10, and 50 has no equal in the target and is simply
    // added. Both go to the end in their own order.
    added.list = {rule(1, "t", 2, 11), rule(5, "", 0, 50)};
    AnimationTool::ReplaceNoteMappings(&added, &target);
    std::vector<int> mapped;
    for (const NoteMappingItem& item : target.listRuntime) mapped.push_back(item.mappingId);
    // Only the rule equal in id, tag and side went; another side or tag stays.
    EXPECT_EQ(mapped, (std::vector<int>{20, 30, 40, 11, 50}));
    // A null on either side makes the call do nothing, so the five rules from above are still
    // there.
    AnimationTool::ReplaceNoteMappings(nullptr, &target);
    AnimationTool::ReplaceNoteMappings(&added, nullptr);
    EXPECT_EQ(target.listRuntime.size(), 5u);
}

class AnimationToolTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The only row is at 11.5, well past the song times the tests below wait for (2.1 at the
        // latest), so no note played or missed mixes with the health and score they check.
        BuildStageLevel({{11.5f, 0}}, {}, 12);
        ASSERT_TRUE(StartStagePlay());
    }
};

TEST_F(AnimationToolTest, EachOperationActsOnTheLevelOnThePlayersSide) {
    struct Case {
        const char* op;
        const char* arg;
        bool swapped;
        std::function<void()> check;
    };
    float healthBefore = 0;
    // Health moves in the bar's units: each unit of the amount is HEALTH_DECREASE_AMOUNT of them.
    const auto healed = [&](float by) {
        // by is copied because the returned check runs after this call has ended. healthBefore is
        // captured by reference, since the loop sets it anew for each case.
        return [&, by] {
            EXPECT_FLOAT_EQ(health->currentHealth - healthBefore, by * static_cast<float>(GameConstants::HEALTH_DECREASE_AMOUNT));
        };
    };
    // The pointer is taken by reference because the check runs long after focused has returned,
    // when a by-value parameter would be gone.
    const auto focused = [&](Character* const& c) {
        return [&] { EXPECT_EQ(level->focusedCharacter.get(), c); };
    };
    // "1" and "-1" change places when the sides are swapped. ChangeMainPlayerHealth ignores the
    // swap, while ChangeBfHealth turns its sign. For AddGameScore a whole number replaces the
    // score (1001 becomes 7) and one with a fraction scales it: 1001 * 0.5 = 500.5, kept as 500.
    // An unknown singer's name leaves the opponent as it was.
    const std::vector<Case> cases = {
        {"FocusCharacter", "0", false, focused(friendChar)},
        {"FocusCharacter", "1", false, focused(hero)},
        {"FocusCharacter", "1", true, focused(rival)},
        {"FocusCharacter", "2", false, focused(rival)},
        {"FocusCharacter", "-1", false, focused(rival)},
        {"FocusCharacter", "-1", true, focused(hero)},
        {"ChangeMainPlayerHealth", "4", false, healed(4)},
        {"ChangeMainPlayerHealth", "2.5", true, healed(2.5f)},
        {"ChangeBfHealth", "10", false, healed(10)},
        {"ChangeBfHealth", "-1", false, healed(-1)},
        {"ChangeBfHealth", "1", true, healed(-1)},
        {"AddGameScore", "0.5", false, [&] { EXPECT_EQ(level->scoreKeeper.score, 500); }},
        {"AddGameScore", "7", false, [&] { EXPECT_EQ(level->scoreKeeper.score, 7); }},
        {"LockFocusCharacter", "", false, [&] { EXPECT_TRUE(level->isFocusLocked); }},
        {"UnFocusTargetObjectIn", "1.5", false, [&] { EXPECT_FLOAT_EQ(level->focusObjectDuration, 1.5f); }},
        {"ChangeOpPlayerInMap", "Hero-Alt", false, [&] { EXPECT_EQ(stage->opPlayer.get(), heroAlt); }},
        {"ChangeOpPlayerInMap", "nobody", false, [&] { EXPECT_EQ(stage->opPlayer.get(), rival); }},
        {"MappingNote", R"({"list": [{"id": 2, "mappingId": 0, "noteType": 2}]})", false,
         [&] {
             // The loop resets the stage's mapping data before each case, so the operation has to
             // create it when there is none.
             ASSERT_TRUE(stage->noteMappingData);
             ASSERT_EQ(stage->noteMappingData->listRuntime.size(), 1u);
             EXPECT_EQ(stage->noteMappingData->listRuntime.front().id, 2);
         }},
    };
    // All cases share one level, so everything a check reads is put back first; otherwise a result
    // left by the case before could pass for this one's.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + "(" + c.arg + ")" + (c.swapped ? " swapped" : ""));
        session->isSwapCharacter = c.swapped;
        // The LockFocusCharacter case leaves the lock on, so it is lifted before the focus is
        // cleared.
        level->isFocusLocked = false;
        level->FocusCharacter(nullptr);
        stage->opPlayer = rival;
        stage->noteMappingData.reset();
        health->currentHealth = 4;
        healthBefore = health->currentHealth;
        // An odd score, so that halving it leaves a fraction and shows how it is dropped.
        level->scoreKeeper.score = 1001;
        EXPECT_TRUE(AnimationTool(level).Call(c.op, c.arg));
        c.check();
    }
}

TEST_F(AnimationToolTest, AZoomReachesTheLevelAndBadCallsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(AnimationTool(level).Call("SetCameraZoom", "0.5:0.25"));
    Step(30);
    // The first number is added to 1 and divides the base size, so 0.5 gives base / 1.5. The
    // change has to be complete within the 30 frames stepped above.
    EXPECT_NEAR(camera->orthographicSize, level->baseCameraSize / 1.5f, 1e-3f);

    struct Bad {
        const char* op;
        const char* arg;
    };
    // Each argument fails in its own way: a zoom with one half, a zoom that is no number, a number
    // that is not whole where an index is needed, JSON that is an array and not an object, an
    // empty event.
    const std::vector<Bad> bad = {{"SetCameraZoom", "1.5"}, {"SetMapZoom", "x:1"},   {"FocusCharacter", "1.5"},
                                  {"AddGameScore", "lots"}, {"MappingNote", "[]"},   {"FireActionEvent", ""},
                                  {"NoSuchOperation", "1"}, {"ShowTextGameController", "ten"}};
    level->scoreKeeper.score = 10;
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.op);
        // A fresh capture for each case, so a message logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(AnimationTool(level).Call(b.op, b.arg));
        EXPECT_TRUE(log.Contains("Animation tool: "));
    }
    EXPECT_EQ(level->scoreKeeper.score, 10);
    // Without a level the operations that need one do nothing.
    EXPECT_TRUE(AnimationTool(nullptr).Call("ChangeMainPlayerHealth", "5"));
    // True means that the operation and its argument were understood, not that anything changed.
    EXPECT_TRUE(AnimationTool(nullptr).Call("FocusCharacter", "1"));
}

// A trigger that notes when it was told.
class CountingTrigger : public DoTrigger {
public:
    // Must be set before the trigger is told, since Trigger writes through it without a check.
    std::vector<std::string>* fired = nullptr;
    void Trigger() override { fired->push_back(object()->name()); }
};

class TimeMusicTriggerTest : public testing_support::EngineTest {
protected:
    // Builds a trigger whose children are named "a", "b", "c" and so on in list order, so the
    // names in fired show which were told and when. A random of 0 tells them all.
    TimeMusicTrigger* Timed(float time, int random, int count) {
        engine::Object* o = engine::Object::Create("Timed");
        auto* timed = o->AddComponent<TimeMusicTrigger>();
        timed->timeTrigger = time;
        timed->numTriggerRandom = random;
        for (int i = 0; i < count; ++i) {
            auto* t = engine::Object::Create(std::string(1, static_cast<char>('a' + i)), o)->AddComponent<CountingTrigger>();
            t->fired = &fired;
            timed->listTrigger.push_back(t);
        }
        return timed;
    }
    // Shared by every trigger a test builds, so it has to be cleared before a new count starts.
    std::vector<std::string> fired;
};

TEST_F(TimeMusicTriggerTest, FiresOnceWhenTheSongPassesItsTimeAllInOrderOrARandomShare) {
    TimeMusicTrigger* all = Timed(5, 0, 3);
    EXPECT_FALSE(all->Step(4.9f));
    EXPECT_FALSE(all->Step(5.0f)) << "the time itself is not past it";
    EXPECT_TRUE(all->Step(5.01f));
    EXPECT_FALSE(all->Step(9));
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));

    // Two of four, picked by the source: the same seed picks the same, and every trigger gets picked by some seed.
    std::map<std::string, int> picked;
    // Forty seeds give each of the four names ample chance to turn up at least once.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::vector<std::string> runs[2];
        for (auto& run : runs) {
            fired.clear();
            // The generator is made anew from the seed for each run; carried over, it would go on
            // with other numbers and the two runs could differ.
            std::mt19937 random(seed);
            TimeMusicTrigger* share = Timed(1, 2, 4);
            EXPECT_TRUE(share->Step(2, &random));
            run = fired;
        }
        EXPECT_EQ(runs[0], runs[1]) << seed;
        ASSERT_EQ(runs[0].size(), 2u);
        // A share is drawn without repeats: no trigger is told twice.
        EXPECT_NE(runs[0][0], runs[0][1]);
        for (const std::string& name : runs[0]) ++picked[name];
    }
    EXPECT_EQ(picked.size(), 4u);

    // More asked for than there are: all of them, and the count kept is what there was.
    fired.clear();
    std::mt19937 random(7);
    TimeMusicTrigger* more = Timed(1, 3, 2);
    EXPECT_TRUE(more->Step(2, &random));
    // Compared as a set, because the order of a random pick is not promised.
    EXPECT_EQ(std::set<std::string>(fired.begin(), fired.end()), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(more->numTriggerRandom, 2);
}

TEST_F(TimeMusicTriggerTest, ASkipPastItsTimeKeepsItQuietAndASkipToItsTimeDoesNot) {
    TimeMusicTrigger* at = Timed(5, 0, 1);
    // A skip uses the same strict comparison as Step: 5 is not past 5, so the trigger stays armed
    // and fires at 6.
    at->SkipAll(5);
    EXPECT_FALSE(at->isTriggered);
    EXPECT_TRUE(at->Step(6));
    TimeMusicTrigger* past = Timed(5, 0, 1);
    // 5.5 is past 5, so the trigger is marked as done without telling its list, and fired keeps
    // only the entry of the first one.
    past->SkipAll(5.5f);
    EXPECT_TRUE(past->isTriggered);
    EXPECT_FALSE(past->Step(6));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(AnimationToolTest, TimedTriggersOnTheStageActByTheSongClockAndASkipPassesThem) {
    // Hangs the trigger under the stage's object, with a child that calls one animation tool
    // operation when told.
    auto timed = [&](const char* name, float time, const char* op, const char* arg) {
        engine::Object* o = engine::Object::Create(name, stage->object());
        auto* t = o->AddComponent<TimeMusicTrigger>();
        t->timeTrigger = time;
        auto* logic = engine::Object::Create(std::string(name) + "Logic", o)->AddComponent<LogicTrigger>();
        logic->onTriggered = {{0, op, arg}};
        t->listTrigger.push_back(logic);
        return t;
    };
    TimeMusicTrigger* heal = timed("heal", 1, "ChangeMainPlayerHealth", "5");
    TimeMusicTrigger* score = timed("score", 6, "AddGameScore", "3");
    health->currentHealth = 15;
    // The waits at 0.9 and 1.1 bracket the trigger's time of 1, so the change in health can only
    // fall between them.
    ASSERT_TRUE(StepToMusic(0.9f));
    EXPECT_FLOAT_EQ(health->currentHealth, 15);
    ASSERT_TRUE(StepToMusic(1.1f));
    EXPECT_TRUE(heal->isTriggered);
    EXPECT_FLOAT_EQ(health->currentHealth, 15 + 5 * static_cast<float>(GameConstants::HEALTH_DECREASE_AMOUNT));
    level->SkipTime(6);
    EXPECT_TRUE(score->isTriggered);
    const int before = level->scoreKeeper.score;
    // Had the skipped trigger still fired in these frames, AddGameScore would have set the score
    // to 3.
    Step(10);
    EXPECT_EQ(level->scoreKeeper.score, before) << "skipped over, never fired";
}

TEST_F(AnimationToolTest, AStageThatTakesOverMidSongBringsItsSingersAndTheOldOnesStepAside) {
    auto* loader = stage->object()->AddComponent<AllModLoader>();
    // The list is filled before the first frame runs, so the loader finds it complete when it
    // starts loading.
    loader->listMapId = {{0, ""}, {2, "week6-snowline"}};
    stage->allModLoader = loader;
    LogCapture log;
    ASSERT_TRUE(StepUntil([&] { return loader->isLoadMapDone; }, 5));
    loader->SetCurrentMap();
    EXPECT_EQ(stage->opPlayer.get(), rival) << "the first entry has no map: the stage stays";
    ASSERT_TRUE(StepToMusic(1.9f));
    EXPECT_EQ(loader->currentIndex, 0);
    ASSERT_TRUE(StepToMusic(2.1f));
    EXPECT_EQ(loader->currentIndex, 1);
    EXPECT_TRUE(log.Contains("All mod load map week6-snowline"));
    Character* newcomer = stage->opPlayer.get();
    // Fatal when null, since the lines below follow the pointer.
    ASSERT_NE(newcomer, nullptr);
    EXPECT_NE(newcomer, rival);
    // The newcomer has to be active through all its parents to be seen, while the old singer must
    // be switched off itself.
    EXPECT_TRUE(newcomer->object()->activeInHierarchy());
    EXPECT_FALSE(rival->object()->activeSelf());
    EXPECT_EQ(newcomer->object()->parent()->parent(), level->background.get())
        << "the new stage sits where the old one does";
    // With the second of two entries current there is no next map, and the frames that follow must
    // not move the index past the end.
    EXPECT_EQ(loader->GetNextMap(), nullptr);
    Step(30);
    EXPECT_EQ(loader->currentIndex, 1) << "the last map is never followed by a switch";
}

TEST_F(AnimationToolTest, TheMapsAheadAreLoadedAPoolAtATimeAndTheBatchIsToppedUpAfterASwitch) {
    auto* loader = stage->object()->AddComponent<AllModLoader>();
    const std::vector<std::string> ids = {"tutorial",           "week1-porch-lights", "week1-paper-boats",
                                          "week1-night-drive",  "week2-sizzle-street", "week2-hot-plate",
                                          "week3-low-tide",     "week3-lantern-light"};
    // Entries start at 0, 1, 21, 41 and so on, so only the switch at 1 falls within this test.
    for (size_t i = 0; i < ids.size(); ++i) loader->listMapId.push_back({i == 0 ? 0.0f : 1.0f + 20.0f * (i - 1), ids[i]});
    stage->allModLoader = loader;
    // One mark for each entry in list order, x where its map is loaded, so that the whole window
    // compares as one string.
    auto loaded = [&] {
        std::string marks;
        for (const TimingMap& entry : loader->listMapId) marks += entry.map ? 'x' : '.';
        return marks;
    };
    ASSERT_TRUE(StepUntil([&] { return loader->isLoadMapDone; }, 5));
    // Five maps are held at first, the current one and four ahead.
    EXPECT_EQ(loaded(), "xxxxx...");
    ASSERT_TRUE(StepToMusic(1.1f));
    EXPECT_EQ(loader->currentIndex, 1);
    // The switch frees entry 0 and loads entry 5, so the count stays at five while the window
    // moves on by one.
    EXPECT_EQ(loaded(), ".xxxxx..") << "the map that left is gone, one more ahead";
}

}  // namespace
