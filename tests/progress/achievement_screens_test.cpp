// The achievement list's rows by state and their order, the popups that
// announce a batch, and the counter that fires at thresholds; built from the
// game's own row and popup views.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/session/achievement_storage.h"
#include "progress/achievement_collection.h"
#include "progress/achievement_list_controller.h"
#include "progress/achievement_notification_controller.h"
#include "progress/achievement_views.h"
#include "progress/game_counter.h"
#include "tests/foundation/session_fixture.h"
#include "tests/ui/menu_fixture.h"

namespace {

// Reports a set progress and matches nothing.
struct FixedProgress : BaseAchievementFilter {
    AchievementProgress progress;
    // One fixed pair per filter is enough for the rows: how much is done is read from Progress,
    // while the done state comes from the stored flag that Collect writes.
    explicit FixedProgress(AchievementProgress p) : progress(p) {}
    // Refusing every condition means an achievement holding one of these can't be completed by a
    // message, so a test's stored flags stay as the test set them.
    bool Match(const IFilterCondition*) override { return false; }
    AchievementProgress Progress() override { return progress; }
    std::string Description() override { return "fixed"; }
};

// Builds an achievement whose texts derive from its id, so a check can tell which one a row or
// popup shows: id "first" gives "Title of first" and "Content of first". Without progress pairs
// the filter list stays empty, the case of an achievement with nothing to count.
template <class A>
std::shared_ptr<A> Make(const std::string& id, std::vector<AchievementProgress> progress = {}) {
    auto a = std::make_shared<A>();
    a->id = id;
    a->title = "Title of " + id;
    a->content = "Content of " + id;
    a->icon = "achievements/star";
    // Each pair gets a filter of its own, so {1, 4} and {2, 6} stay two filters and the sum 3 / 10
    // has to come from the achievement.
    for (const AchievementProgress& p : progress) a->filters.push_back(std::make_shared<FixedProgress>(p));
    return a;
}

// Writes the stored flag directly instead of matching a message. It has to run before the Show
// whose result should count the id as collected; a list already shown keeps its rows until it is
// shown again.
void Collect(const std::string& id) { engine::Prefs::SetInt(std::string(AchievementStorage::kCollectedPrefix) + id, 1); }

// An empty handle counts as not up and is tested first, so activeSelf is never called on it. Only
// the object's own flag is read, not whether its parents are active.
bool Up(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }

class AchievementScreensTest : public SessionTest {
protected:
    // Wires a list by hand: a holder object, a content object below it for the rows, a function
    // that makes a row in place of a prefab, and a collection holding just the given achievements.
    // The list has no rows to check until the caller runs Show.
    AchievementListController* List(std::vector<AchievementPtr> authored) {
        auto collection = std::make_shared<AchievementCollection>();
        collection->allAchievements = std::move(authored);
        engine::Object* holder = engine::RectTransform::Create("List")->object();
        auto* list = holder->AddComponent<AchievementListController>();
        list->achievementContainer = engine::RectTransform::Create("Content", holder)->object();
        list->achievementItemPrefab = [](engine::Object* parent) { return AchievementViews::MakeRow(parent); };
        list->achievementCollection = collection;
        return list;
    }
    // Gives the ids in the order of the rows, which is what the order checks compare. Each row
    // must already hold an achievement, since it is read without a check.
    static std::vector<std::string> Ids(const AchievementListController* list) {
        std::vector<std::string> ids;
        for (AchievementItemController* row : list->Rows()) ids.push_back(row->achievement->id);
        return ids;
    }
    AchievementNotificationController* Popups() {
        AchievementNotificationController* n = AchievementViews::CreateNotificationPanel();
        return n;
    }
    // Reads the titles as drawn, in popup order, so both the content of a batch and its order are
    // compared at once.
    static std::vector<std::string> Titles(const AchievementNotificationController* n) {
        std::vector<std::string> titles;
        for (AchievementNotificationItemController* p : n->Popups()) titles.push_back(p->txtTitle->text);
        return titles;
    }
};

}  // namespace

