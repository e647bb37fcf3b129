/*
 * Builds song descriptions as JSON text, passes them to ReadDescription or ReadDescriptionFile,
 * and checks either the song that comes back or the error. Most inputs are one good description
 * with a single member changed, so a refusal can be traced to that member. Reads that should
 * succeed are asserted ok before their song is used, and the table of bad inputs matches a
 * fragment of each message. The last test calls ContainsShortKey directly, on the kind of text
 * that titles and singers are refused for.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"
#include "tools/song_generator/song_description.h"

using namespace songgen;

namespace {

// A good description with one member replaced (or added, or removed when the value is empty).
std::string With(const std::string& key, const std::string& value) {
    // Values are raw JSON, so a string carries its own quotes: a caller passes "\"polka\"" for a
    // text but "59" for a number. The two sections add up to 8 bars, which the length check and
    // the event section numbers below rely on.
    std::string members[][2] = {
        {"id", "\"song-one\""},      {"title", "\"Song One\""},    {"singer", "\"Marlo\""},
        {"bpm", "120"},              {"length", "30"},             {"seed", "12"},
        {"style", "\"bounce\""},     {"key", "\"G major\""},
        {"sections", "[{\"side\": \"opponent\", \"bars\": 4}, {\"side\": \"player\", \"bars\": 4}]"},
    };
    std::string text = "{";
    // Set once the key matches a member. With("", "") matches none and has no value to add, so it
    // returns the good description unchanged.
    bool replaced = false;
    for (auto& m : members) {
        std::string v = m[1];
        if (m[0] == key) {
            replaced = true;
            // Leaves before any comma is written. Removing "id", the first member, therefore still
            // gives text that opens with "title" and no stray comma.
            if (value.empty()) continue;
            v = value;
        }
        // The size is 1 while the text holds only the opening brace, so the first member written
        // gets no comma.
        if (text.size() > 1) text += ", ";
        text += "\"" + m[0] + "\": " + v;
    }
    // An unknown key goes last, which is how optional members such as "density" and misspelt ones
    // such as "tempo" get in. The leading comma is right because nothing was removed when no key
    // matched.
    if (!replaced && !value.empty()) text += ", \"" + key + "\": " + value;
    return text + "}";
}

}  // namespace

// The first read gives only the members of With, so the values it does not mention are the
// reader's defaults. The second read sets the optional members to something other than those
// defaults, so a member that was ignored would show.
TEST(SongDescriptionTest, ReadsEveryFieldAndFillsTheDefaults) {
    const DescriptionRead read = ReadDescription(With("", ""));
    ASSERT_TRUE(read.ok()) << read.error;
    const SongDescription& s = read.song;
    EXPECT_EQ(s.id, "song-one");
    EXPECT_EQ(s.file, "song-one");  // the id when no file is given
    EXPECT_EQ(s.title, "Song One");
    EXPECT_EQ(s.singer, "Marlo");
    EXPECT_EQ(s.bpm, 120);
    EXPECT_DOUBLE_EQ(s.length, 30);
    EXPECT_EQ(s.seed, 12u);
    EXPECT_EQ(s.style, Style::Bounce);
    // The root counts semitones up from C: C is 0, D is 2, E is 4, F is 5 and G is 7.
    EXPECT_EQ(s.keyRoot, 7);
    EXPECT_FALSE(s.minor);
    EXPECT_DOUBLE_EQ(s.density, 0.5);
    EXPECT_FALSE(s.echo);
    EXPECT_EQ(s.voice, Voice::Deep);
    EXPECT_TRUE(s.pack.empty());  // in the build
    EXPECT_FALSE(s.longNotes);
    // With these defaults the song is 2 + 8 + 2 = 12 bars, 24 s at 120 bpm, which fits the length
    // of 30 given above.
    EXPECT_EQ(s.introBars, 2);
    EXPECT_EQ(s.outroBars, 2);
    // Asserted, not expected, because the lines below index into the list.
    ASSERT_EQ(s.sections.size(), 2u);
    EXPECT_EQ(s.sections[0].side, Side::Opponent);
    EXPECT_EQ(s.sections[1].side, Side::Player);
    EXPECT_EQ(s.sections[1].bars, 4);

    // The only section gives no bars, so the default is used: 1 + 4 + 3 = 8 bars of 2.4 s at 100
    // bpm, 19.2 s, well inside the length of 60.
    const DescriptionRead more = ReadDescription(
        "{\"id\": \"x\", \"file\": \"other\", \"title\": \"X\", \"singer\": \"Y\", \"bpm\": 100, "
        "\"length\": 60, \"seed\": 3, \"style\": \"swing\", \"key\": \"D minor\", \"density\": 0.8, "
        "\"echo\": true, \"intro_bars\": 1, \"outro_bars\": 3, \"voice\": \"robot\", \"pack\": \"week10\", \"long_notes\": true, "
        "\"sections\": [{\"side\": \"player\"}]}");
    ASSERT_TRUE(more.ok()) << more.error;
    EXPECT_EQ(more.song.file, "other");
    EXPECT_DOUBLE_EQ(more.song.density, 0.8);
    EXPECT_TRUE(more.song.echo);
    EXPECT_EQ(more.song.introBars, 1);
    EXPECT_EQ(more.song.outroBars, 3);
    EXPECT_EQ(more.song.style, Style::Swing);
    EXPECT_EQ(more.song.voice, Voice::Robot);
    EXPECT_EQ(more.song.pack, "week10");
    EXPECT_TRUE(more.song.longNotes);
    ASSERT_EQ(more.song.sections.size(), 1u);
    EXPECT_EQ(more.song.sections[0].bars, 4);  // the default length of a turn
}

TEST(SongDescriptionTest, EventsAreReadInTheOrderPlannedWithTheirSections) {
    // Events are optional: the good description has none and still reads.
    EXPECT_TRUE(ReadDescription(With("", "")).song.events.empty());
    const DescriptionRead read = ReadDescription(
        With("events", "[{\"sections\": [1, 0], \"name\": \"Add Camera Zoom\", \"values\": [\"0.015\", \"\"]},"
                       " {\"sections\": [1], \"name\": \"Lyric\", \"values\": [\"\", \"la \\\"la\\\"\"]}]"));
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.song.events.size(), 2u);
    // Section numbers count from 0, and the good description has two, so 0 and 1 are the whole
    // range. They are written backwards here, so a reader that sorted them would fail.
    EXPECT_EQ(read.song.events[0].sections, (std::vector<int>{1, 0}));
    EXPECT_EQ(read.song.events[0].name, "Add Camera Zoom");
    EXPECT_EQ(read.song.events[0].value1, "0.015");
    EXPECT_EQ(read.song.events[0].value2, "");
    // Unescaped twice: C++ turns the literal into la \"la\" inside the JSON string, and the JSON
    // reader turns that into la "la".
    EXPECT_EQ(read.song.events[1].value2, "la \"la\"");
}

// Roots wrap within 0 to 11: Cb is one below C and becomes 11, B# is one above B and becomes 0. A
// key with no mode, such as "E", reads as major.
TEST(SongDescriptionTest, KeysNameTheirTonicAndMode) {
    struct Case {
        const char* key;
        int root;
        bool minor;
    } cases[] = {
        {"C", 0, false},       {"A minor", 9, true}, {"F# major", 6, false}, {"Bb minor", 10, true},
        {"Cb", 11, false},     {"B#", 0, false},     {"E", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The table holds bare names, so the quotes that make them JSON strings are added here.
        const DescriptionRead read = ReadDescription(With("key", std::string("\"") + c.key + "\""));
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.song.keyRoot, c.root);
        EXPECT_EQ(read.song.minor, c.minor);
    }
}

// Each row has one thing wrong, so the expected message does not depend on which check runs first.
// Limits are tried just outside their range where that is cheap: bpm 59 against a minimum of 60,
// bars 0 against 1, and event section 2 when the last section is 1.
TEST(SongDescriptionTest, BadDescriptionsSayWhatIsWrong) {
    struct Case {
        // A std::string because With returns a temporary; a pointer into it would dangle once the
        // table was built. The errors are literals, so a plain pointer does for them.
        std::string text;
        const char* error;
    } cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {With("id", ""), "\"id\" is missing"},
        {With("id", "\"../escape\""), "\"id\" cannot name a file"},
        {With("file", "\"a/b\""), "\"file\" cannot name a file"},
        {With("title", "42"), "\"title\" must be a string"},
        {With("title", "\"\""), "\"title\" must not be empty"},
        {With("title", "\"Track1\""), "must not contain a letter from a to q followed by 1"},
        {With("singer", "\"Ka1\""), "\"singer\" must not contain"},
        {With("singer", "\"tab\\there\""), "control characters"},
        {With("bpm", "59"), "\"bpm\" must be from 60 to 200"},
        {With("bpm", "120.5"), "\"bpm\" must be a whole number"},
        {With("length", "\"long\""), "\"length\" must be a number"},
        {With("seed", "-1"), "\"seed\" must be from 0"},
        {With("seed", "1.5"), "\"seed\" must be a whole number"},
        {With("style", "\"polka\""), "\"style\" must be one of calm, bounce, drive, swing, funk, electro, latin"},
        {With("voice", "\"choir\""), "\"voice\" must be one of deep, bright, robot, husky (not \"choir\")"},
        {With("voice", "2"), "\"voice\" must be a string"},
        {With("long_notes", "\"yes\""), "\"long_notes\" must be true or false"},
        // The pack becomes a folder name.
        {With("pack", "\"../up\""), "\"pack\" cannot name a folder"},
        {With("pack", "\"\""), "\"pack\" cannot name a folder"},
        {With("key", "\"H\""), "\"key\" must be a note name"},
        {With("key", "\"C dorian\""), "\"key\" must be a note name"},
        {With("density", "1.5"), "\"density\" must be from 0 to 1"},
        {With("echo", "1"), "\"echo\" must be true or false"},
        {With("tempo", "120"), "unknown key \"tempo\""},
        {With("sections", "[]"), "\"sections\" must be a list of at least one section"},
        {With("sections", "[{\"side\": \"both\"}]"), "sections[0].side must be \"opponent\" or \"player\""},
        {With("sections", "[{\"side\": \"player\", \"bars\": 0}]"), "sections[0].bars must be from 1 to 16"},
        {With("sections", "[{\"side\": \"player\", \"beats\": 4}]"), "sections[0] has an unknown key \"beats\""},
        {With("events", "{}"), "\"events\" must be a list"},
        {With("events", "[{\"sections\": [2], \"name\": \"Lyric\", \"values\": [\"\", \"hi\"]}]"),
         "events[0].sections must be from 0 to 1"},
        {With("events", "[{\"sections\": [], \"name\": \"Lyric\", \"values\": [\"\", \"hi\"]}]"),
         "events[0].sections must be a list of section numbers"},
        {With("events", "[{\"sections\": [0], \"name\": \"\", \"values\": [\"\", \"\"]}]"),
         "events[0].name must be an event name"},
        {With("events", "[{\"sections\": [0], \"name\": \"Lyric\", \"values\": [\"hi\"]}]"),
         "events[0].values must be two texts"},
        {With("events", "[{\"sections\": [0], \"name\": \"Lyric\", \"values\": [1, 2]}]"),
         "events[0].values must be two texts"},
        {With("events", "[{\"sections\": [0], \"name\": \"Lyric\", \"values\": [\"\", \"\"], \"at\": 1}]"),
         "events[0] has an unknown key \"at\""},
        // 2 + 8 + 2 bars at 120 bpm are 24 s, and the last chord needs a second more.
        {With("length", "24.5"), "need 25 s at 120 bpm but \"length\" is 24.5 s"},
    };
    for (const Case& c : cases) {
        // The whole description is the trace, since the rows have no names of their own.
        SCOPED_TRACE(c.text);
        const DescriptionRead read = ReadDescription(c.text);
        EXPECT_FALSE(read.ok());
        // Finds the fragment anywhere in the message, so rows can leave out a prefix or a tail
        // such as the rejected value. Rewording a message in the reader means changing its rows
        // here.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

// Compares whole messages, unlike the table above, so the path has to appear exactly: after
// "cannot open" for a file that is not there, and before a colon when the content is refused.
TEST(SongDescriptionTest, FilesThatCannotBeReadNameThemselves) {
    testing_support::TempDir dir;
    const DescriptionRead missing = ReadDescriptionFile(dir.File("none.json"));
    EXPECT_EQ(missing.error, "cannot open " + dir.File("none.json"));
    testing_support::WriteFile(dir.File("bad.json"), With("bpm", "\"fast\""));
    const DescriptionRead bad = ReadDescriptionFile(dir.File("bad.json"));
    // A text in place of the bpm gets the whole number message, while "length" has a message of
    // its own for a value that is not a number.
    EXPECT_EQ(bad.error, dir.File("bad.json") + ": \"bpm\" must be a whole number");
}

// A short key is a lowercase letter from a to q directly followed by 1, except j and m. It counts
// inside a longer word too: "week1" is found through k1 and "Ka1" through a1. Capitals, letters
// after q, an underscore before the digit and the reverse order "1a" do not count, and text too
// short to hold a pair is simply not found.
TEST(SongDescriptionTest, ShortKeysAreFoundOnlyWhereAReaderWouldExpandThem) {
    struct Case {
        const char* text;
        bool found;
    } cases[] = {
        {"a1", true},          {"week1", true},        {"Ka1", true},   {"q1", true},
        {"j1 m1", false},      {"A1 B1", false},       {"r1 z1", false}, {"track_1", false},
        {"score_star_1", false}, {"1a", false},        {"", false},     {"a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ContainsShortKey(c.text), c.found);
    }
}
