/*
 * Turns a list of texts or of floats into the .NET serializer's binary format and back, and stores
 * it as a game data file. Saving appends records through a Writer in a fixed order, then passes
 * the bytes to one shared write step. Reading has two stages: a Parser walks the records and files
 * the objects by id, then Shape follows the references from the root and decides whether they form
 * one of the two lists. Bytes that break the format come out as damaged, with an error text;
 * readable bytes of another shape come out as foreign.
 */
#include "foundation/game_data_file.h"

#include <bit>
#include <cstring>
#include <map>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace {

// The class names the .NET serializer writes for the two lists we keep.
constexpr const char* kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Used for floats. Its array holds objects, so each float is written as a typed record of its own.
constexpr const char* kArrayListClass = "System.Collections.ArrayList";

// Record types of the format.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithMembersAndTypes = 5,
    kSystemClassWithMembersAndTypes = 4,
    kBinaryObjectString = 6,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    // On reading, these two array types decide whether a list is one of texts or one of floats.
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// How a member is typed in a class record.
enum BinaryType : uint8_t {
    kPrimitive = 0,
    kString = 1,
    kObject = 2,
    kSystemClass = 3,
    kClass = 4,
    kObjectArray = 5,
    kStringArray = 6,
    kPrimitiveArray = 7,
};

// The byte that follows a primitive member's type or opens a typed number; it tells the parser how
// many bytes the value takes.
enum PrimitiveType : uint8_t {
    kBoolean = 1,
    kByte = 2,
    kChar = 3,
    kDecimal = 5,
    kDouble = 6,
    kInt16 = 7,
    kInt32 = 8,
    kInt64 = 9,
    kSByte = 10,
    kSingle = 11,
    kTimeSpan = 12,
    kDateTime = 13,
    kUInt16 = 14,
    kUInt32 = 15,
    kUInt64 = 16,
};

// ---- writing ----

class Writer {
public:
    void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        // Low byte first, whatever the machine's own order: 258 becomes 02 01 00 00. The unsigned
        // copy lets negative numbers shift without sign bits, so -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
    }
    // Writes the bit pattern, not a converted number: 1.0 is 3F800000 and goes out as 00 00 80 3F.
    void Float(float f) { Int32(static_cast<int32_t>(std::bit_cast<uint32_t>(f))); }
    // Length in 7-bit groups, low group first, then the UTF-8 bytes.
    void String(std::string_view s) {
        // A length of 200 goes out as C8 01: the low seven bits with the continuation bit set,
        // then the remaining 1. Lengths below 128 take one byte.
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            Byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<uint8_t>(n));
        out_.append(s);
    }
    void Nulls(int32_t count) {
        // Picks the shortest record for the run: 3 nulls take the two bytes 13 and 3, while 300
        // need the form with a four-byte count. A count of 0 writes nothing, which a full array
        // needs.
        if (count == 1) {
            Byte(kObjectNull);
        } else if (count > 1 && count < 256) {
            Byte(kObjectNullMultiple256);
            Byte(static_cast<uint8_t>(count));
        } else if (count >= 256) {
            Byte(kObjectNullMultiple);
            Int32(count);
        }
    }
    // Hands the buffer over, so this is the last call on a writer.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// The capacity a list that grew one item at a time would have.
int32_t CapacityFor(size_t count) {
    if (count == 0) return 0;
    // Doubles from 4: five items give 8, so three null slots follow them. An empty list has
    // capacity 0 and an array without slots.
    size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<int32_t>(capacity);
}

// Header and the list's class record with its three member values; the
// items array (object id 2) follows.
void WriteListHead(Writer& w, const char* className, BinaryType itemsType, int32_t size) {
    // The order is fixed: header, class name, member names, member types, extra type data, values.
    // The bytes carry no labels, so a moved or dropped write makes the reader take each later byte
    // for something else.
    w.Byte(kHeader);
    w.Int32(1);   // root id
    w.Int32(-1);  // header id
    w.Int32(1);   // major version
    w.Int32(0);   // minor version
    w.Byte(kSystemClassWithMembersAndTypes);
    // The list's own object id, which must equal the root id in the header.
    w.Int32(1);
    w.String(className);
    w.Int32(3);
    w.String("_items");
    w.String("_size");
    w.String("_version");
    w.Byte(itemsType);
    w.Byte(kPrimitive);
    w.Byte(kPrimitive);
    // Extra type data exists for the two primitive members alone; the array types used for the
    // items have none.
    w.Byte(kInt32);
    w.Byte(kInt32);
    // The items member holds a reference to id 2, so the caller must write its array under that
    // id.
    w.Byte(kMemberReference);
    w.Int32(2);
    w.Int32(size);
    w.Int32(size);  // change counter: one change per item added
}