TEST_F(AchievementScreensTest, ARowShowsLockBarAndCountByItsState) {
    // The lock and the blur share one expectation because they go up and down together. The fill
    // and the detail text are compared only when the bar is expected.
    struct Case {
        const char* name;
        std::vector<AchievementProgress> filters;
        bool collected;
        bool lockAndBlur, bar;
        float fill;
        const char* detail;
    };
    // The bar needs an uncollected achievement with a total target above zero: two filters of {0,
    // 0} still give none. The fill is current over target, held at 1, while the text keeps the
    // real count, so {12, 10} fills the bar fully and reads "12 / 10".
    const Case cases[] = {
        {"locked, nothing to count", {}, false, true, false, 0, ""},
        {"locked, filters that count nothing", {{0, 0}, {0, 0}}, false, true, false, 0, ""},
        {"in progress", {{3, 10}}, false, true, true, 0.3f, "3 / 10"},
        {"two filters add up", {{1, 4}, {2, 6}}, false, true, true, 0.3f, "3 / 10"},
        {"not started", {{0, 5}}, false, true, true, 0, "0 / 5"},
        {"past the target", {{12, 10}}, false, true, true, 1, "12 / 10"},
        {"collected with a count", {{3, 10}}, true, false, false, 0, ""},
        {"collected", {}, true, false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object* parent = engine::RectTransform::Create("Parent")->object();
        AchievementItemController* row = AchievementViews::MakeRow(parent);
        // Switched off first, so that finding the row active afterwards proves Show turned it on.
        row->object()->SetActive(false);
        // The index comes from the address of the case within the array, so the loop variable must
        // stay a reference. The ids run from row_0 to row_7, and a flag stored for one case can't
        // make another row look collected.
        const std::string id = std::string("row_") + std::to_string(&c - cases);
        if (c.collected) Collect(id);
        auto a = Make<GeneralAchievement>(id, c.filters);
        // The text between the tildes names no known value, and the row is expected to print it
        // unchanged.
        a->content = "Play ~nothing~";
        row->Show(a);
        EXPECT_TRUE(row->object()->activeSelf()) << "the row shows itself";
        EXPECT_EQ(row->txtTitle->text, "Title of " + id);
        EXPECT_EQ(row->txtContent->text, "Play ~nothing~");
        EXPECT_NE(row->icon->GetSprite(), nullptr);
        EXPECT_EQ(Up(row->locked), c.lockAndBlur);
        EXPECT_EQ(Up(row->blur), c.lockAndBlur);
        EXPECT_EQ(Up(row->progressContainer), c.bar);
        if (c.bar) {
            EXPECT_FLOAT_EQ(row->progress->fillAmount, c.fill);
            EXPECT_EQ(row->txtProgressDetail->text, c.detail);
        }
    }
}

// Three rules meet here: what is listed, collected before open, and the collection's order within
// both groups. The input mixes the kinds so that no group is in place beforehand.
TEST_F(AchievementScreensTest, TheListPutsCollectedRowsFirstAndHidesWhatIsNotListed) {
    auto notListed = Make<GeneralAchievement>("not_listed");
    notListed->show = false;
    // Collected in the reverse of their order in the collection, so a list sorted by time of
    // collecting would fail.
    Collect("collected_b");
    Collect("collected_a");
    Collect("hidden_found");
    AchievementListController* list =
        List({Make<GeneralAchievement>("open_1", {{1, 3}}), Make<GeneralAchievement>("collected_a"), notListed,
              Make<HiddenAchievement>("hidden_unfound"), Make<LostGameAchievement>("lost_open"),
              Make<GeneralAchievement>("collected_b"), Make<HiddenAchievement>("hidden_found")});
    list->Show();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"collected_a", "collected_b", "hidden_found", "open_1", "lost_open"}))
        << "collected in the collection's order, then the rest in theirs; no mode unlocks, no unlisted, no unfound hidden";

    // Collected since: rebuilt on show, the old rows gone at once.
    Collect("open_1");
    // With this flag the hidden achievement becomes listed, and open_1, first in the collection,
    // moves from fourth place to the top. Only lost_open is still uncollected, so it comes last.
    Collect("hidden_unfound");
    list->Show();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"open_1", "collected_a", "hidden_unfound", "collected_b",
                                                   "hidden_found", "lost_open"}));
    // Rows() is right immediately, but the container's children are counted after two frames. Old
    // rows left behind would make 5 + 6 = 11 children instead of 6.
    Step(2);
    EXPECT_EQ(list->achievementContainer->children().size(), 6u);
}

TEST_F(AchievementScreensTest, OurAchievementsListWithTheirBadgesAndTheModeUnlocksDrawOne) {
    std::shared_ptr<AchievementCollection> authored = AchievementCollection::Load();
    ASSERT_FALSE(authored->allAchievements.empty());
    // AllAchievements also returns the mode unlocks, which are not in the authored list, so their
    // icon is checked too. The icon is stored without an extension, hence the added ".png".
    for (const AchievementPtr& a : authored->AllAchievements()) {
        SCOPED_TRACE(a->id);
        ASSERT_FALSE(a->icon.empty());
        EXPECT_TRUE(engine::Resources::AssetExists(a->icon + ".png")) << "a badge of ours for every achievement";
    }
    AchievementListController* list = List(authored->allAchievements);
    list->Show();
    const std::vector<std::string> ids = Ids(list);
    EXPECT_EQ(ids.size(), authored->allAchievements.size() - 1) << "all but the hidden one, not yet found";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "overclock_flawless"), 0);
    // Stays null if no row has the id, so the assertion below stops the test before the pointer is
    // used.
    const AchievementItemController* kept = nullptr;
    for (AchievementItemController* row : list->Rows())
        if (row->achievement->id == "story_songs_10") kept = row;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->txtProgressDetail->text, "0 / 10") << "a kept counter shows from the first look";
}

