/*
 * Checks GameDataFile, which stores a list of texts or floats in the .NET binary serialization
 * format. The decode tests build streams by hand from a header, a list class record and its items
 * array, and expect Strings, Floats, Damaged or Foreign. The encode tests compare output with the
 * same hand-laid records, so reader and writer are each held to the format and not merely to each
 * other. The fixture tests go through Save and Load on files in the test's data folder.
 */
#include "foundation/game_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;
using Kind = GameDataFile::Decoded::Kind;
using Strings = std::vector<std::string>;
using Floats = std::vector<float>;

namespace {

// Bytes laid out by hand, record by record, as the published format gives them.
struct Bytes {
    // Each method appends to s and returns the same object, so a chain reads in file order. A
    // chain begun on a temporary has to be copied into a Bytes value before the full expression
    // ends.
    std::string s;
    Bytes& u8(std::initializer_list<int> bytes) {
        for (int b : bytes) s.push_back(static_cast<char>(b));
        return *this;
    }
    Bytes& i32(int32_t v) {  // little-endian
        // Shifting an unsigned copy is well defined for negative values: -1 goes out as ff ff ff
        // ff, 300 as 2c 01 00 00.
        const auto u = static_cast<uint32_t>(v);
        return u8({int(u & 0xff), int((u >> 8) & 0xff), int((u >> 16) & 0xff), int(u >> 24)});
    }
    Bytes& raw(std::string_view text) {
        s.append(text);
        return *this;
    }
    Bytes& add(const Bytes& more) {
        s += more.s;
        return *this;
    }
};

const char* kListOfStrings =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";  // 127 bytes: a one-byte length

// A type byte and four integers, 17 bytes: root id 1, header id -1, version 1 and 0. The root id
// has to match the id in ListClass, or the graph is Foreign.
Bytes Header() { return Bytes().u8({0x00}).i32(1).i32(-1).i32(1).i32(0); }

// System class record, object 1, members _items, _size, _version; the
// items are object 2.
Bytes ListClass(const char* name, int nameLength, int itemsType, int32_t size, int32_t version = 7) {
    // Names, types and values of the members follow each other in the same order, so the three
    // runs change together. _items holds just a reference; the caller appends the array record
    // with id 2. nameLength goes out as one byte, so it must equal the length of name and stay
    // below 128.
    return Bytes()
        .u8({0x04})
        .i32(1)
        .u8({nameLength})
        .raw(name)
        .i32(3)
        .u8({0x06}).raw("_items")
        .u8({0x05}).raw("_size")
        .u8({0x08}).raw("_version")
        .u8({itemsType, 0x00, 0x00})  // items array, primitive, primitive
        .u8({0x08, 0x08})             // both primitives are Int32
        .u8({0x09}).i32(2)            // _items: reference to object 2
        .i32(size)
        .i32(version);
}

Bytes StringListHead(int32_t size) { return Header().add(ListClass(kListOfStrings, 0x7f, 0x06, size)); }
// An untyped list: 0x05 declares an object array, written as record 0x10, in which each float is
// boxed with its own type.
Bytes FloatListHead(int32_t size) {
    return Header().add(ListClass("System.Collections.ArrayList", 28, 0x05, size));
}

// "alpha", "beta", then "alpha" again by reference, one spare slot.
Bytes GoodStrings() {
    // Ids 1 and 2 belong to the list and its array, so the texts take 3 and 4. The four slots are
    // text 3, text 4, a 0x09 reference to 3 and a 0x0a null; 0x0b ends the stream.
    return StringListHead(3)
        .u8({0x11}).i32(2).i32(4)
        .u8({0x06}).i32(3).u8({0x05}).raw("alpha")
        .u8({0x06}).i32(4).u8({0x04}).raw("beta")
        .u8({0x09}).i32(3)
        .u8({0x0a})
        .u8({0x0b});
}

// 1.5 and -0.25 as boxed singles, two spare slots as one null run.
Bytes GoodFloats() {
    // An item is 0x08 for a typed primitive, 0x0b for Single and four little-endian bytes: 00 00
    // c0 3f is 0x3fc00000, or 1.5. Standing alone, 0x0b is the end record instead.
    return FloatListHead(2)
        .u8({0x10}).i32(2).i32(4)
        .u8({0x08, 0x0b, 0x00, 0x00, 0xc0, 0x3f})
        .u8({0x08, 0x0b, 0x00, 0x00, 0x80, 0xbe})
        .u8({0x0d, 0x02})
        .u8({0x0b});
}

class GameDataFileTest : public testing_support::EngineTest {
protected:
    void Put(const std::string& fileName, const std::string& bytes) {
        testing_support::WriteFile(data_.File(fileName), bytes);
    }
    GameDataFile& file = GameDataFile::Instance();
};

TEST(GameDataFileDecode, HandMadeFilesOfThePlatform) {
    struct Case {
        const char* name;
        Bytes bytes;
        Kind kind;
        Strings strings;
        Floats floats;
    };
    // Slots have to add up: 300 is 2 texts and a run of 298, which needs the four-byte count of
    // 0x0e because 0x0d has one byte; 8 is 1 text and runs of 1, 3 and 3. The file with 0x7fffffff
    // slots is valid yet tiny, so reserving by the declared length would ask for over two billion
    // entries. The length c8 01 means 0x48 plus 1 * 128, or 200.
    const Case cases[] = {
        {"list of strings with a repeated text and a spare slot", GoodStrings(), Kind::Strings,
         {"alpha", "beta", "alpha"}, {}},
        {"list of floats with a null run", GoodFloats(), Kind::Floats, {}, {1.5f, -0.25f}},
        {"empty list with no capacity",
         StringListHead(0).u8({0x11}).i32(2).i32(0).u8({0x0b}), Kind::Strings, {}, {}},
        {"capacity of 300 closed by a long null run",
         StringListHead(2)
             .u8({0x11}).i32(2).i32(300)
             .u8({0x06}).i32(3).u8({0x01}).raw("x")
             .u8({0x06}).i32(4).u8({0x01}).raw("y")
             .u8({0x0e}).i32(298)
             .u8({0x0b}),
         Kind::Strings, {"x", "y"}, {}},
        {"a huge capacity that a null run covers",
         StringListHead(1)
             .u8({0x11}).i32(2).i32(0x7fffffff)
             .u8({0x06}).i32(3).u8({0x01}).raw("z")
             .u8({0x0e}).i32(0x7ffffffe)
             .u8({0x0b}),
         Kind::Strings, {"z"}, {}},
        {"null runs of every kind before the end",
         StringListHead(1)
             .u8({0x11}).i32(2).i32(8)
             .u8({0x06}).i32(3).u8({0x01}).raw("q")
             .u8({0x0a})
             .u8({0x0d, 0x03})
             .u8({0x0e}).i32(3)
             .u8({0x0b}),
         Kind::Strings, {"q"}, {}},
        {"class record with a library",
         Header()
             .u8({0x0c}).i32(5).u8({0x08}).raw("mscorlib")
             .u8({0x05}).i32(1).u8({0x1c}).raw("System.Collections.ArrayList").i32(3)
             .u8({0x06}).raw("_items").u8({0x05}).raw("_size").u8({0x08}).raw("_version")
             .u8({0x05, 0x00, 0x00, 0x08, 0x08}).i32(5)
             .u8({0x09}).i32(2).i32(1).i32(1)
             .u8({0x10}).i32(2).i32(1)
             .u8({0x08, 0x0b, 0x00, 0x00, 0x80, 0x3f})
             .u8({0x0b}),
         Kind::Floats, {}, {1.0f}},
        {"a longer old graph left behind the end record",
         StringListHead(1)
             .u8({0x11}).i32(2).i32(4)
             .u8({0x06}).i32(3).u8({0x03}).raw("new")
             .u8({0x0d, 0x03})
             .u8({0x0b})
             .raw("\x06\x05\x00\x00\x00\x03old\x06\x06\x00\x00\x00\x03old\x0b"),
         Kind::Strings, {"new"}, {}},
        {"a text of 200 bytes has a two-byte length",
         StringListHead(1)
             .u8({0x11}).i32(2).i32(4)
             .u8({0x06}).i32(3).u8({0xc8, 0x01}).raw(std::string(200, 'w'))
             .u8({0x0d, 0x03})
             .u8({0x0b}),
         Kind::Strings, {std::string(200, 'w')}, {}},
        {"members known by name whatever the class is called",
         Header().add(ListClass("Some.Other.List", 15, 0x06, 1))
             .u8({0x11}).i32(2).i32(1)
             .u8({0x06}).i32(3).u8({0x02}).raw("ok")
             .u8({0x0b}),
         Kind::Strings, {"ok"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataFile::Decoded d = GameDataFile::Decode(c.bytes.s);
        EXPECT_EQ(d.kind, c.kind) << d.error;
        EXPECT_EQ(d.strings, c.strings);
        EXPECT_EQ(d.floats, c.floats);
    }
}

TEST(GameDataFileDecode, RefusesWhatRunsPastTheFileOrBreaksTheFormat) {
    struct Case {
        const char* name;
        Bytes bytes;
        // A fragment of the message, so a stream refused for another reason fails its case.
        const char* error;
    };
    // The huge arrays differ in the final 0x0b: without it the file ends while slot 2 is being
    // read, with it the end record comes after 1 filled slot. The text lengths differ in the fifth
    // byte: ff ff ff ff 07 is 0x7fffffff, legal but beyond the file, while ff ff ff ff 7f needs 35
    // bits.
    const Case cases[] = {
        {"empty", Bytes(), "empty"},
        {"not this format", Bytes().raw("{\"songs\":[\"a\"]}"), "serialization header"},
        {"unknown version", Bytes().u8({0x00}).i32(1).i32(-1).i32(2).i32(0).u8({0x0b}), "version 2.0"},
        {"no end record", StringListHead(0).u8({0x11}).i32(2).i32(0), "before its end record"},
        {"huge array length",
         StringListHead(1).u8({0x11}).i32(2).i32(0x7fffffff).u8({0x06}).i32(3).u8({0x01}).raw("a"),
         "runs past the end of the file"},
        {"huge array length closed early",
         StringListHead(1).u8({0x11}).i32(2).i32(0x7fffffff).u8({0x06}).i32(3).u8({0x01}).raw("a").u8({0x0b}),
         "before the 2147483647 slots of an array are filled"},
        {"huge text length",
         StringListHead(1).u8({0x11}).i32(2).i32(1).u8({0x06}).i32(3).u8({0xff, 0xff, 0xff, 0xff, 0x07}).raw("a"),
         "runs past the end of the file"},
        {"text length over five groups",
         StringListHead(1).u8({0x11}).i32(2).i32(1).u8({0x06}).i32(3).u8({0xff, 0xff, 0xff, 0xff, 0x7f}),
         "too large"},
        {"huge member count", Header().u8({0x04}).i32(1).u8({0x01}).raw("C").i32(0x10000000), "members runs past"},
        {"negative array length", StringListHead(0).u8({0x11}).i32(2).i32(-1).u8({0x0b}), "negative length"},
        {"null run longer than its array",
         StringListHead(0).u8({0x11}).i32(2).i32(4).u8({0x0e}).i32(5).u8({0x0b}), "runs past the end of its array"},
        {"same object id twice",
         StringListHead(2)
             .u8({0x11}).i32(2).i32(2)
             .u8({0x06}).i32(3).u8({0x01}).raw("a")
             .u8({0x06}).i32(3).u8({0x01}).raw("b")
             .u8({0x0b}),
         "used twice"},
        {"unsupported record", Header().u8({0x15}).u8({0x0b}), "record type 21"},
        {"class naming a library that is not there",
         Header().u8({0x05}).i32(1).u8({0x01}).raw("C").i32(0).i32(9).u8({0x0b}), "library 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataFile::Decoded d = GameDataFile::Decode(c.bytes.s);
        EXPECT_EQ(d.kind, Kind::Damaged);
        EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
    }
}

TEST(GameDataFileDecode, EveryCutOfAGoodFileIsDamaged) {
    for (const Bytes& good : {GoodStrings(), GoodFloats()}) {
        // n stops one short of the full size, so the longest prefix lacks just the closing 0x0b
        // and is still Damaged.
        for (size_t n = 0; n < good.s.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(GameDataFile::Decode(std::string_view(good.s).substr(0, n)).kind, Kind::Damaged);
        }
    }
}

// Foreign means the stream can be read to its end record but holds no usable list.
TEST(GameDataFileDecode, WellFormedGraphsOfOtherShapesAreForeign) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Size 5 exceeds an array of 1; a null fills slot 0 although size 2 counts it as used; objects
    // 40 and 2 are referenced but never defined. The last case boxes type 0x06, a Double, whose
    // eight bytes are the integers 0 and 0x3ff00000, giving 1.0.
    const Case cases[] = {
        {"other members",
         Header().u8({0x04}).i32(1).u8({0x01}).raw("P").i32(1).u8({0x01}).raw("n").u8({0x00, 0x08}).i32(4).u8({0x0b})},
        {"root id names no class", Bytes().u8({0x00}).i32(9).i32(-1).i32(1).i32(0).add(
             ListClass(kListOfStrings, 0x7f, 0x06, 0)).u8({0x11}).i32(2).i32(0).u8({0x0b})},
        {"size beyond the array", StringListHead(5).u8({0x11}).i32(2).i32(1).u8({0x0a}).u8({0x0b})},
        {"a null inside the used slots", StringListHead(2).u8({0x11}).i32(2).i32(2)
             .u8({0x0a}).u8({0x06}).i32(3).u8({0x01}).raw("a").u8({0x0b})},
        {"a reference to nothing", StringListHead(1).u8({0x11}).i32(2).i32(1).u8({0x09}).i32(40).u8({0x0b})},
        {"items array missing", StringListHead(0).u8({0x0b})},
        {"doubles instead of singles", FloatListHead(1).u8({0x10}).i32(2).i32(1)
             .u8({0x08, 0x06}).i32(0).i32(0x3ff00000).u8({0x0b})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataFile::Decoded d = GameDataFile::Decode(c.bytes.s);
        EXPECT_EQ(d.kind, Kind::Foreign) << d.error;
    }
}

// Compared byte for byte, so ids, record order and capacity count too. Two texts get 4 slots and
// leave a run of 2; one float gets 4 and leaves 3.
TEST(GameDataFileEncode, WritesWhatThePlatformWrites) {
    // Our change counter is the item count, as if each item was added once.
    Bytes expected = Header().add(ListClass(kListOfStrings, 0x7f, 0x06, 2, 2));
    expected.u8({0x11}).i32(2).i32(4)
        .u8({0x06}).i32(3).u8({0x05}).raw("alpha")
        .u8({0x06}).i32(4).u8({0x04}).raw("beta")
        .u8({0x0d, 0x02})
        .u8({0x0b});
    EXPECT_EQ(GameDataFile::Encode(Strings{"alpha", "beta"}), expected.s);

    Bytes floats = Header().add(ListClass("System.Collections.ArrayList", 28, 0x05, 1, 1));
    floats.u8({0x10}).i32(2).i32(4).u8({0x08, 0x0b, 0x00, 0x00, 0xc0, 0x3f}).u8({0x0d, 0x03}).u8({0x0b});
    EXPECT_EQ(GameDataFile::Encode(Floats{1.5f}), floats.s);
}

TEST(GameDataFileEncode, NullRunsFillTheSpareCapacity) {
    // 5 items grow the list to 8 slots, 300 to 512, 600 to 1024.
    const std::string five = GameDataFile::Encode(Strings(5, "s"));
    // The tail shows which null record was picked: 8 - 5 = 3 gives 0d 03, and 512 - 300 = 212
    // gives 0d d4, still within one byte.
    EXPECT_EQ(five.substr(five.size() - 3), std::string("\x0d\x03\x0b", 3));
    const std::string some = GameDataFile::Encode(Strings(300, "s"));
    EXPECT_EQ(some.substr(some.size() - 3), std::string("\x0d\xd4\x0b", 3));
    const std::string many = GameDataFile::Encode(Strings(600, "s"));
    // 1024 - 600 = 424, or 0x1a8, is past one byte and needs 0x0e. The explicit length 6 keeps the
    // zero bytes, at which a plain conversion from the literal would stop.
    EXPECT_EQ(many.substr(many.size() - 6), std::string("\x0e\xa8\x01\x00\x00\x0b", 6));
    const std::string one = GameDataFile::Encode(Strings(3, "s"));
    EXPECT_EQ(one.substr(one.size() - 2), std::string("\x0a\x0b", 2));
}

TEST_F(GameDataFileTest, RoundTrips) {
    // The lengths 1, 200 and 20000 take prefixes of one, two and three bytes, since two bytes end
    // at 16383.
    const std::vector<Strings> stringLists = {
        {"a", "b", "c"},
        {},
        {"", "x"},
        {"Bài hát", "日本", std::string(200, 'w'), std::string(20000, 'k')},
        Strings(1000, "song-1"),
    };
    for (const Strings& list : stringLists) {
        SCOPED_TRACE(list.size());
        ASSERT_TRUE(file.Save(list, "list"));
        // For the empty list this needs a value that is present and has no items; a failed load
        // would not compare equal.
        EXPECT_EQ(file.Load<Strings>("list"), list);
    }
    const std::vector<Floats> floatLists = {{0.5f, 1.25f, 99.875f}, {}, {-3.0f, 1e-7f, 123456.78f}};
    for (const Floats& list : floatLists) {
        SCOPED_TRACE(list.size());
        ASSERT_TRUE(file.Save(list, "beats"));
        EXPECT_EQ(file.Load<Floats>("beats"), list);
    }
}

TEST_F(GameDataFileTest, ShorterSaveReplacesALongerOne) {
    ASSERT_TRUE(file.Save(Strings{"1", "2", "3", "4", "5"}, "list_all_songs_from_server"));
    ASSERT_TRUE(file.Save(Strings{"6", "7"}, "list_all_songs_from_server"));
    EXPECT_EQ(file.Load<Strings>("list_all_songs_from_server"), (Strings{"6", "7"}));
    // Written whole: nothing of the longer list is left in the file.
    EXPECT_EQ(testing_support::ReadFile(data_.File("list_all_songs_from_server.dat")),
              GameDataFile::Encode(Strings{"6", "7"}));
}

TEST_F(GameDataFileTest, AFileWrittenInPlaceByThePlatformLoads) {
    // The phone build wrote a shorter graph over a longer one without truncating.
    std::string longer = GameDataFile::Encode(Strings{"old-1", "old-2", "old-3", "old-4", "old-5"});
    std::string shorter = GoodStrings().s;
    // The short stream has to end inside the long one, or no stale bytes would follow its end
    // record.
    ASSERT_LT(shorter.size(), longer.size());
    // As many bytes are replaced as inserted, so the total length stays and the old tail remains.
    longer.replace(0, shorter.size(), shorter);
    Put("list_new_songs_from_server.dat", longer);
    EXPECT_EQ(file.Load<Strings>("list_new_songs_from_server"), (Strings{"alpha", "beta", "alpha"}));
}

TEST_F(GameDataFileTest, FileNames) {
    ASSERT_TRUE(file.Save(Strings{"x"}));
    EXPECT_TRUE(std::filesystem::exists(data_.File("gamedata.dat")));
    EXPECT_EQ(file.Load<Strings>(), (Strings{"x"}));

    ASSERT_TRUE(file.Save(Floats{2.0f}, "song-7"));
    EXPECT_TRUE(std::filesystem::exists(data_.File("song-7.dat")));

    // An empty name is not the same as no name: it is not replaced by gamedata.
    ASSERT_TRUE(file.Save(Strings{"e"}, ""));
    EXPECT_TRUE(std::filesystem::exists(data_.File(".dat")));
}

TEST_F(GameDataFileTest, LoadGivesNothingForMissingDamagedOrForeignFiles) {
    // Forty bytes are the 17 of the header, 6 up to the name length and 17 of the class name, so
    // the cut falls inside a text.
    Put("damaged.dat", GoodStrings().s.substr(0, 40));
    Put("floats.dat", GoodFloats().s);
    Put("strings.dat", GoodStrings().s);
    struct Case {
        const char* name;
        bool asStrings;
        bool logged;
    };
    // Just the cut file earns the damage warning. A good file of the other type decodes, but its
    // kind is not the one asked for, so Load gives nothing without calling it damaged.
    for (const Case& c : {Case{"never-saved", true, false}, Case{"damaged", true, true},
                          Case{"floats", true, false}, Case{"strings", false, false}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        if (c.asStrings) {
            EXPECT_FALSE(file.Load<Strings>(c.name).has_value());
        } else {
            EXPECT_FALSE(file.Load<Floats>(c.name).has_value());
        }
        EXPECT_EQ(log.Contains(LogLevel::Warning, std::string("Game data file ") + c.name + ".dat is damaged"),
                  c.logged);
    }
}

TEST_F(GameDataFileTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // a/b would stay inside the folder and is refused as well, so a name cannot address a
    // subfolder.
    for (const char* name : {"../escape", "a/b", "..", "/abs"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        GameDataFile::SaveResult r = file.Save(Strings{"x"}, name);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("Refused"), std::string::npos) << r.error;
        EXPECT_FALSE(file.Load<Strings>(name).has_value());
    }
    // This is where ../escape would have landed, so a refusal reported after writing would show.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_.path()).parent_path() / "escape.dat"));
}

TEST_F(GameDataFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(file.Save(Strings{"kept"}, "list"));
    // A folder where the temp file would go makes the write fail.
    std::filesystem::create_directories(data_.File("list.dat.tmp"));
    LogCapture log;
    GameDataFile::SaveResult r = file.Save(Strings{"lost"}, "list");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Could not write"), std::string::npos) << r.error;
    // The failed save got no further than the temp path, so list.dat still holds the earlier list.
    EXPECT_EQ(file.Load<Strings>("list"), (Strings{"kept"}));
}

}  // namespace