// ---- reading ----

struct Value {
    // Tells which field below counts. OtherPrimitive marks a value that was read past to keep the
    // position right and fits neither list.
    enum class Kind { Null, Ref, Int32, Single, OtherPrimitive, String };
    Kind kind = Kind::Null;
    int32_t ref = 0;
    int32_t i = 0;
    float f = 0;
    std::string s;
};

struct ClassObject {
    std::vector<std::string> memberNames;
    std::vector<Value> values;
    // Returns a pointer into this object, or null for an unknown name; of two equal names the
    // first wins.
    const Value* Member(std::string_view name) const {
        for (size_t k = 0; k < memberNames.size(); ++k)
            if (memberNames[k] == name) return &values[k];
        return nullptr;
    }
};

struct ArrayObject {
    bool ofStrings = false;
    // Counts null slots too, so it can exceed the number of stored items.
    int32_t length = 0;
    std::vector<std::pair<int32_t, Value>> items;  // slot and value; null slots are left out
};

// Holds a view, so the bytes must outlive the parser. Run has to succeed before Shape is asked.
// Byte, Int32 and Skip return false without a message when too few bytes are left, so their caller
// adds one; String, NewId and the record readers set their own.
class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes_(bytes) {}

    bool Run() {
        uint8_t type = 0;
        if (!Byte(type)) return Fail("the file is empty");
        if (type != kHeader) return Fail("it does not start with a serialization header");
        int32_t headerId = 0, major = 0, minor = 0;
        // The root id is kept for Shape; the header id is read just to move past it.
        if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor))
            return Fail("the header is cut short");
        if (major != 1 || minor != 0)
            return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is unknown");
        for (;;) {
            if (!Byte(type)) return Fail("the file ends before its end record");
            // The end record finishes the run; bytes after it are not looked at.
            if (type == kMessageEnd) return true;
            if (!TopRecord(type)) return false;
        }
    }

    GameDataFile::Decoded Shape() const;
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string why) {
        // The first message stays, as it is closest to the cause. Returning false lets callers
        // write "return Fail(...)" or "read || Fail(...)".
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    // The position moves only after a check against this count, so it cannot pass the end and the
    // subtraction cannot wrap.
    size_t Left() const { return bytes_.size() - pos_; }
    bool Byte(uint8_t& out) {
        if (Left() < 1) return false;
        out = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool Int32(int32_t& out) {
        if (Left() < 4) return false;
        uint32_t u = 0;
        // The inner cast to an unsigned byte matters: where char is signed, a byte of 80 or more
        // would otherwise spread its sign over the higher bits.
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        out = static_cast<int32_t>(u);
        return true;
    }
    bool Skip(size_t n) {
        if (Left() < n) return false;
        pos_ += n;
        return true;
    }
    bool String(std::string& out) {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b)) return Fail("a text length is cut short");
            // The fifth group supplies bits 28 to 30, so 7 is its largest value and the length
            // stays below 2^31. A continuation bit here also exceeds 7, which ends the loop after
            // five bytes.
            if (shift == 28 && b > 0x07) return Fail("a text length is too large");
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the copy, so a wrong length neither reads beyond the input nor reserves
        // memory for it.
        if (length > Left()) return Fail("a text of " + std::to_string(length) + " bytes runs past the end of the file");
        out.assign(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }
    bool NewId(int32_t id) {
        // Classes, arrays and texts share this one set of ids, so a reference can mean one object
        // at most.
        if (!ids_.emplace(id, true).second) return Fail("object id " + std::to_string(id) + " is used twice");
        return true;
    }

    bool Primitive(uint8_t type, Value& out) {
        switch (type) {
            case kInt32:
                out.kind = Value::Kind::Int32;
                return Int32(out.i) || Fail("a number is cut short");
            case kSingle: {
                int32_t bits = 0;
                if (!Int32(bits)) return Fail("a number is cut short");
                out.kind = Value::Kind::Single;
                out.f = std::bit_cast<float>(static_cast<uint32_t>(bits));
                return true;
            }
            // A decimal is stored as text with a length prefix, so it has no fixed size to skip.
            case kDecimal:
                out.kind = Value::Kind::OtherPrimitive;
                return String(out.s);
            default:
                break;
        }
        size_t size = 0;
        switch (type) {
            case kBoolean: case kByte: case kSByte: size = 1; break;
            case kInt16: case kUInt16: size = 2; break;
            case kUInt32: size = 4; break;
            case kDouble: case kInt64: case kUInt64: case kTimeSpan: case kDateTime: size = 8; break;
            // Char ends up here as well: its UTF-8 form varies in length, so no single size would
            // fit.
            default: return Fail("primitive type " + std::to_string(type) + " is not supported");
        }
        // The value itself is dropped; the kind is enough for Shape to turn down a list that
        // contains it.
        out.kind = Value::Kind::OtherPrimitive;
        return Skip(size) || Fail("a number is cut short");
    }

    // A value written as a record of its own: in a member slot or an array slot.
    bool ValueRecord(uint8_t type, Value& out) {
        switch (type) {
            case kObjectNull:
                out.kind = Value::Kind::Null;
                return true;
            case kMemberReference:
                out.kind = Value::Kind::Ref;
                return Int32(out.ref) || Fail("a reference is cut short");
            case kBinaryObjectString: {
                int32_t id = 0;
                if (!Int32(id)) return Fail("a text record is cut short");
                if (!NewId(id) || !String(out.s)) return false;
                out.kind = Value::Kind::String;
                // Filed under its id so that a later reference to the same text can be resolved in
                // Shape.
                strings_[id] = out.s;
                return true;
            }
            case kMemberPrimitiveTyped: {
                uint8_t primitive = 0;
                if (!Byte(primitive)) return Fail("a number record is cut short");
                return Primitive(primitive, out);
            }
            default:
                // Classes and arrays may not stand inside a slot; they must be records at the top
                // level that a reference points to. Runs of nulls are handled by ArrayRecord
                // before it calls this.
                return Fail("record type " + std::to_string(type) + " is not supported here");
        }
    }

    bool TopRecord(uint8_t type) {
        switch (type) {
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes:
                return ClassRecord(type == kClassWithMembersAndTypes);
            case kBinaryLibrary: {
                int32_t id = 0;
                std::string name;
                if (!Int32(id)) return Fail("a library record is cut short");
                if (!String(name)) return false;
                // The id is all a class record checks, so a library must come before the classes
                // that name it.
                libraries_[id] = true;
                return true;
            }
            case kArraySingleString:
            case kArraySingleObject:
                return ArrayRecord(type == kArraySingleString);
            case kBinaryObjectString: {
                // The local copy is dropped, but ValueRecord has filed the text by id, so
                // references to it still work.
                Value ignored;
                return ValueRecord(type, ignored);
            }
            default:
                return Fail("record type " + std::to_string(type) + " is not supported");
        }
    }

    bool ClassRecord(bool withLibrary) {
        int32_t id = 0, count = 0;
        std::string name;
        if (!Int32(id)) return Fail("a class record is cut short");
        if (!NewId(id) || !String(name)) return false;
        if (!Int32(count)) return Fail("a class record is cut short");
        // Each member needs at least a name byte and a type byte.
        if (count < 0 || static_cast<size_t>(count) > Left() / 2)
            return Fail("a class with " + std::to_string(count) + " members runs past the end of the file");
        ClassObject cls;
        cls.memberNames.resize(count);
        for (auto& member : cls.memberNames)
            if (!String(member)) return false;
        // All type bytes come before the first piece of extra type data, hence one loop for the
        // types and another for the extras.
        std::vector<uint8_t> types(count);
        for (auto& t : types)
            if (!Byte(t)) return Fail("a class record is cut short");
        std::vector<uint8_t> primitives(count, 0);
        for (int32_t k = 0; k < count; ++k) {
            std::string typeName;
            int32_t library = 0;
            switch (types[k]) {
                case kPrimitive:
                case kPrimitiveArray:
                    // For a primitive array the element type is read just to stay in step; the
                    // value loop uses it for plain primitives alone.
                    if (!Byte(primitives[k])) return Fail("a class record is cut short");
                    break;
                case kSystemClass:
                    if (!String(typeName)) return false;
                    break;
                case kClass:
                    if (!String(typeName)) return false;
                    if (!Int32(library)) return Fail("a class record is cut short");
                    break;
                case kString: case kObject: case kObjectArray: case kStringArray:
                    break;
                default:
                    return Fail("member type " + std::to_string(types[k]) + " is unknown");
            }
        }
        // The library id stands between the type data and the values, and system classes have
        // none.
        if (withLibrary) {
            int32_t library = 0;
            if (!Int32(library)) return Fail("a class record is cut short");
            if (!libraries_.count(library)) return Fail("a class names library " + std::to_string(library) + ", which is not in the file");
        }
        cls.values.resize(count);
        for (int32_t k = 0; k < count; ++k) {
            // A primitive member is stored bare, since its type is already known; other members
            // start with a record type byte.
            if (types[k] == kPrimitive) {
                if (!Primitive(primitives[k], cls.values[k])) return false;
                continue;
            }
            uint8_t record = 0;
            if (!Byte(record)) return Fail("the members of a class are cut short");
            if (!ValueRecord(record, cls.values[k])) return false;
        }
        classes_[id] = std::move(cls);
        return true;
    }

    bool ArrayRecord(bool ofStrings) {
        int32_t id = 0;
        ArrayObject array;
        array.ofStrings = ofStrings;
        if (!Int32(id) || !Int32(array.length)) return Fail("an array record is cut short");
        if (!NewId(id)) return false;
        if (array.length < 0) return Fail("an array has a negative length");
        // Slots are counted, not stored: a long run of nulls costs nothing.
        int64_t filled = 0;
        while (filled < array.length) {
            uint8_t record = 0;
            if (!Byte(record))
                return Fail("an array of " + std::to_string(array.length) + " slots runs past the end of the file");
            // Caught here so the message tells of unfilled slots instead of an unsupported record
            // type.
            if (record == kMessageEnd)
                return Fail("the end record comes before the " + std::to_string(array.length) +
                            " slots of an array are filled");
            int64_t nulls = 0;
            if (record == kObjectNullMultiple256) {
                uint8_t n = 0;
                if (!Byte(n)) return Fail("a run of nulls is cut short");
                nulls = n;
            } else if (record == kObjectNullMultiple) {
                int32_t n = 0;
                if (!Int32(n)) return Fail("a run of nulls is cut short");
                if (n < 0) return Fail("a run of nulls has a negative count");
                nulls = n;
            } else if (record == kObjectNull) {
                nulls = 1;
            } else {
                Value v;
                if (!ValueRecord(record, v)) return false;
                // The slot number is stored with the value because skipped nulls make the position
                // in this list differ from the position in the array.
                array.items.emplace_back(static_cast<int32_t>(filled), std::move(v));
                ++filled;
                continue;
            }
            // With 5 of 8 slots filled, a run of 3 fits and a run of 4 is refused. The 64-bit sum
            // cannot overflow, though both parts may be near 2^31.
            if (filled + nulls > array.length) return Fail("a run of nulls runs past the end of its array");
            filled += nulls;
        }
        arrays_[id] = std::move(array);
        return true;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    std::string error_;
    int32_t rootId_ = 0;
    std::map<int32_t, bool> ids_;
    std::map<int32_t, bool> libraries_;
    std::map<int32_t, ClassObject> classes_;
    std::map<int32_t, ArrayObject> arrays_;
    std::map<int32_t, std::string> strings_;
};

// The result for bytes that parse but are not one of the two lists; it carries no error text.
GameDataFile::Decoded Foreign() {
    GameDataFile::Decoded d;
    d.kind = GameDataFile::Decoded::Kind::Foreign;
    return d;
}

GameDataFile::Decoded Parser::Shape() const {
    using Kind = GameDataFile::Decoded::Kind;
    // Known by its members, whatever the platform called the class.
    auto root = classes_.find(rootId_);
    // The root may also be an array, a text or an id that no record has; all of these count as
    // foreign.
    if (root == classes_.end()) return Foreign();
    const Value* items = root->second.Member("_items");
    const Value* size = root->second.Member("_size");
    // The change counter must be present, but its value is not looked at.
    if (!items || !size || !root->second.Member("_version") || size->kind != Value::Kind::Int32) return Foreign();
    if (items->kind != Value::Kind::Ref) return Foreign();
    // Looked up after the whole parse, so the array may stand before or after the class that
    // refers to it.
    auto array = arrays_.find(items->ref);
    if (array == arrays_.end()) return Foreign();
    const ArrayObject& a = array->second;
    if (size->i < 0 || size->i > a.length) return Foreign();

    // The used slots must all hold a value: a null has no place in our lists.
    std::vector<const Value*> used;
    // Slots from the size onwards are spare capacity and are ignored, even when they hold a value.
    for (auto& [slot, v] : a.items)
        if (slot < size->i) used.push_back(&v);
    // With size 3 and values in slots 0 and 2 alone, two are found and the list is turned down,
    // not closed up.
    if (used.size() != static_cast<size_t>(size->i)) return Foreign();

    GameDataFile::Decoded out;
    // The array's record type decides, so even an empty list comes back as the right kind.
    if (a.ofStrings) {
        out.kind = Kind::Strings;
        out.strings.reserve(used.size());
        for (const Value* v : used) {
            if (v->kind == Value::Kind::String) {
                out.strings.push_back(v->s);
            } else if (v->kind == Value::Kind::Ref && strings_.count(v->ref)) {
                out.strings.push_back(strings_.at(v->ref));  // the same text stored twice
            } else {
                return Foreign();
            }
        }
    } else {
        out.kind = Kind::Floats;
        out.floats.reserve(used.size());
        for (const Value* v : used) {
            // Strict on purpose of type: one whole number or double among the floats makes the
            // entire list foreign, with no conversion.
            if (v->kind != Value::Kind::Single) return Foreign();
            out.floats.push_back(v->f);
        }
    }
    return out;
}

}  // namespace

