/*
 * Turns a level's JSON text into tracks of segments, groups, rows and notes. The constructor picks
 * the text by trying the stage, then the data folder, then the game's assets, and hands it to
 * Read. Read wraps each JSON table in Members, which maps short and long names to one Key, and the
 * typed readers fetch values from there. A value of the wrong kind throws BadValue, which Read
 * catches, keeping what was read so far and setting the status through Fail.
 */
#include "foundation/level_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "foundation/level_choices.h"

namespace {

using engine::Json;

// Every member name a level file uses, long form.
enum class Key : uint8_t {
    // The values index kNames and the slots of Members, so the order here must match kNames. None
    // doubles as the answer for an unknown name.
    None,
    singer,
    start_time,
    min_length,
    max_length,
    num_note,
    mustHitSection,
    track_1,
    note_id,
    sub_size_y,
    size_y,
    extra_notes,
    length,
    notes,
    num,
    note_tag,
    songName,
    bpm,
    speed_offset,
    score_star_1,
    score_star_2,
    score_star_3,
    vol,
    speed,
    end_time,
    offset_time,
    segment_name,
    Count
};

// Sized by Key::Count: a name too many does not compile, but a missing one leaves an empty entry
// at the end without any complaint.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "",           "singer",     "start_time", "min_length",   "max_length",   "num_note",     "mustHitSection",
    "track_1",    "note_id",    "sub_size_y", "size_y",       "extra_notes",  "length",       "notes",
    "num",        "note_tag",   "songName",   "bpm",          "speed_offset", "score_star_1", "score_star_2",
    "score_star_3", "vol",      "speed",      "end_time",     "offset_time",  "segment_name",
};

std::string_view NameOf(Key k) { return kNames[static_cast<size_t>(k)]; }

// The short forms: a letter and '1'. There is no "j1" and no "m1".
Key ShortKey(char letter) {
    switch (letter) {
        case 'a': return Key::singer;
        case 'b': return Key::start_time;
        case 'c': return Key::min_length;
        case 'd': return Key::max_length;
        case 'e': return Key::num_note;
        case 'f': return Key::mustHitSection;
        case 'g': return Key::track_1;
        case 'h': return Key::note_id;
        case 'i': return Key::sub_size_y;
        case 'k': return Key::size_y;
        case 'l': return Key::extra_notes;
        case 'n': return Key::length;
        case 'o': return Key::notes;
        case 'p': return Key::num;
        case 'q': return Key::note_tag;
        default: return Key::None;
    }
}

// Finds the key for a name in either form. The first letter selects a few candidates to compare,
// so a new key must also be added to the list for its letter, or its member is skipped like an
// unknown one.
Key KeyOf(std::string_view name) {
    if (name.size() == 2 && name[1] == '1') return ShortKey(name[0]);
    if (name.empty()) return Key::None;
    auto pick = [name](std::initializer_list<Key> keys) {
        for (Key k : keys)
            if (NameOf(k) == name) return k;
        return Key::None;
    };
    switch (name[0]) {
        case 's':
            return pick({Key::start_time, Key::speed, Key::size_y, Key::sub_size_y, Key::singer, Key::songName,
                         Key::speed_offset, Key::score_star_1, Key::score_star_2, Key::score_star_3,
                         Key::segment_name});
        case 'n': return pick({Key::note_id, Key::notes, Key::num, Key::note_tag, Key::num_note});
        case 'm': return pick({Key::mustHitSection, Key::min_length, Key::max_length});
        case 'l': return pick({Key::length});
        case 'e': return pick({Key::extra_notes, Key::end_time});
        case 't': return pick({Key::track_1});
        case 'b': return pick({Key::bpm});
        case 'v': return pick({Key::vol});
        case 'o': return pick({Key::offset_time});
        default: return Key::None;
    }
}

// The members of one object by long name. A name written twice (also once
// short, once long) keeps its last value, as the parser does for repeats.
class Members {
public:
    // Keeps pointers into the JSON object, which must outlive this table. A later null also
    // replaces an earlier value, and the readers then treat the member as missing.
    explicit Members(const Json& object) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const Key k = KeyOf(it.key());
            if (k != Key::None) slots_[static_cast<size_t>(k)] = &it.value();
        }
    }
    const Json* operator[](Key k) const { return slots_[static_cast<size_t>(k)]; }
    bool Has(Key k) const { return (*this)[k] != nullptr; }

private:
    std::array<const Json*, static_cast<size_t>(Key::Count)> slots_{};
};

// A value of the wrong kind ends the reading; caught by LevelData::Read.
struct BadValue {
    std::string text;
};

