// The song record: file names, speeds, its two unlock keys and its log line.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "music/song.h"
#include "tests/support/engine_fixture.h"
#include "ui/swap_character_select.h"

using engine::Prefs;

// Checks what a song record works out from its fields and what it keeps in the preferences store.
// File names, speeds and accent-free texts come from the record itself, while the two unlocks go
// through Prefs under keys that end in the song's id. The unlock tests therefore work from both
// ends, writing the store and asking the song, or unlocking the song and reading the store. The
// character swap also depends on a static list shared by all songs.
class SongTest : public testing_support::EngineTest {};

// The base name is the file id, or the song's id when that is empty. The _Inst and _Voices endings
// are added just for songs with a voice track; without one, all three names are the same file.
TEST_F(SongTest, FileNamesFollowFileIdAndVoiceTrack) {
    struct Case {
        const char* fileId;
        bool hasVocal;
        const char* file;
        const char* inst;
        const char* voices;
    } cases[] = {
        {"", true, "abc", "abc_Inst", "abc_Voices"},
        {"f", true, "f", "f_Inst", "f_Voices"},
        {"f", false, "f", "f", "f"},
        {"", false, "abc", "abc", "abc"},
    };
    for (const Case& c : cases) {
        Song song("abc", c.fileId, "", "", false, false, true, c.hasVocal);
        EXPECT_EQ(song.GetFileName(), c.file);
        EXPECT_EQ(song.GetInstrumentalFileName(), c.inst);
        EXPECT_EQ(song.GetVoicesFileName(), c.voices);
    }
}

// 0 is easy and 2 is hard; other numbers, such as 5 or -1, fall back to the normal speed.
TEST_F(SongTest, SpeedMultiplePerDifficulty) {
    Song song;
    song.speedMultipleEasy = 0.5f;
    song.speedMultiple = 1.5f;
    song.speedMultipleHard = 2.5f;
    struct Case {
        int difficulty;
        float speed;
    } cases[] = {{0, 0.5f}, {1, 1.5f}, {2, 2.5f}, {5, 1.5f}, {-1, 1.5f}};
    for (const Case& c : cases) EXPECT_EQ(song.GetSpeedMultiple(c.difficulty), c.speed) << c.difficulty;
}

TEST_F(SongTest, DefaultsOfANewRecord) {
    Song song;
    EXPECT_EQ(song.week, 1);
    EXPECT_EQ(song.GetSessionWeek(), 1);  // placed by no list yet: its own week
    EXPECT_TRUE(song.hasVocal && song.isSelectBackground && song.isIncludeInBuild && song.hasNoteUpMode &&
                song.hasSongData);
    EXPECT_FALSE(song.unlock || song.IsOnline || song.isDataSwap || song.isFreePlayOnly);
    EXPECT_EQ(std::string(Song::TutorialId), "tutorial");
}

TEST_F(SongTest, NoteUpUnlockIsKeptAcrossRestarts) {
    Song song("abc", "", "", "", false, false, true, true);
    EXPECT_FALSE(song.IsNoteUpUnlocked());
    song.UnlockNoteUp();
    EXPECT_TRUE(song.IsNoteUpUnlocked());
    // Unlocking also saves, so nothing is left waiting for a later write.
    EXPECT_FALSE(Prefs::HasUnsavedChanges());

    const std::string path = Prefs::path();
    // Closing and reopening the same file acts as a restart: the value below must come from disk,
    // not from memory.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("unlock-note_up-abc"), 1);
    EXPECT_TRUE(song.IsNoteUpUnlocked());
}

TEST_F(SongTest, CharacterSwapIsOpenByKeyOrByTheDefaultList) {
    // A song on this list is open whatever its key holds, so "first" is open with a stored 0.
    // Others need a stored value above zero; 3 counts as well as 1.
    SwapCharacterSelect::defaultUnlockSongIds = {"tutorial", "first"};
    struct Case {
        const char* id;
        int stored;  // -1: nothing stored
        bool open;
    } cases[] = {{"first", 0, true}, {"tutorial", -1, true}, {"other", 0, false}, {"other", 1, true},
                 {"other", 3, true}};
    for (const Case& c : cases) {
        // Each case starts with an empty store, so -1 really means that no key exists.
        Prefs::DeleteAll();
        if (c.stored >= 0) Prefs::SetInt(std::string("IsUnlockChar2") + c.id, c.stored);
        Song song;
        song.id = c.id;
        EXPECT_EQ(song.IsCharacterSwapUnlocked(), c.open) << c.id << " " << c.stored;
    }
    Song song;
    // This id is not on the default list, so the song can be open just because of its key.
    song.id = "later";
    song.UnlockCharacterSwap();
    EXPECT_EQ(Prefs::GetInt("IsUnlockChar2later"), 1);
    EXPECT_TRUE(song.IsCharacterSwapUnlocked());
}

TEST_F(SongTest, LogInfoWritesOneLine) {
    Song song("abc", "f", "Name", "Singer", true, false, true, true);
    engine::LogCapture log;
    song.LogInfo();
    EXPECT_TRUE(log.Contains("id :: abc - fileID :: f - songName :: Name - singer :: Singer - unlock :: True - "
                             "isOnline :: False - hasSongData :: True"));
}

TEST_F(SongTest, FoldedTextsFollowTheNames) {
    Song song("s", "", "Đêm Trăng", "Hà Anh", false, false, true, true);
    // The constructor folds both texts. Đ needs a mapping of its own, since Unicode does not
    // decompose it into D and an accent.
    EXPECT_EQ(song.songNameUnicode, "Dem Trang");
    EXPECT_EQ(song.singerUnicode, "Ha Anh");
    song.songName = "Ước Mơ";
    // Assigning songName leaves the folded copy as it was, so it has to be refreshed by hand after
    // a change.
    song.RefreshFoldedTexts();
    EXPECT_EQ(song.songNameUnicode, "Uoc Mo");
}
