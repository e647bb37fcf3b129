// The session holder: scene choice, the song list, moving through it, week
// unlocks, scores, the stage preload and the developer jumps.
#include <gtest/gtest.h>

#include <set>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "foundation/random_util.h"
#include "music/map_data.h"
#include "play/game_controller.h"
#include "services/remote_config.h"
#include "tests/foundation/session_fixture.h"
#include "ui/flow/scene_controller.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

using IdList = std::vector<std::string>;

// Weeks 0..3 as the content gives them, two songs in week 0.
std::initializer_list<SongRow> kFourWeeks = {{"a", 0}, {"b", 0}, {"c", 1}, {"d", 2}, {"e", 3}};

}  // namespace

class LevelControllerTest : public SessionTest {};

TEST_F(LevelControllerTest, SceneIsPickedByModeFirstMatchWinning) {
    EXPECT_EQ(LevelController::GetSceneGameName(), "Game");  // no session yet

    // The rows overlap on purpose. The first three share the two-Dravik flag and upward notes, so
    // only the mode tells them apart. The flag outranks the direction in free play, and the
    // direction counts once the flag is off.
    struct Case {
        GameMode mode;
        bool twoDravik;
        NoteDirection direction;
        const char* scene;
    } cases[] = {
        {GameMode::FreePlayShottingGame, true, NoteDirection::DOWN_TO_UP, "ShottingGame"},
        {GameMode::LumboFreePlay, true, NoteDirection::DOWN_TO_UP, "LumboGame"},
        {GameMode::FreePlay, true, NoteDirection::DOWN_TO_UP, "GameTwoDravik"},
        {GameMode::Challenge, false, NoteDirection::DOWN_TO_UP, "GameDownToUp"},
        {GameMode::StoryMode, false, NoteDirection::UP_TO_DOWN, "Game"},
        {GameMode::EventMode, false, NoteDirection::UP_TO_DOWN, "Game"},
    };
    // The scene name is asked of a static method that reads the live session, so changing three
    // fields between rows is enough and no game has to be started.
    LevelController* session = MakeSession(Catalogue({{"a", 0}}));
    for (const Case& c : cases) {
        session->gameMode = c.mode;
        session->isModeTwoDravik = c.twoDravik;
        session->gameNoteDirection = c.direction;
        EXPECT_EQ(LevelController::GetSceneGameName(), c.scene) << static_cast<int>(c.mode);
    }
}

TEST_F(LevelControllerTest, WeekSortOrderOrdersAndRenumbersWithoutTouchingTheCatalogue) {
    // Each digit of the order names a catalogue week counted from 1, so 213 puts week 1 (c) first,
    // then week 0 (a, b), then week 2 (d). Session weeks are then numbered from 0 in the new
    // order. Digits past the last week, as in 123456789, add nothing.
    struct Case {
        int order;
        IdList ids;
        std::vector<int> sessionWeeks;
    } cases[] = {
        {123456789, {"a", "b", "c", "d", "e"}, {0, 0, 1, 2, 3}},
        {213, {"c", "a", "b", "d", "e"}, {0, 1, 1, 2, 3}},
        {31, {"d", "a", "b", "c", "e"}, {0, 1, 1, 2, 3}},  // unlisted weeks follow in catalogue order
        {-21, {"c", "a", "b", "d", "e"}, {0, 1, 1, 2, 3}},  // the sign is not a digit
        // A repeated digit lists a week again; its records then carry the later number.
        {1213, {"a", "b", "c", "a", "b", "d", "e"}, {2, 2, 1, 2, 2, 3, 4}},
    };
    auto catalogue = Catalogue(kFourWeeks);
    LevelController* session = MakeSession(catalogue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        GameConstants::WEEK_SORT_ORDER = c.order;
        // The second rebuild shows that numbering starts again from the authored weeks. If it read
        // the session numbers of the first pass, the weeks would drift with each rebuild.
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            session->UpdateListSong();
            EXPECT_EQ(Ids(session->listSong), c.ids);
            std::vector<int> weeks;
            for (const auto& s : session->listSong) weeks.push_back(s->GetSessionWeek());
            EXPECT_EQ(weeks, c.sessionWeeks);
        }
        // The catalogue's own week field has to keep its authored values, because later rebuilds
        // sort by it. The session number is read through GetSessionWeek instead.
        std::vector<int> authored;
        for (const auto& s : catalogue->listSong) authored.push_back(s->week);
        EXPECT_EQ(authored, (std::vector<int>{0, 0, 1, 2, 3}));
    }
}

