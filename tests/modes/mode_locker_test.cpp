// Mode locks: which week opens each mode (its configured week, never past the
// last story week), the lock decided on the stored progress, the grey button
// that only warns, and the warning texts with their ordinals.
#include "modes/mode_locker.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/session/something_went_wrong.h"
#include "modes/lumbo/lumbo_mode_locker.h"
#include "modes/node_up/node_up_mode_locker.h"
#include "modes/shotting_game/shotting_game_mode_locker.h"
#include "modes/two_dravik/two_dravik_mode_locker.h"
#include "progress/challenge_mode_locker.h"
#include "tests/foundation/session_fixture.h"

// Each test sets up a story with StoryUpTo, stores the player's week with Progress, overrides an
// unlock week in GameConstants where the default will not do, and only then calls LockedButton,
// since the locker settles its state from these values as it wakes. A press then ends either in
// the scene action, which raises modeOpened, or in the warning window. The window and the counter
// are shared by the buttons of one test, so a loop has to clear what it checks before the next
// case.
class ModeLockerTest : public SessionTest {
protected:
    // A session whose last story week is lastWeek.
    void StoryUpTo(int lastWeek) {
        // StoryUpTo may run several times in one test; removing the old controller at once keeps
        // it from standing beside the one MakeSession brings.
        if (LevelController* old = LevelController::ins.get()) engine::World::DestroyImmediate(old->object());
        auto songs = std::make_shared<SongData>();
        // The bound is inclusive, with one song a week: 12 gives thirteen songs for weeks 0 to 12,
        // and the last one's week is the cap RequiredWeek is checked against.
        for (int w = 0; w <= lastWeek; ++w) {
            auto song = std::make_shared<Song>("s" + std::to_string(w), "", "t", "", false, false, true, true);
            song->week = w;
            songs->listSong.push_back(song);
        }
        MakeSession(songs);
    }
    static void Progress(int week) { engine::Prefs::SetInt("current-week-unlock", week); }

    // A mode button with its scene action, a lock icon and the locker, woken together.
    template <class Locker>
    Locker* LockedButton() {
        // Holds back waking until the function returns. The icon and the warning are assigned only
        // after AddComponent, so without the batch the locker would wake before either is set.
        engine::AwakeBatch batch;
        // Made on the first call only; later buttons share it, along with whatever it still shows.
        if (!warning) warning = SomethingWentWrong::Create(engine::Canvas::Create("Canvas")->object());
        engine::Object* o = engine::Object::Create("ModeButton");
        auto* button = o->AddComponent<engine::Button>();
        // Goes in as a scene listener because the lock is expected to switch off the one at index
        // 0 while leaving it in the list.
        button->onClick.AddSceneListener([this] { ++modeOpened; });
        icon = engine::Object::Create("Lock", o);
        auto* locker = o->AddComponent<Locker>();
        locker->lockIcon = icon;
        locker->modeWarning = warning;
        return locker;
    }
    // The pointer is null until LockedButton has run, hence the check; the marker makes a missing
    // warning fail as a plain text mismatch.
    std::string WarningShown() const {
        return warning && warning->isShown() ? warning->message() : std::string("<hidden>");
    }

    SomethingWentWrong* warning = nullptr;
    engine::Object* icon = nullptr;
    int modeOpened = 0;
};

TEST_F(ModeLockerTest, AModeIsLockedWhileTheStoredProgressIsBelowItsWeek) {
    // required is the smaller of configured and lastWeek, and locked means progress < required.
    // With {0, 50, 12} the week is cut to 12 and 0 < 12 locks; with {12, 50, 12} it is 12 again,
    // but 12 < 12 is false, so the mode is open. A configured 0 or -1 passes through unchanged and
    // is open even at progress 0.
    struct Case {
        int progress;
        int configured;  // the remote unlock week
        int lastWeek;
        int required;
        bool locked;
    } cases[] = {
        {0, 3, 20, 3, true},  {2, 3, 20, 3, true},  {3, 3, 20, 3, false}, {9, 3, 20, 3, false},
        {0, 50, 12, 12, true}, {12, 50, 12, 12, false}, {0, 0, 12, 0, false}, {0, -1, 12, -1, false},
    };
    for (const Case& c : cases) {
        StoryUpTo(c.lastWeek);
        Progress(c.progress);
        GameConstants::NOTE_UP_MODE_UNLOCK_WEEK = c.configured;
        // The count runs on across buttons, so without this the 0 or 1 expected below would
        // include earlier cases.
        modeOpened = 0;
        auto* locker = LockedButton<NodeUpModeLocker>();
        EXPECT_EQ(locker->RequiredWeek(), c.required) << c.progress << " / " << c.configured;
        EXPECT_EQ(locker->isLocked(), c.locked) << c.progress << " / " << c.configured;
        EXPECT_EQ(icon->activeSelf(), c.locked) << c.progress << " / " << c.configured;
        locker->button->Press();
        EXPECT_EQ(modeOpened, c.locked ? 0 : 1) << c.progress << " / " << c.configured;
        EXPECT_EQ(warning->isShown(), c.locked) << c.progress << " / " << c.configured;
        // The second row leaves the window up, while the third, an open mode, expects it hidden.
        warning->Hide();
    }
}