std::string Shown(const Json& v) {
    // Cuts long values to 37 characters plus three dots, 40 in all, so a whole table does not end
    // up in the error line.
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

[[noreturn]] void Refuse(Key k, const Json& v, const char* wanted) {
    throw BadValue{"\"" + std::string(NameOf(k)) + "\" is not " + wanted + ": " + Shown(v)};
}

// Texts are read by parsing them, the way the tables were always read.
std::optional<double> ParseNumber(const std::string& s) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
    // from_chars takes neither leading blanks nor a plus sign, so both are stepped over first.
    if (first < last && *first == '+') ++first;
    double out = 0;
    auto [end, ec] = std::from_chars(first, last, out);
    // The whole text must be used up: "12" passes, while "12x" and a blank text give nothing.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return out;
}

// Accepts a JSON number or a text holding one, so 1.5 and "1.5" read alike. Anything else ends in
// Refuse, which throws and never returns.
double NumberOf(Key k, const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        if (auto n = ParseNumber(v.get_ref<const std::string&>())) return *n;
    }
    Refuse(k, v, "a number");
}

// Missing or null: 0. Fractions are cut toward zero.
int ReadInt(const Members& m, Key k) {
    const Json* v = m[k];
    if (!v || v->is_null()) return 0;
    if (v->is_number_integer()) {
        // An unsigned value too big for int64_t is capped before the cast. Otherwise
        // 18446744073709551615 would turn into -1 and pass the range check; capped, it is refused.
        const int64_t i = v->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(
                                                        v->get<uint64_t>(), std::numeric_limits<int64_t>::max()))
                                                  : v->get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) Refuse(k, *v, "a whole number");
        return static_cast<int>(i);
    }
    // Handles fractions and texts: 3.9 and "3.9" give 3, and -3.9 gives -3.
    const double d = std::trunc(NumberOf(k, *v));
    // Must come before the cast, since casting a double outside int's range is undefined. It also
    // stops "inf" and "nan", which from_chars accepts.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        Refuse(k, *v, "a whole number");
    return static_cast<int>(d);
}

float ReadFloat(const Members& m, Key k) {
    const Json* v = m[k];
    if (!v || v->is_null()) return 0;
    const double d = NumberOf(k, *v);
    // The limit is checked while the value is still a double, because one beyond float's range
    // cannot be cast reliably.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Refuse(k, *v, "a number");
    return static_cast<float>(d);
}

// Setting bit 0x20 folds ASCII capitals to small letters. It also pairs some punctuation, which
// does not matter against the words "true" and "false", made of letters alone.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// A JSON boolean; a text spelling one is that value; any other text counts
// as true unless it is empty. Missing: false.
bool ReadBool(const Members& m, Key k) {
    const Json* v = m[k];
    if (!v || v->is_null()) return false;
    if (v->is_boolean()) return v->get<bool>();
    // A value that is not a text is judged by its JSON spelling, so the number 0 becomes "0" and
    // counts as true.
    std::string text = v->is_string() ? v->get<std::string>() : v->dump();
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    const std::string_view trimmed =
        first == std::string::npos ? std::string_view{} : std::string_view(text).substr(first, last - first + 1);
    if (EqualsNoCase(trimmed, "true")) return true;
    if (EqualsNoCase(trimmed, "false")) return false;
    // Tests the untrimmed text, so one made of blanks alone counts as true.
    return !text.empty();
}

// Gives the text without its JSON quotes. Other kinds come back in their JSON spelling, so the
// number 5 gives "5"; missing or null gives an empty text.
std::string ReadText(const Members& m, Key k) {
    const Json* v = m[k];
    if (!v || v->is_null()) return {};
    return v->is_string() ? v->get<std::string>() : v->dump();
}

// A missing list is an empty one; anything else that is not a list is refused.
const Json* ReadList(const Members& m, Key k) {
    const Json* v = m[k];
    if (!v || v->is_null()) return nullptr;
    if (!v->is_array()) Refuse(k, *v, "a list");
    return v;
}

// Returns its argument, so a Members can be built from the result directly; that table then points
// into the caller's JSON.
const Json& RequireObject(const Json& v, const char* what) {
    if (!v.is_object()) throw BadValue{std::string(what) + " is not a table: " + Shown(v)};
    return v;
}