TEST_F(LevelControllerTest, CandidatesFollowModeAndDirection) {
    // After id, week and singer, the fourth value says whether the song can be played with upward
    // notes and the fifth whether it is for free play only. Here "flat" fails the first test and
    // "free" the second.
    auto catalogue = Catalogue({{"a", 0}, {"free", 0, "", true, true}, {"flat", 1, "", false}, {"c", 1}});
    auto events = Catalogue({{"e1", 4}, {"e2", 6}});
    LevelController* session = MakeSession(catalogue, events);
    EXPECT_EQ(Ids(session->listSong), (IdList{"a", "flat", "c"}));  // story mode drops free-play-only songs

    session->gameMode = GameMode::FreePlay;
    // Assigning gameMode does not refresh the list by itself, so the rebuild is asked for here.
    // SelectGameNoteDirection below rebuilds on its own.
    session->UpdateListSong();
    EXPECT_EQ(Ids(session->listSong), (IdList{"a", "free", "flat", "c"}));

    session->SelectGameNoteDirection(NoteDirection::DOWN_TO_UP);
    EXPECT_EQ(Ids(session->listSong), (IdList{"a", "free", "c"}));
    // The flag records that the list was narrowed for one direction, which the menu later uses to
    // know it must be restored.
    EXPECT_TRUE(session->needUpdateListSong);

    session->gameMode = GameMode::EventMode;
    session->UpdateListSong();
    EXPECT_EQ(Ids(session->listSong), (IdList{"e1", "e2"}));
    // Renumbering would have turned weeks 4 and 6 into 0 and 1, and week 6 would then hold no
    // song.
    EXPECT_EQ(session->GetWeekSong(6).size(), 1u);  // an event keeps its own weeks
}

TEST_F(LevelControllerTest, EmptyCatalogueIsAHandledCase) {
    LevelController* session = MakeSession(Catalogue({}));
    EXPECT_TRUE(session->listSong.empty());
    EXPECT_EQ(session->GetCurrentSong(), nullptr);
    // With no songs there is not even a week 0, so the highest week is -1 rather than 0.
    EXPECT_EQ(session->GetMaxWeekLocal(), -1);
    EXPECT_TRUE(session->GetListWeekName().empty());
    EXPECT_EQ(session->SetRandomSong(), nullptr);
    {
        LogCapture log;
        // Story mode normally ignores the id, but with nothing to start the failure is still
        // logged with the id that was asked for.
        session->StartGame(GameMode::StoryMode, "x", false);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not find level id x"));
    }
    // Points need a current song to belong to; without one the call leaves the running total at 0.
    session->AddScore(100);
    EXPECT_EQ(session->currentScore, 0);
    EXPECT_EQ(session->NextSong(), nullptr);
    EXPECT_EQ(session->PreviousSong(), nullptr);
    EXPECT_EQ(session->ReplaySong(), nullptr);
    EXPECT_FALSE(session->IsClearWeek());
    // Moving on through an empty list must not look like finishing the last week, so no progress
    // key may be written.
    EXPECT_FALSE(Prefs::HasKey("current-week-unlock"));
}

TEST_F(LevelControllerTest, StartGamePicksTheSongByMode) {
    LevelController* session = MakeSession(Catalogue(kFourWeeks));
    // Week 1 starts at "c", index 2 in the list. The fields set after it are leftovers of an
    // earlier game that the start has to clear.
    session->currentWeek = 1;
    session->isSwapCharacter = true;
    session->numRevival = 2;
    session->isModeTwoDravik = true;
    session->currentScore = session->weekScore = 70;

    // Story mode starts the week whatever id it is given.
    session->StartGame(GameMode::StoryMode, "e", false);
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "c");
    EXPECT_FALSE(session->isSwapCharacter);
    EXPECT_EQ(session->numRevival, 0);
    EXPECT_FALSE(session->isModeTwoDravik);
    EXPECT_EQ(session->currentScore, 0);
    EXPECT_EQ(session->weekScore, 0);
    // The value -1 means the week total belongs to no week yet, so the first score afterwards
    // begins a new total.
    EXPECT_EQ(session->weekScoreWeek, -1);

    // Free play takes the id and the song's week.
    session->isSwapCharacter = true;
    session->StartGame(GameMode::FreePlay, "d", true);
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "d");
    EXPECT_EQ(session->currentWeek, 2);
    // The character swap lasts through a free play start, while the story start above cleared it.
    EXPECT_TRUE(session->isSwapCharacter);
    EXPECT_TRUE(session->IsTryWeek());

    // An unknown id plays the first song and says so.
    LogCapture log;
    session->StartGame(GameMode::Challenge, "nope", false);
    // Index 0 is the fallback, so the session still points at a real song after a failed lookup.
    EXPECT_EQ(session->currentSongId, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not find level id nope"));

    // A developer jump's index stands.
    session->currentSongId = 3;
    // The flag works once: index 3 wins over the id "a", which would give 0, and the start clears
    // the flag so that the next one goes by id again.
    session->keepSongIndex = true;
    session->StartGame(GameMode::Challenge, "a", false);
    EXPECT_EQ(session->currentSongId, 3);
    EXPECT_FALSE(session->keepSongIndex);
}