GameDataFile& GameDataFile::Instance() {
    static GameDataFile instance;
    return instance;
}

std::string GameDataFile::FileName(std::optional<std::string_view> name) {
    // No name means the default file. An empty name is still a name and gives ".dat".
    return name ? std::string(*name) + ".dat" : std::string("gamedata.dat");
}

std::string GameDataFile::Encode(const std::vector<std::string>& value) {
    Writer w;
    const auto size = static_cast<int32_t>(value.size());
    const int32_t capacity = CapacityFor(value.size());
    WriteListHead(w, kStringListClass, kStringArray, size);
    w.Byte(kArraySingleString);
    w.Int32(2);
    w.Int32(capacity);
    // Ids 1 and 2 belong to the list and its array. Each text gets an id and a full record, even
    // when it repeats an earlier one.
    int32_t id = 3;
    for (const std::string& s : value) {
        w.Byte(kBinaryObjectString);
        w.Int32(id++);
        w.String(s);
    }
    // The array was announced with its full capacity, so the unused slots must be filled: five
    // texts leave a run of 3. Without it the reader would meet the end record too early.
    w.Nulls(capacity - size);
    w.Byte(kMessageEnd);
    return w.Take();
}

std::string GameDataFile::Encode(const std::vector<float>& value) {
    Writer w;
    const auto size = static_cast<int32_t>(value.size());
    const int32_t capacity = CapacityFor(value.size());
    WriteListHead(w, kArrayListClass, kObjectArray, size);
    w.Byte(kArraySingleObject);
    w.Int32(2);
    w.Int32(capacity);
    for (float f : value) {
        // A typed number has no object id, unlike a text, so no counter is needed here.
        w.Byte(kMemberPrimitiveTyped);
        w.Byte(kSingle);
        w.Float(f);
    }
    w.Nulls(capacity - size);
    w.Byte(kMessageEnd);
    return w.Take();
}