ChartNote ReadNote(const Json& object, bool extra) {
    const Members m(RequireObject(object, "a note"));
    ChartNote note;
    note.noteId = ReadInt(m, Key::note_id);
    note.volume = ReadFloat(m, Key::vol);
    note.startTime = ReadFloat(m, Key::start_time);
    note.length = ReadFloat(m, Key::length);
    // An offset is read for extra notes alone; in the ordinary list the member is ignored and
    // stays 0.
    note.offsetTime = extra ? ReadInt(m, Key::offset_time) : 0;
    note.subSizeY = ReadFloat(m, Key::sub_size_y);
    return note;
}

void ReadNotes(const Json* list, bool extra, std::vector<ChartNote>& out) {
    if (!list) return;
    out.reserve(list->size());
    for (const Json& n : *list) out.push_back(ReadNote(n, extra));
}

ChartRow ReadRow(const Json& object, float segmentSpeed) {
    const Members m(RequireObject(object, "a row"));
    ChartRow row;
    ReadNotes(ReadList(m, Key::notes), false, row.notes);
    ReadNotes(ReadList(m, Key::extra_notes), true, row.extraNotes);
    row.num = ReadInt(m, Key::num);
    row.noteId = ReadInt(m, Key::note_id);
    row.mustHitSection = ReadBool(m, Key::mustHitSection);
    // Stores the tag as JSON text, whatever its kind, so a text keeps its quotes here and TagText
    // takes them out. A tag written as null is stored as "null", unlike a missing one.
    if (const Json* tag = m[Key::note_tag]) row.noteTag = tag->dump();
    row.length = ReadFloat(m, Key::length);
    row.sizeY = ReadFloat(m, Key::size_y);
    row.startTime = ReadFloat(m, Key::start_time);
    // Rows carry no speed of their own in the file; the segment's is copied into each.
    row.speed = segmentSpeed;
    row.bpm = ReadInt(m, Key::bpm);
    return row;
}

// A group is a list of rows, or a table whose member values are rows in text order.
ChartGroup ReadGroup(const Json& group, float segmentSpeed) {
    if (!group.is_array() && !group.is_object()) throw BadValue{"a group is neither a list nor a table: " + Shown(group)};
    ChartGroup rows;
    rows.reserve(group.size());
    // The same loop serves both forms, since it.value() on a list's iterator gives the element.
    // Names in a table are not looked at.
    for (auto it = group.begin(); it != group.end(); ++it) rows.push_back(ReadRow(it.value(), segmentSpeed));
    return rows;
}

}  // namespace

ChartNote::ChartNote(int noteId_, float volume_, float startTime_, float length_, int offsetTime_, float subSizeY_)
    : startTime(startTime_),
      noteId(noteId_),
      volume(volume_),
      length(length_),
      offsetTime(offsetTime_),
      subSizeY(subSizeY_) {}

// Drops every double quote, not just the outer pair: a stored ["a","b"] comes out as [a,b].
std::string ChartRow::TagText() const {
    std::string out = noteTag;
    std::erase(out, '"');
    return out;
}

// Turns "g1" into "track_1" and returns names without a short form, such as "j1", unchanged. In
// that case the view points at the caller's own characters, which must stay alive.
std::string_view LevelData::ExpandKey(std::string_view name) {
    if (name.size() == 2 && name[1] == '1') {
        const Key k = ShortKey(name[0]);
        if (k != Key::None) return NameOf(k);
    }
    return name;
}

// Easy and hard add a suffix to the song's name; normal and any unknown number use the plain name.
std::string LevelData::FileNameFor(const std::string& songFileName, int difficulty) {
    if (difficulty == static_cast<int>(DifficultMode::easy)) return songFileName + "-easy";
    if (difficulty == static_cast<int>(DifficultMode::hard)) return songFileName + "-hard";
    return songFileName;
}