TEST_F(LevelControllerTest, AWonSongThatClosesAnEventWeekOpensTheNextOnce) {
    // Event weeks 0 (two songs), 1 and 2.
    struct Case {
        const char* what;
        bool eventMode;
        // This is an index into the song list, not a week: 0 and 1 are the two songs of week 0, 2
        // is week 1 and 3 is week 2.
        int at;
        // Progress is the number of the highest open week. It moves only when the week just
        // finished is that very week, so ending week 1 while 0 is stored changes nothing. Ending
        // week 2 with 2 stored gives 3, one past the last week.
        int storedUnlock;
        bool won;
        int unlockAfter;
    } cases[] = {
        {"the week's last song won", true, 1, 0, true, 1},
        {"a song inside the week", true, 0, 0, true, 0},
        {"the week's last song lost", true, 1, 0, false, 0},
        {"a week played again", true, 1, 2, true, 2},
        {"a later week than the one open", true, 2, 0, true, 0},
        {"the last week", true, 3, 2, true, 3},
        {"the story's own weeks", false, 1, 0, true, 0},
    };
    // The same catalogue serves as story and event, so the last row differs from the first by its
    // mode and event id and not by its songs.
    auto events = Catalogue({{"e0a", 0}, {"e0b", 0}, {"e1", 1}, {"e2", 2}});
    events->eventData.eventId = "fest-";
    LevelController* session = MakeSession(events, events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unlocks and best scores live in the preferences and would carry over from one row to the
        // next.
        Prefs::DeleteAll();
        LevelController::SetCurrentWeekUnlock("fest-", c.storedUnlock, NoteDirection::UP_TO_DOWN);
        session->eventId = c.eventMode ? "fest-" : "";
        session->gameMode = c.eventMode ? GameMode::EventMode : GameMode::StoryMode;
        session->UpdateListSong();
        session->currentSongId = c.at;
        // The week does not follow when the index is set by hand, so the two are brought into step
        // before scoring.
        session->currentWeek = session->GetCurrentSong()->GetSessionWeek();
        session->AddScore(100, c.won);
        EXPECT_EQ(LevelController::GetCurrentWeekUnlock("fest-", NoteDirection::UP_TO_DOWN), c.unlockAfter);
        // Its result is counted once; moving on afterwards opens nothing more.
        session->AddScore(0, c.won);
        // NextSong can open weeks too, which makes this the step that could count the same win a
        // second time.
        session->NextSong();
        EXPECT_EQ(LevelController::GetCurrentWeekUnlock("fest-", NoteDirection::UP_TO_DOWN), c.unlockAfter);
    }
    // The event's last week is its own, whatever the story's cap.
    GameConstants::MAX_WEEK_IN_GAME = 1;
    session->gameMode = GameMode::EventMode;
    session->UpdateListSong();
    // The event has weeks 0 to 2 and answers 2 although the cap is 1. The story, built from the
    // same songs, is cut to 1.
    EXPECT_EQ(session->GetMaxWeekLocal(), 2);
    session->gameMode = GameMode::StoryMode;
    session->UpdateListSong();
    EXPECT_EQ(session->GetMaxWeekLocal(), 1);
}

TEST_F(LevelControllerTest, EventStartNeedsTheSongInTheCurrentWeek) {
    LevelController* session = MakeSession(Catalogue({}), Catalogue({{"e1", 0}, {"e2", 1}, {"e3", 1}}));
    session->eventSongData->eventData.eventId = "halloween-";
    LevelController::SetCurrentWeekUnlock("halloween-", 1, NoteDirection::UP_TO_DOWN);
    // Entering takes the id from the event's data and starts at that event's stored unlock.
    // Progress therefore has to be stored under the same "halloween-" prefix beforehand.
    session->EnterEventMode();
    EXPECT_EQ(session->eventId, "halloween-");
    EXPECT_EQ(session->currentWeek, 1);
    session->StartGame(GameMode::EventMode, "e1", false);
    // "e1" belongs to week 0 while the session stands in week 1, so the start falls back to the
    // first song of week 1.
    EXPECT_EQ(IdOf(session->GetCurrentSong()), "e2");

    session->QuitEventMode();
    EXPECT_EQ(session->gameMode, GameMode::StoryMode);
    EXPECT_EQ(session->eventId, "");
    EXPECT_EQ(session->currentWeek, 0);
    // Leaving the event rebuilds the list from the story catalogue, which is empty in this test.
    EXPECT_TRUE(session->listSong.empty());
}

TEST_F(LevelControllerTest, UpwardNotesPlayTheNoteUpSongsInCatalogueOrder) {
    // An order of 21 would put week 1, and so "c", first. The list below still begins with "a", so
    // the order is not applied to upward notes.
    GameConstants::WEEK_SORT_ORDER = 21;
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"flat", 0, "", false}, {"c", 1}}));
    session->gameNoteDirection = NoteDirection::DOWN_TO_UP;
    // The direction was assigned directly, without a rebuild, so the start itself has to filter
    // the list before it looks up the id.
    session->StartGame(GameMode::FreePlay, "c", false);
    EXPECT_EQ(Ids(session->listSong), (IdList{"a", "c"}));
    // The index counts within the filtered list: with "flat" left out, "c" is at 1 and not at 2.
    EXPECT_EQ(session->currentSongId, 1);
    EXPECT_TRUE(session->needUpdateListSong);
}