GameDataFile::Decoded GameDataFile::Decode(std::string_view bytes) {
    Parser parser(bytes);
    if (!parser.Run()) {
        // Nothing parsed so far is handed out; the caller gets the kind and the first message.
        Decoded d;
        d.kind = Decoded::Kind::Damaged;
        d.error = parser.error();
        return d;
    }
    return parser.Shape();
}

GameDataFile::SaveResult GameDataFile::Save(const std::vector<std::string>& value,
                                            std::optional<std::string_view> name) {
    return Write(name, Encode(value));
}

GameDataFile::SaveResult GameDataFile::Save(const std::vector<float>& value, std::optional<std::string_view> name) {
    return Write(name, Encode(value));
}

GameDataFile::SaveResult GameDataFile::Write(std::optional<std::string_view> name, const std::string& bytes) {
    const std::string file = FileName(name);
    auto rel = engine::Resources::Join("", file);  // the name may come from the backend
    // A refused name stops here, before a path is built or anything is written.
    if (!rel) return {false, "Refused game data file name '" + file + "'"};
    const std::string path = engine::Resources::DataPath(*rel);
    if (!engine::Resources::WriteFileAtomic(path, bytes)) return {false, "Could not write " + path};
    return {true, {}};
}

std::optional<GameDataFile::Decoded> GameDataFile::Read(std::optional<std::string_view> name) {
    const std::string file = FileName(name);
    auto rel = engine::Resources::Join("", file);
    // A refused name and a missing file both give none without a log line; a file that cannot be
    // read or is damaged gives none with a warning.
    if (!rel || !engine::Resources::DataExists(*rel)) return std::nullopt;
    auto bytes = engine::Resources::LoadDataText(*rel);
    if (!bytes) {
        engine::Log::Warning("Game data file " + file + " could not be read");
        return std::nullopt;
    }
    Decoded decoded = Decode(*bytes);
    if (decoded.kind == Decoded::Kind::Damaged) {
        engine::Log::Warning("Game data file " + file + " is damaged: " + decoded.error);
        return std::nullopt;
    }
    // This can still be a foreign result, so callers must check the kind before they use either
    // list.
    return decoded;
}