namespace {

// Counts as normal while no session holder exists. StageText uses the number as an index, so stage
// texts must stand in the order of the DifficultMode values.
int SessionDifficulty() {
    const LevelChoices* choices = LevelChoices::Current();
    return static_cast<int>(choices ? choices->gameDifficultMode : DifficultMode::normal);
}

// The stage's text for the difficulty; a stage without one for it leaves the choice to the files.
std::optional<std::string> StageText(const std::vector<std::string>* stageTexts) {
    if (!stageTexts || stageTexts->empty()) return std::nullopt;
    const int difficulty = SessionDifficulty();
    // A stage may list fewer texts than there are difficulties; the index is checked so that such
    // a stage falls through to the files.
    if (difficulty < 0 || difficulty >= static_cast<int>(stageTexts->size())) return std::nullopt;
    const std::string& text = (*stageTexts)[static_cast<size_t>(difficulty)];
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

// The first source that exists decides. If its text turns out broken, the later sources are not
// tried, and the status tells of the failure. The stage texts are needed only during this call.
LevelData::LevelData(std::string id_, const std::string& fileName, const std::vector<std::string>* stageTexts)
    : id(std::move(id_)) {
    engine::Log::Info("Load file name " + fileName);
    if (auto text = StageText(stageTexts)) {
        Read(*text, fileName);
        return;
    }
    // Join gives nothing for a name it refuses, and that ends the search before either folder is
    // asked.
    auto fileRel = engine::Resources::Join("", fileName + ".json");
    if (!fileRel) {
        Fail(Status::Missing, "Level " + fileName + ": the name cannot be a file name");
        return;
    }
    // Checked before the assets, so a file in the data folder replaces the bundled level of the
    // same name.
    if (engine::Resources::DataExists(*fileRel)) {
        // A file that cannot be read counts as empty text, which fails as broken below.
        Read(engine::Resources::LoadDataText(*fileRel).value_or(std::string{}), fileName);
        return;
    }
    const std::string assetRel = "Level/" + *fileRel;
    if (engine::Resources::AssetExists(assetRel)) {
        Read(engine::Resources::LoadText(assetRel).value_or(std::string{}), fileName);
        return;
    }
    Fail(Status::Missing, "Level " + fileName + ": no level text on the stage, in the data folder or in " + assetRel);
}

// Reads the given text without looking at the stage or the files; the id also names the level in
// error lines.
LevelData LevelData::FromText(std::string id, std::string_view text) {
    LevelData level;
    level.id = std::move(id);
    level.Read(text, level.id);
    return level;
}

void LevelData::Fail(Status why, std::string text) {
    status = why;
    error = std::move(text);
    engine::Log::Error(error);
}

void LevelData::Read(std::string_view text, const std::string& label) {
    // With exceptions turned off, text that does not parse comes back as a discarded value, tested
    // below. The document lives until the end of this method, so the pointers held by Members stay
    // valid while fields are copied out.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(Status::Broken, "Level " + label + ": the text is not a JSON table");
        return;
    }
    try {
        const Members m(doc);
        minLength = ReadInt(m, Key::min_length);
        maxLength = ReadInt(m, Key::max_length);
        songName = ReadText(m, Key::songName);
        singer = ReadText(m, Key::singer);
        numNote = ReadInt(m, Key::num_note);
        bpm = ReadInt(m, Key::bpm);
        speedOffset = ReadFloat(m, Key::speed_offset);
        // The first star's score decides for all three. If it is present and another is missing,
        // that other one reads as 0 and not as its default.
        if (m.Has(Key::score_star_1)) {
            scoreStar1 = ReadInt(m, Key::score_star_1);
            scoreStar2 = ReadInt(m, Key::score_star_2);
            scoreStar3 = ReadInt(m, Key::score_star_3);
        } else {
            scoreStar1 = GameConstants::DEFAULT_SCORE_STAR_1;
            scoreStar2 = GameConstants::DEFAULT_SCORE_STAR_2;
            scoreStar3 = GameConstants::DEFAULT_SCORE_STAR_3;
        }
        const Json* segments = ReadList(m, Key::track_1);
        if (!segments) return;
        tracks.reserve(segments->size());
        for (const Json& s : *segments) {
            const Members sm(RequireObject(s, "a segment"));
            ChartSegment segment;
            // The speed has to be read before the groups below, because ReadGroup passes it on to
            // the rows.
            segment.startTime = ReadInt(sm, Key::start_time);
            segment.endTime = ReadInt(sm, Key::end_time);
            segment.speed = ReadFloat(sm, Key::speed);
            segment.offsetTime = ReadInt(sm, Key::offset_time);
            // Copied as JSON of any kind, so it no longer depends on the document once reading
            // ends.
            if (const Json* name = sm[Key::segment_name]) segment.segmentName = *name;
            if (const Json* groups = ReadList(sm, Key::notes)) {
                segment.notes.reserve(groups->size());
                for (const Json& g : *groups) segment.notes.push_back(ReadGroup(g, segment.speed));
            }
            // Added only when complete, so a bad value inside a segment drops that whole segment
            // and leaves the earlier ones.
            tracks.push_back(std::move(segment));
        }
    } catch (const BadValue& bad) {
        // Fields read before the bad value keep what they got. The number is the count of finished
        // segments: a fault in the third gives 2, and one in the header gives 0.
        Fail(Status::Partial, "Level " + label + ": " + bad.text + " (read up to segment " +
                                  std::to_string(tracks.size()) + ")");
    }
}