TEST_F(LevelControllerTest, NextSongMovesOnAndUnlocksStoryWeeks) {
    // Weeks 0, 1, 1, 2 in the session list.
    struct Case {
        // The index `at` points into s0, s1, s2, s3, so 2 is the end of week 1 and 3 the end of
        // the list. In the first row, week 1 ends with 1 stored, which opens week 2 and moves to
        // s3. A tried week or an event stops at its week end, while free play runs on and unlocks
        // nothing.
        const char* what;
        GameMode mode;
        bool tryWeek;
        int storedUnlock;
        int at;
        const char* next;
        int unlockAfter;
        int weekAfter;
    } cases[] = {
        {"story, week end", GameMode::StoryMode, false, 1, 2, "s3", 2, 2},
        {"story, inside a week", GameMode::StoryMode, false, 2, 1, "s2", 2, 1},
        {"story, tried week end", GameMode::StoryMode, true, 1, 2, "<none>", 1, 1},
        {"story, last song", GameMode::StoryMode, false, 2, 3, "<none>", 3, 2},
        {"story, last song again", GameMode::StoryMode, false, 3, 3, "<none>", 3, 2},
        {"event, week end", GameMode::EventMode, false, 1, 2, "<none>", 1, 1},
        {"event, inside a week", GameMode::EventMode, false, 1, 1, "s2", 1, 1},
        {"free play, into the next week", GameMode::FreePlay, false, 0, 2, "s3", 0, 2},
        {"free play, last song", GameMode::FreePlay, false, 0, 3, "<none>", 0, 2},
    };
    auto songs = Catalogue({{"s0", 0}, {"s1", 1}, {"s2", 1}, {"s3", 2}});
    LevelController* session = MakeSession(songs, songs);
    // The result screen may open the week first: moving on then opens nothing more.
    for (const bool openedOnTheResult : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (openedOnTheResult ? ", opened on the result" : ""));
            Prefs::DeleteAll();
            session->gameMode = c.mode;
            session->UpdateListSong();
            // Progress is written after the wipe above, otherwise it would be lost before the row
            // is played.
            LevelController::SetCurrentWeekUnlock("", c.storedUnlock, NoteDirection::UP_TO_DOWN);
            session->isTryWeek = c.tryWeek;
            session->currentSongId = c.at;
            session->currentWeek = session->GetCurrentSong()->GetSessionWeek();
            session->numRevival = 1;
            if (openedOnTheResult) {
                // The answer tells whether this call opened something, which in this table is the
                // same as the stored number being due to change.
                EXPECT_EQ(session->OpenNextWeek(), c.unlockAfter != c.storedUnlock);
            }
            EXPECT_EQ(IdOf(session->NextSong()), c.next);
            // The expected number is the same in both passes, so a week opened on the result
            // screen is not opened again by moving on.
            EXPECT_EQ(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), c.unlockAfter);
            EXPECT_EQ(session->currentWeek, c.weekAfter);
            // Revivals are cleared even when there is no next song to move to.
            EXPECT_EQ(session->numRevival, 0);
        }
    }
}

TEST_F(LevelControllerTest, WeekUnlockStopsAtTheWeekAfterTheLastAndWaitsForTheNextSave) {
    LevelController* session = MakeSession(Catalogue({{"s0", 0}, {"s1", 1}}));
    session->StartGame(GameMode::StoryMode, "", false);
    // Saving first leaves nothing pending, so the unsaved change seen below can only come from the
    // unlock made by NextSong.
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(IdOf(session->NextSong()), "s1");
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), 1);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    // The first pass finishes week 1 and stores 2, one past the last week. The other two find week
    // 1 already passed and leave the number alone, so repeats do not push it higher.
    for (int replay = 0; replay < 3; ++replay) EXPECT_EQ(session->NextSong(), nullptr);
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock("", NoteDirection::UP_TO_DOWN), 2);

    // The upward-notes mode and each event keep their own progress.
    LevelController::UnlockWeek(5);
    session->gameNoteDirection = NoteDirection::DOWN_TO_UP;
    session->eventId = "ev-";
    LevelController::UnlockWeek(4);
    EXPECT_EQ(Prefs::GetInt("current-week-unlock"), 5);
    // The key is built from the event id, the common name and a suffix for upward notes. The plain
    // key keeps its 5 when the event stores 4.
    EXPECT_EQ(Prefs::GetInt("ev-current-week-unlock_note-up"), 4);
}

TEST_F(LevelControllerTest, NextSongEndsForCustomSongsAndPastTheLastGameWeek) {
    LevelController* session = MakeSession(Catalogue({{"s0", 0}, {"s1", 1}, {"s2", 2}}));
    session->StartGame(GameMode::FreePlay, "s0", false);
    // The analysis type comes with custom songs; any pointer stands for a loaded one here.
    static int analysis = 0;
    // This shared_ptr constructor takes a pointer but shares ownership with an empty owner. The
    // result is not null, yet nothing is deleted when it is dropped, which a static int requires.
    session->customSongData =
        std::shared_ptr<RhythmData>(std::shared_ptr<void>(), reinterpret_cast<RhythmData*>(&analysis));
    // A custom song has no successor. The call drops it and leaves the index at 0, so the next
    // call moves on from s0 as usual.
    EXPECT_EQ(session->NextSong(), nullptr);
    EXPECT_EQ(session->customSongData, nullptr);
    EXPECT_EQ(session->currentSongId, 0);

    // The cap is the last playable week, not a count: with 1, weeks 0 and 1 can be reached and s2
    // in week 2 cannot, though it is in the catalogue.
    GameConstants::MAX_WEEK_IN_GAME = 1;
    EXPECT_EQ(IdOf(session->NextSong()), "s1");
    EXPECT_EQ(session->NextSong(), nullptr);
    EXPECT_EQ(session->currentWeek, 1);
}