TEST_F(ModeLockerTest, AFreshInstallLocksEachModeUntilItsDefaultWeek) {
    // Week 10 lies past the highest default, 9, so the length of the story cuts none of the weeks
    // below.
    StoryUpTo(10);
    Progress(0);
    struct Case {
        // LockedButton is a template on the locker type, so each row wraps its own call and the
        // result converts to the common ModeLocker base.
        std::function<ModeLocker*()> make;
        int week;
    } cases[] = {
        {[this] { return LockedButton<NodeUpModeLocker>(); }, 3},
        {[this] { return LockedButton<TwoDravikModeLocker>(); }, 5},
        {[this] { return LockedButton<LumboModeLocker>(); }, 7},
        {[this] { return LockedButton<ShottingGameModeLocker>(); }, 9},
        {[this] { return LockedButton<ChallengeModeLocker>(); }, 7},
    };
    for (const Case& c : cases) {
        ModeLocker* locker = c.make();
        EXPECT_EQ(locker->RequiredWeek(), c.week) << locker->TypeName();
        EXPECT_TRUE(locker->isLocked()) << locker->TypeName();
    }
}

TEST_F(ModeLockerTest, ALockedButtonGreysOutAndOnlyWarnsThoughItsOwnActionIsStillListed) {
    StoryUpTo(10);
    Progress(1);
    auto* locker = LockedButton<TwoDravikModeLocker>();
    engine::Button* button = locker->button.get();
    // An untouched block to compare with: of the four values checked, only normal may differ on a
    // locked button.
    const engine::Selectable::ColorBlock defaults;
    EXPECT_EQ(button->colors.normal, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(button->colors.pressed, defaults.pressed);
    EXPECT_EQ(button->colors.highlighted, defaults.highlighted);
    EXPECT_FLOAT_EQ(button->colors.fadeDuration, defaults.fadeDuration);
    ASSERT_EQ(button->onClick.sceneListenerCount(), 1);
    EXPECT_FALSE(button->onClick.IsSceneListenerEnabled(0));
    button->Press();
    // The second press comes while the warning is already up, and must neither let the scene
    // action through nor change the text.
    button->Press();
    EXPECT_EQ(modeOpened, 0);
    // message() gives the whole text, dashes included, even though the window shows it in two
    // parts.
    EXPECT_EQ(WarningShown(),
              "Clear week 5th in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in single "
              "screen.</color>");
}

TEST_F(ModeLockerTest, EachLockNamesTheWeekWithItsOrdinalAndTheModesOwnLine) {
    StoryUpTo(30);
    Progress(0);
    // The weeks cover each ordinal ending: 1, 21, 2, 22 and 3 follow their last digit, while 11
    // and 13 take "th" in spite of theirs. The story runs to week 30 so that none of them is
    // capped.
    struct Case {
        std::function<ModeLocker*()> make;
        // A pointer, so the loop can write the week before make runs; a locker already awake would
        // not take up the change.
        int* week;
        int value;
        const char* text;
    } cases[] = {
        {[this] { return LockedButton<NodeUpModeLocker>(); }, &GameConstants::NOTE_UP_MODE_UNLOCK_WEEK, 2,
         "Clear week 2nd in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move from bottom to "
         "top.</color>"},
        {[this] { return LockedButton<LumboModeLocker>(); }, &GameConstants::LUMBO_MODE_UNLOCK_WEEK, 3,
         "Clear week 3rd in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hop the ball follow the "
         "music.</color>"},
        {[this] { return LockedButton<ShottingGameModeLocker>(); }, &GameConstants::SHOOTING_MODE_UNLOCK_WEEK, 11,
         "Clear week 11th in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hold and drag the Gun follow the "
         "rhythm (music)</color>"},
        {[this] { return LockedButton<ChallengeModeLocker>(); }, &GameConstants::CHALLENGE_MODE_UNLOCK_WEEK, 1,
         "Clear week 1st in STORY MODE to unlock this mode"},
        {[this] { return LockedButton<ChallengeModeLocker>(); }, &GameConstants::CHALLENGE_MODE_UNLOCK_WEEK, 21,
         "Clear week 21st in STORY MODE to unlock this mode"},
        {[this] { return LockedButton<ChallengeModeLocker>(); }, &GameConstants::CHALLENGE_MODE_UNLOCK_WEEK, 22,
         "Clear week 22nd in STORY MODE to unlock this mode"},
        {[this] { return LockedButton<TwoDravikModeLocker>(); }, &GameConstants::TWO_DRAVIK_MODE_UNLOCK_WEEK, 13,
         "Clear week 13th in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in single "
         "screen.</color>"},
    };
    for (const Case& c : cases) {
        *c.week = c.value;
        ModeLocker* locker = c.make();
        locker->button->Press();
        EXPECT_EQ(WarningShown(), c.text) << c.value;
        // Once hidden, a next press that raises no warning reads as the marker instead of this
        // case's text.
        warning->Hide();
    }
}

TEST_F(ModeLockerTest, TheLockIsDecidedOnceWhenTheButtonComesUp) {
    StoryUpTo(10);
    Progress(0);
    auto* locker = LockedButton<NodeUpModeLocker>();
    ASSERT_TRUE(locker->isLocked());
    // A week cleared elsewhere opens the mode the next time its screen is built.
    Progress(3);
    // Progress 3 now meets the default week 3, yet this button woke at 0 and keeps its lock.
    locker->button->Press();
    EXPECT_EQ(modeOpened, 0);
    EXPECT_TRUE(LockedButton<NodeUpModeLocker>()->isLocked() == false);
}

TEST_F(ModeLockerTest, TheWarningDrawsALineWhereItsTextHasARuleOfDashes) {
    StoryUpTo(30);
    Progress(0);
    GameConstants::NOTE_UP_MODE_UNLOCK_WEEK = 2;
    LockedButton<NodeUpModeLocker>()->button->Press();
    ASSERT_TRUE(warning->isShown());
    EXPECT_EQ(warning->txtContent->text, "Clear week 2nd in STORY MODE to unlock.");
    EXPECT_EQ(warning->txtDetail->text, "<color=#1AA200>Music note will move from bottom to top.</color>");
    EXPECT_TRUE(warning->rule->activeSelf()) << "a drawn line, not dashes";
    EXPECT_TRUE(warning->txtDetail->object()->activeSelf());
    warning->Hide();

    // The same window is used again after a two-part text, so this also checks that the line and
    // the detail are switched off, not left over.
    GameConstants::CHALLENGE_MODE_UNLOCK_WEEK = 2;
    LockedButton<ChallengeModeLocker>()->button->Press();
    EXPECT_EQ(warning->txtContent->text, "Clear week 2nd in STORY MODE to unlock this mode");
    EXPECT_FALSE(warning->rule->activeSelf()) << "no rule in the text, no line";
    EXPECT_FALSE(warning->txtDetail->object()->activeSelf());

    // A rule is a line of its own with at least three dashes, and the line breaks around it are
    // dropped: "a\n-----" gives "a" and an empty rest. Without a rule, before keeps the whole text
    // and after is empty.
    struct Case {
        const char* text;
        const char* before;
        const char* after;
        bool ruled;
    } cases[] = {
        {"a\n---\nb", "a", "b", true},
        {"a\n--\nb", "a\n--\nb", "", false},  // two dashes are words
        {"---\nb", "", "b", true},
        {"a\n-----", "a", "", true},
        {"a - b\nc", "a - b\nc", "", false},
        {"a\n---\nb\n---\nc", "a", "b\n---\nc", true},  // the first rule splits
    };
    for (const Case& c : cases) {
        const SomethingWentWrong::Split split = SomethingWentWrong::SplitAtRule(c.text);
        EXPECT_EQ(split.before, c.before) << c.text;
        EXPECT_EQ(split.after, c.after) << c.text;
        EXPECT_EQ(split.ruled, c.ruled) << c.text;
    }
}