TEST_F(AchievementScreensTest, ABatchPopsUpTogetherALaterOneTakesItsPlaceAndTheyShrinkAway) {
    AchievementNotificationController* popups = Popups();
    popups->Show({});
    EXPECT_FALSE(popups->isShown()) << "nothing to tell";

    popups->Show({Make<GeneralAchievement>("first"), Make<GeneralAchievement>("second")});
    EXPECT_TRUE(popups->isShown());
    EXPECT_EQ(Titles(popups), (std::vector<std::string>{"Title of first", "Title of second"}));
    EXPECT_EQ(popups->Popups().front()->txtContent->text, "Content of first");
    // Sixty steps make one second, so the first batch has used up part of its time when the third
    // achievement arrives. The new popup must still get its full 6 s.
    Step(60);
    popups->Show({});
    EXPECT_EQ(Titles(popups).size(), 2u) << "an empty batch leaves the last one up";

    popups->Show({Make<GeneralAchievement>("third")});
    EXPECT_EQ(Titles(popups), (std::vector<std::string>{"Title of third"})) << "a later batch replaces the one before";
    Step(2);
    EXPECT_EQ(popups->collectedAchievementContainer->children().size(), 1u);

    // With the 2 steps above, this makes 352 of the 360 frames a popup stays up, so the scale is
    // still exactly 1.
    Step(60 * 6 - 10);
    ASSERT_EQ(popups->Popups().size(), 1u);
    EXPECT_FLOAT_EQ(popups->Popups().front()->object()->transform().localScale().x, 1) << "up for 6 s";
    EXPECT_TRUE(popups->isShown());
    // Now 377 frames have passed, 17 into a shrink of about 30. The wide bounds below ask only
    // that it is under way, not for an exact curve.
    Step(10 + 15);
    const float half = popups->Popups().front()->object()->transform().localScale().x;
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f) << "shrinking over half a second";
    // At 397 frames the shrink is over. The popup stays in Popups() at scale 0, which is why it
    // can still be read here after the panel has gone down.
    Step(20);
    EXPECT_FLOAT_EQ(popups->Popups().front()->object()->transform().localScale().x, 0);
    EXPECT_FALSE(popups->isShown()) << "the panel goes with its last popup";
}

TEST_F(AchievementScreensTest, TheRunHasOnePopupPanelAndItTakesNoTouches) {
    AchievementNotificationController* run = AchievementNotificationController::ForRun();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(AchievementNotificationController::ForRun(), run) << "one for the run";
    // A popup is shown first, so that the graphics made for it are searched along with the panel's
    // own.
    run->Show({Make<GeneralAchievement>("first")});
    for (engine::Graphic* g : run->object()->GetComponentsInChildren<engine::Graphic>())
        EXPECT_FALSE(g->raycastTarget) << g->name();
}

TEST_F(AchievementScreensTest, ACounterShowsItsCountAndFiresTheFirstEventWhoseRangeHoldsIt) {
    std::vector<std::string> fired;
    engine::Object* o = engine::Object::Create("Counter");
    auto* counter = o->AddComponent<GameCounter>();
    // Every trigger writes to the same list, so the list gives the order of firing across all
    // events. It is held by pointer and must outlive the triggers' use.
    auto trigger = [&](const char* name) {
        auto* t = engine::Object::Create(name)->AddComponent<RecordingTrigger>();
        t->log = &fired;
        return t;
    };
    // Both ends of a range belong to it, so {10, 10} fires at exactly 10. The first two overlap
    // from 3 to 5, where the earlier entry wins.
    counter->listEvents = {{0, 5, trigger("low")}, {3, 8, trigger("high")}, {10, 10, trigger("ten")}};
    counter->counterText = engine::RectTransform::Create("Label")->object()->AddComponent<engine::Text>();
    counter->prefixCounterText = "x";
    counter->afterFixCounterText = " pts";
    // Added to the label only. At a count of 10 the label reads 10.5, yet the event for 10 fires.
    counter->offsetCountDisplay = 0.5f;

    struct Move {
        float delta;
        const char* label;
        std::vector<std::string> fired;
    };
    // The counts run 4, 6, 9, 10, 0.25 and -0.75. Each fired list is the whole log so far, so a
    // step that fires nothing repeats the one before it. At 0.25 "low" fires a second time: an
    // event is not used up.
    const Move moves[] = {
        {4, "x4.5 pts", {"low"}},           // in both ranges: the first listed only
        {2, "x6.5 pts", {"low", "high"}},
        {3, "x9.5 pts", {"low", "high"}},   // in none
        {1, "x10.5 pts", {"low", "high", "ten"}},
        {-9.75f, "x0.75 pts", {"low", "high", "ten", "low"}},
        {-1, "x-0.25 pts", {"low", "high", "ten", "low"}},  // below every range
    };
    for (const Move& s : moves) {
        SCOPED_TRACE(s.label);
        counter->Count(s.delta);
        EXPECT_EQ(counter->counterText->text, s.label);
        EXPECT_EQ(fired, s.fired);
    }
    // 7 lies within the range of "high", so the unchanged log shows that setting skips the events,
    // not that none fitted.
    counter->SetCount(7);
    EXPECT_EQ(counter->counterText->text, "x7.5 pts");
    EXPECT_EQ(fired.size(), 4u) << "setting fires nothing";
    counter->counterText = {};
    counter->Count(1);
    EXPECT_FLOAT_EQ(counter->currentCount, 8) << "counts without a label too";
}