TEST_F(LevelControllerTest, PreviousAndReplay) {
    LevelController* session = MakeSession(Catalogue({{"s0", 0}, {"s1", 1}, {"s2", 1}}));
    session->currentWeek = 1;
    session->StartGame(GameMode::StoryMode, "", false);
    EXPECT_EQ(session->currentSongId, 1);
    session->currentSongId = 2;
    session->currentScore = session->weekScore = 300;
    session->numRevival = 1;
    // A story week replays from its first song.
    EXPECT_EQ(IdOf(session->ReplaySong()), "s1");
    EXPECT_EQ(session->currentSongId, 1);
    EXPECT_EQ(session->currentScore, 0);
    EXPECT_EQ(session->weekScore, 0);
    EXPECT_EQ(session->weekScoreWeek, -1);
    EXPECT_EQ(session->numRevival, 0);
    // Going back crosses the border from week 1 into week 0 and answers null only at the start of
    // the list.
    EXPECT_EQ(IdOf(session->PreviousSong()), "s0");
    EXPECT_EQ(session->PreviousSong(), nullptr);

    // Elsewhere the same song plays again.
    for (GameMode mode : {GameMode::FreePlay, GameMode::Challenge, GameMode::LumboFreePlay,
                          GameMode::FreePlayShottingGame}) {
        session->gameMode = mode;
        session->currentSongId = 2;
        EXPECT_EQ(IdOf(session->ReplaySong()), "s2");
        EXPECT_EQ(session->currentSongId, 2);
    }
}

TEST_F(LevelControllerTest, AddScoreKeepsWeekTotalsAndOffersHighScores) {
    LevelController* session = MakeSession(Catalogue({{"w1a", 1}, {"w1b", 1}, {"w2", 2}}));
    // The event id goes into the score keys even in story mode, which is why the keys below carry
    // "ev-".
    session->eventId = "ev-";
    session->StartGame(GameMode::StoryMode, "", false);  // session weeks: 0, 0, 1
    session->AddScore(100);
    session->currentSongId = 1;
    session->AddScore(100);
    session->currentSongId = 2;
    // The third song opens session week 1, so the week total starts again at 50 while the session
    // total runs on: 100 + 100 + 50 = 250. The finished week 0 keeps its best of 200.
    session->AddScore(50);
    EXPECT_EQ(session->weekScore, 50);
    EXPECT_EQ(session->currentScore, 250);
    EXPECT_EQ(session->weekScoreWeek, 1);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-w1a"), 100);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-w2"), 50);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-mode-story"), 250);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-week-0"), 200);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-week-1"), 50);
    // Scoring writes the bests out itself, unlike a week unlock made by NextSong, which waits for
    // the next save.
    EXPECT_FALSE(Prefs::HasUnsavedChanges());

    // A lower total leaves the best as it was.
    session->ReplaySong();
    session->AddScore(10);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-mode-story"), 250);

    // A lost song runs in the session's totals but is no one's best.
    session->ReplaySong();
    session->currentSongId = 1;
    session->AddScore(5000, false);
    EXPECT_EQ(session->currentScore, 5000);
    // The lost 5000 counts in the running week total, while the stored bests stay at the 100, 250
    // and 200 reached by winning.
    EXPECT_EQ(session->GetWeekScore(0), 5000);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-w1b"), 100);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-mode-story"), 250);
    EXPECT_EQ(Prefs::GetInt("high_score_ev-week-0"), 200);
}

// The rising-notes story numbers its weeks over its own songs: its week bests must not land on the
// falling-notes weeks of the same numbers.
TEST_F(LevelControllerTest, TheRisingNotesStoryKeepsItsOwnWeekBests) {
    // The tutorial has no upward notes and drops out, so "w1a" becomes session week 0 here. With
    // falling notes, week 0 is the tutorial.
    LevelController* session = MakeSession(Catalogue({{"tutorial", 0, "", false}, {"w1a", 1}, {"w2", 2}}));
    session->gameMode = GameMode::StoryMode;
    session->SelectGameNoteDirection(NoteDirection::DOWN_TO_UP);
    session->StartGame(GameMode::StoryMode, "", false);  // session weeks: 0 (w1a), 1 (w2)
    ASSERT_EQ(IdOf(session->GetCurrentSong()), "w1a");
    session->AddScore(70);
    EXPECT_EQ(Prefs::GetInt("high_score_week-0_note-up"), 70);
    EXPECT_FALSE(Prefs::HasKey("high_score_week-0"));
    EXPECT_EQ(session->WeekScoreKey(1), "week-1_note-up");
    // The key follows the direction at the time of the call, so the same week number gives two
    // different keys.
    session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    EXPECT_EQ(session->WeekScoreKey(1), "week-1");
}

TEST_F(LevelControllerTest, BoostRates) {
    // The two speed boosts multiply instead of cancelling out: 0.8 for slow times 2 for fast gives
    // 1.6.
    struct Case {
        bool health, slow, fast;
        float healthRate, speedRate;
    } cases[] = {
        {false, false, false, 1, 1},
        {true, true, false, 2, 0.8f},
        {false, false, true, 1, 2},
        {false, true, true, 1, 1.6f},
    };
    LevelController* session = MakeSession(Catalogue({}));
    for (const Case& c : cases) {
        session->isBoostHealth = c.health;
        session->isBoostSpeedDown = c.slow;
        session->isBoostSpeedUp = c.fast;
        EXPECT_FLOAT_EQ(session->GetBoostHealthRate(), c.healthRate);
        EXPECT_FLOAT_EQ(session->GetBoostSpeedRate(), c.speedRate);
    }
    // Ghost tapping changes neither rate, but it is one of the boosts and has to be cleared with
    // them.
    session->isGhostTapping = true;
    session->ResetBoostEffect();
    EXPECT_FALSE(session->isBoostHealth || session->isBoostSpeedDown || session->isBoostSpeedUp ||
                 session->isGhostTapping);
}

TEST_F(LevelControllerTest, SessionQuestions) {
    LevelController* session = MakeSession(Catalogue({{"s0", 0}, {"s1", 0}, {"s2", 1}}));
    session->StartGame(GameMode::StoryMode, "", false);
    EXPECT_FALSE(session->IsClearWeek());
    EXPECT_FALSE(session->CanUnlockNextWeek());
    session->currentSongId = 1;
    EXPECT_TRUE(session->IsClearWeek());
    EXPECT_TRUE(session->CanUnlockNextWeek());
    // With week 1 already open, finishing week 0 has nothing left to unlock, although the week
    // still counts as cleared.
    LevelController::SetCurrentWeekUnlock("", 1, NoteDirection::UP_TO_DOWN);
    EXPECT_FALSE(session->CanUnlockNextWeek());
    // The last song of the list closes its week even though no song of another week follows it.
    session->currentSongId = 2;
    EXPECT_TRUE(session->IsClearWeek());

    EXPECT_FALSE(session->CanUnlockSong());
    // Two conditions meet here: the setting must be 1 and the week must not be a tried one. The
    // next lines switch the second off.
    GameConstants::CAN_UNLOCK_SONG_IN_STORY_MODE = 1;
    EXPECT_TRUE(session->CanUnlockSong());
    session->isTryWeek = true;
    EXPECT_FALSE(session->CanUnlockSong());

    struct Ghost {
        GameMode mode;
        bool offered;
    } ghosts[] = {{GameMode::FreePlay, true}, {GameMode::StoryMode, true}, {GameMode::LumboFreePlay, false},
                  {GameMode::FreePlayShottingGame, false}};
    for (const Ghost& g : ghosts) {
        session->gameMode = g.mode;
        EXPECT_EQ(session->HasGhostTappingItem(), g.offered);
    }

    // The mode goes in front of the id, so one song has separate keys in normal, two-Dravik and
    // shooting play.
    struct Key {
        GameMode mode;
        const char* key;
    } keys[] = {{GameMode::FreePlay, "s1"}, {GameMode::LumboFreePlay, "-2draviks1"},
                {GameMode::FreePlayShottingGame, "shotting-s1"}};
    for (const Key& k : keys) {
        session->gameMode = k.mode;
        EXPECT_EQ(session->GetSongIdKey("s1"), k.key);
    }
}

TEST_F(LevelControllerTest, ChangeListSongWeekSwapsAWeeksSongs) {
    // A change reads as pack, colon, then ids. The new songs take the place of the pack's old ones
    // in the order written, so "pack1:y,x" gives y before x. An empty list removes the pack, "all"
    // replaces the whole list, and ids the catalogue lacks, such as zz, are skipped.
    struct Case {
        const char* change;
        IdList ids;
    } cases[] = {
        {"all:x,y,zz", {"x", "y"}},
        {"pack1:y,x", {"t", "y", "x", "w2"}},
        {"pack2:", {"t", "p1a", "p1b"}},
        {"pack9:x", {"t", "p1a", "p1b", "w2"}},
        {"no colon", {"t", "p1a", "p1b", "w2"}},
    };
    // Songs x and y are for free play only, so the story list lacks them. They can still be
    // brought in, because the ids are looked up in the catalogue.
    auto catalogue = Catalogue({{"t", 0},
                                {"p1a", 1, "", true, false, "pack1"},
                                {"p1b", 1, "", true, false, "pack1"},
                                {"w2", 2, "", true, false, "pack2"},
                                {"x", 9, "", true, true},
                                {"y", 9, "", true, true}});
    LevelController* session = MakeSession(catalogue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A change edits only the session's list, so a rebuild undoes the one made by the previous
        // row.
        session->UpdateListSong();
        LogCapture log;
        session->ChangeListSongWeek(c.change);
        EXPECT_EQ(Ids(session->listSong), c.ids);
        // Only text without a colon is reported. An unknown pack such as pack9 is well formed and
        // simply matches nothing.
        EXPECT_EQ(log.Count(LogLevel::Warning), std::string(c.change) == "no colon" ? 1 : 0);
    }
}

TEST_F(LevelControllerTest, WeekListNamesMaxWeekAndBannerPages) {
    LevelController* session = MakeSession(Catalogue({{"a", 0, "Ana"}, {"b", 0, "Bo"}, {"c", 2, "Cy"}}));
    // Catalogue weeks 0 and 2 become session weeks 0 and 1, so the highest is 1 and the gap leaves
    // no empty week.
    EXPECT_EQ(session->GetMaxWeekLocal(), 1);
    // Every local week names its first singer, the last one too.
    EXPECT_EQ(session->GetListWeekName(), (IdList{"Ana", "Cy"}));

    BannerAds::listWeekBanner = {{"w2"}, {"w3"}};
    // Banner weeks continue after the local ones: the highest local week 1 plus two banners gives
    // 3. Week 3 therefore shows banner 3 - 1 - 1 = 1.
    EXPECT_EQ(session->GetMaxWeek(), 3);
    session->currentWeek = 2;  // the first week past the local ones shows banner 0
    EXPECT_EQ(session->GetWeekBannerIndex(), 0);
    session->currentWeek = 3;
    EXPECT_EQ(session->GetWeekBannerIndex(), 1);

    GameConstants::MAX_WEEK_IN_GAME = 0;
    EXPECT_EQ(session->GetMaxWeekLocal(), 0);
    EXPECT_EQ(session->GetListWeekName(), (IdList{"Ana"}));
}

TEST_F(LevelControllerTest, RandomSongComesFromTheListWithoutMovingTheSession) {
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"b", 0}, {"c", 1}}));
    std::set<std::string> seen;
    // Fixed seeds make the draws the same on each run, and forty of them are enough for all three
    // songs to turn up.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        RandomUtil::Seed(seed);
        seen.insert(IdOf(session->SetRandomSong()));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(session->currentSongId, 0);
}

TEST_F(LevelControllerTest, ALaterCopyHandsOverItsEventCatalogueAndGoes) {
    LevelController* first = MakeSession(Catalogue({{"a", 0}}));
    EXPECT_TRUE(first->object()->survivesSceneLoad());
    auto events = Catalogue({{"e", 0}});
    // A handle is used because this component is destroyed during the test. It then tests as
    // false, where a raw pointer would dangle.
    engine::Handle<LevelController> second = MakeSession(Catalogue({{"z", 0}}), events);
    Step();
    EXPECT_EQ(LevelController::ins.get(), first);
    EXPECT_EQ(first->eventSongData, events);
    // Only the event catalogue is handed over. The first holder keeps its own songs, so "z" does
    // not appear.
    EXPECT_EQ(Ids(first->listSong), (IdList{"a"}));
    EXPECT_EQ(engine::World::FindObjectsOfType<LevelController>().size(), 1u);
    EXPECT_FALSE(second);
}

TEST_F(LevelControllerTest, RemoteValuesRebuildTheListAndTheDifficulty) {
    RemoteConfig* remote = RemoteConfig::CreateInstance();
    ASSERT_NE(remote, nullptr);
    // Listeners may already be registered, so the check is for one more than before and not for a
    // fixed number.
    const size_t before = remote->onRemoteConfigLoad.size();
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"b", 1}}));
    ASSERT_EQ(remote->onRemoteConfigLoad.size(), before + 1);
    auto loaded = [remote] { remote->onRemoteConfigLoad.Invoke(); };
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::normal);
    GameConstants::WEEK_SORT_ORDER = 21;
    GameConstants::DEFAULT_DIFFICULT_MODE = 2;
    // Easy is set first so that the change to hard can only come from the remote value 2 being
    // applied again.
    session->gameDifficultMode = DifficultMode::easy;
    loaded();
    EXPECT_EQ(Ids(session->listSong), (IdList{"b", "a"}));
    EXPECT_EQ(session->gameDifficultMode, DifficultMode::hard);

    // Heard after the session holder is gone: nothing happens.
    engine::World::DestroyImmediate(session->object());
    loaded();
}

namespace {
// Stands in for a running level: a reload is counted instead of loading a scene, so the test can
// tell how many jumps took effect.
class CountingLevel : public GameController {
public:
    void ReloadScene() override { ++reloads; }
    int reloads = 0;
};
}  // namespace

TEST_F(LevelControllerTest, DeveloperJumpsReloadTheRunningLevel) {
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"b", 1}, {"c", 1}}));
    GameStatic* prefs = MakePrefsLayer(session->songData);
    auto* level = engine::Object::Create("Level")->AddComponent<CountingLevel>();
    // The jumps reach the running level through this field, so it has to be set before the first
    // jump.
    prefs->gameController = level;

    session->ChangeLevelId("c");
    EXPECT_EQ(session->currentSongId, 2);
    EXPECT_TRUE(session->keepSongIndex);
    EXPECT_EQ(level->reloads, 1);

    session->ChangeWeek(1);
    // A week jump lands on the first song of that week, which is "b" at index 1.
    EXPECT_EQ(session->currentSongId, 1);
    session->NextLevel();
    EXPECT_EQ(session->currentSongId, 2);
    session->ChangeLevel(0);
    // Four jumps have worked so far, by id, by week, to the next song and by index, with one
    // reload each.
    EXPECT_EQ(level->reloads, 4);

    // Jumps to nowhere reload nothing.
    session->keepSongIndex = false;
    session->ChangeWeek(7);
    session->ChangeLevel(9);
    EXPECT_EQ(session->currentSongId, 0);
    {
        LogCapture log;
        // Starting from 2 makes the fallback visible: an unknown id moves the index to 0, yet
        // neither reloads nor sets the flag.
        session->currentSongId = 2;
        session->ChangeLevelId("zz");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not find level id zz"));
    }
    EXPECT_EQ(session->currentSongId, 0);
    EXPECT_FALSE(session->keepSongIndex);
    EXPECT_EQ(level->reloads, 4);
}

TEST_F(LevelControllerTest, MenuSceneUndoesALevelsDirectionAndListEdits) {
    // The two scenes differ in the controller they hold: the menu scene has a SceneController and
    // the level scene a GameController.
    engine::SceneManager::Register("Home", [] { engine::Object::Create("Menu")->AddComponent<SceneController>(); });
    engine::SceneManager::Register("GameDownToUp", [] { engine::Object::Create("Level")->AddComponent<GameController>(); });
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"flat", 0, "", false}}));
    session->SelectGameNoteDirection(NoteDirection::DOWN_TO_UP);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("GameDownToUp"));
    EXPECT_EQ(session->gameNoteDirection, NoteDirection::DOWN_TO_UP);  // the level keeps it
    EXPECT_TRUE(session->needUpdateListSong);

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Home"));
    // The same session has to come through both scene loads, or the checks below would read a
    // destroyed object.
    ASSERT_EQ(LevelController::ins.get(), session);
    EXPECT_EQ(session->gameNoteDirection, NoteDirection::UP_TO_DOWN);
    EXPECT_FALSE(session->needUpdateListSong);
    // "flat" returns because the list is rebuilt for falling notes, which also clears the pending
    // flag.
    EXPECT_EQ(Ids(session->listSong), (IdList{"a", "flat"}));
}

class MapPreloadTest : public SessionTest {
protected:
    // Answers for the callback, in order.
    std::vector<bool> answers;
    // Appending each answer lets the tests check how often the callback ran as well as what it was
    // told. The callback holds the fixture's address, so it must not outlive the test.
    std::function<void(bool)> Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
};

TEST_F(MapPreloadTest, SongsOutsideTheBuildOrWithoutAMapAnswerFalseAfterASecond) {
    // The last value of the first row marks "packed" as not included in the build.
    LevelController* session = MakeSession(Catalogue({{"packed", 0, "", true, false, "pack", false}, {"b", 1}}));
    session->LoadMapData(false, Record());
    // The steps bracket the wait of one second: nothing has come after 59, and the answer is there
    // after 61.
    Step(59);
    EXPECT_TRUE(answers.empty());
    Step(2);
    EXPECT_EQ(answers, std::vector<bool>{false});

    session->currentWeek = 1;  // in the build, but no stage map yet
    session->LoadMapData(false, Record());
    Step(61);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(session->mapPreload);

    session->currentWeek = 5;  // a week without songs has nothing to load
    session->LoadMapData(false, Record());
    // The third answer comes without any step and is true, since a week without songs cannot fail
    // to load.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    session->LoadMapData(false, nullptr);  // no callback is fine
}

TEST_F(MapPreloadTest, ALoadedMapIsKeptUntilTheWeekChanges) {
    std::vector<std::string> asked;
    // The source builds a stage on the spot and notes each path, so the test can tell a real load
    // from a stage that was kept.
    MapDataLoader::SetSource([&](const std::string& path) {
        asked.push_back(path);
        engine::Object* map = engine::Object::Create("stage");
        map->AddComponent<MapData>();
        return map;
    });
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"b", 1}}));
    session->LoadMapData(true, Record());
    Step(61);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(asked, std::vector<std::string>{"maps/a"});
    ASSERT_TRUE(session->mapPreload);
    EXPECT_EQ(session->mapPreloadId, "a");
    // The stage is loaded ahead of the level, so it has to live through the scene change in
    // between.
    EXPECT_TRUE(session->mapPreload->survivesSceneLoad());

    session->LoadMapData(true, Record());  // already there: at once
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // Still one path asked for: the second request was answered from the stage already held.
    EXPECT_EQ(asked.size(), 1u);

    // Another week drops the old stage.
    engine::Handle<engine::Object> old = session->mapPreload;
    session->currentWeek = 1;
    session->LoadMapData(true, Record());
    Step();
    EXPECT_FALSE(old);
    // The id is emptied as soon as the old stage is dropped and set again only when the new one
    // has arrived, so it never names a stage that is not there.
    EXPECT_EQ(session->mapPreloadId, "");
    Step(60);
    EXPECT_EQ(session->mapPreloadId, "b");

    session->ClearMapPreload();
    // The stage is checked after a step, which gives its destruction a frame to take effect.
    Step();
    EXPECT_FALSE(session->mapPreload);
    EXPECT_EQ(session->mapPreloadId, "");
}

TEST_F(MapPreloadTest, ANewRequestStopsTheOldOneWhichStillAnswersOnce) {
    MapDataLoader::SetSource([](const std::string&) {
        engine::Object* map = engine::Object::Create("stage");
        map->AddComponent<MapData>();
        return map;
    });
    LevelController* session = MakeSession(Catalogue({{"a", 0}, {"b", 1}}));
    std::vector<bool> first;
    session->LoadMapData(false, [&](bool ok) { first.push_back(ok); });
    // Half the wait has passed, so the first request is still pending when the second one replaces
    // it.
    Step(30);
    session->currentWeek = 1;
    session->LoadMapData(false, Record());
    // The replaced request is told false during the second call, before any further step, so its
    // caller is not left waiting.
    EXPECT_EQ(first, std::vector<bool>{false});
    Step(61);
    // By now the first request's own wait would have ended long ago; a single entry shows that it
    // was really stopped.
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(session->mapPreloadId, "b");
    // One stage in the world means that the stopped request left none behind.
    EXPECT_EQ(engine::World::FindObjectsOfType<MapData>().size(), 1u);
}
