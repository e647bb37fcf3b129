/*
 * Turns the JSON text of a song description into a checked SongDescription or one error message.
 * ReadDescription refuses unknown keys first, then pulls typed values through a Reader that
 * remembers the first failure, and last checks what the values mean: file names, shown text,
 * style, voice, key and total length. ReadDescriptionFile wraps it for a path. The name functions
 * are also what the parsers compare against, so accepted words and error messages come from one
 * place.
 */
#include "tools/song_generator/song_description.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace songgen {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMinBpm = 60;
constexpr int kMaxBpm = 200;
constexpr double kMinLength = 10;
constexpr double kMaxLength = 600;
// The audio runs on this long after the outro, so the last chord rings out.
constexpr double kTailSeconds = 1.0;

// Typed access to the top-level keys. A getter returns false on failure and leaves its output as
// it was; a missing optional key counts as success, so the default already in the output stays. It
// holds only a reference, so the document must outlive it.
struct Reader {
    const Json& doc;
    std::string error;

    // Keeps the first reason and ignores later ones. It always returns false, so a check can fail
    // with a single return statement.
    bool Fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }

    bool Text(const char* key, std::string& out, bool required) {
        auto it = doc.find(key);
        if (it == doc.end()) return required ? Fail(std::string("\"") + key + "\" is missing") : true;
        if (!it->is_string()) return Fail(std::string("\"") + key + "\" must be a string");
        out = it->get<std::string>();
        return true;
    }
    // Takes the value itself and a name for messages, so numbers inside sections and events share
    // the check. A number written as 4.0 is a floating-point value to the JSON library and is
    // refused here.
    bool Int(const Json& value, const std::string& name, int lo, int hi, int& out) {
        if (!value.is_number_integer()) return Fail(name + " must be a whole number");
        // Read as 64 bits and compared before narrowing, so 4294967300 is refused and does not
        // turn into 4 as an int.
        const auto v = value.get<int64_t>();
        if (v < lo || v > hi) return Fail(name + " must be from " + std::to_string(lo) + " to " + std::to_string(hi));
        out = static_cast<int>(v);
        return true;
    }
    bool Int(const char* key, int lo, int hi, int& out, bool required) {
        auto it = doc.find(key);
        if (it == doc.end()) return required ? Fail(std::string("\"") + key + "\" is missing") : true;
        return Int(*it, std::string("\"") + key + "\"", lo, hi, out);
    }
    bool Number(const char* key, double lo, double hi, double& out, bool required) {
        auto it = doc.find(key);
        if (it == doc.end()) return required ? Fail(std::string("\"") + key + "\" is missing") : true;
        if (!it->is_number()) return Fail(std::string("\"") + key + "\" must be a number");
        const double v = it->get<double>();
        // Phrased as "not inside" so that a NaN, which fails both comparisons, would be refused
        // too.
        if (!(v >= lo && v <= hi)) {
            std::ostringstream s;
            s << "\"" << key << "\" must be from " << lo << " to " << hi;
            return Fail(s.str());
        }
        out = v;
        return true;
    }
    bool Bool(const char* key, bool& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return true;
        if (!it->is_boolean()) return Fail(std::string("\"") + key + "\" must be true or false");
        out = it->get<bool>();
        return true;
    }
};

// Reads a letter, an optional # or b, then nothing, " major" or " minor"; a bare note name means
// major. The root is a pitch class from 0 for C to 11 for B. "F# minor" gives 5 + 1 = 6 with minor
// set. Case matters, and on failure neither output is changed.
bool ParseKey(const std::string& text, int& root, bool& minor) {
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return false;
    int pc = kLetters[text[0] - 'A'];
    size_t i = 1;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        pc += text[i] == '#' ? 1 : -1;
        ++i;
    }
    const std::string rest = text.substr(i);
    if (rest.empty() || rest == " major") {
        minor = false;
    } else if (rest == " minor") {
        minor = true;
    } else {
        return false;
    }
    // Adding 12 before the remainder keeps Cb from going negative: 0 - 1 + 12 is 11. B# wraps the
    // other way, from 12 to 0.
    root = (pc + 12) % 12;
    return true;
}

// The styles a description may ask for, also listed in the error message. A new style needs an
// entry here as well as a name in StyleName, or ParseStyle will not find it.
constexpr Style kStyles[] = {Style::Calm, Style::Bounce, Style::Drive, Style::Swing,
                             Style::Funk, Style::Electro, Style::Latin};
constexpr Voice kVoices[] = {Voice::Deep, Voice::Bright, Voice::Robot, Voice::Husky};

// Matches the whole name exactly, so "Calm" is not "calm". The output is set only on a match.
bool ParseStyle(const std::string& text, Style& style) {
    for (Style s : kStyles) {
        if (text == StyleName(s)) {
            style = s;
            return true;
        }
    }
    return false;
}

bool ParseVoice(const std::string& text, Voice& voice) {
    for (Voice v : kVoices) {
        if (text == VoiceName(v)) {
            voice = v;
            return true;
        }
    }
    return false;
}

// "a, b, c" of every name.
template <class T, size_t N>
std::string NameList(const T (&all)[N], const char* (*name)(T)) {
    // The separator goes in only once there is text before it, so the list neither starts nor ends
    // with a comma.
    std::string out;
    for (T v : all) out += (out.empty() ? "" : ", ") + std::string(name(v));
    return out;
}

// For text that goes into the level files as title and singer. It reports through the Reader,
// whose error is still empty when this is called because the reading before it succeeded.
bool CheckShownText(Reader& r, const char* key, const std::string& text) {
    if (text.empty()) return r.Fail(std::string("\"") + key + "\" must not be empty");
    // Unsigned matters: where char is signed, the bytes of non-ASCII UTF-8 text are negative and
    // would count as control characters.
    for (unsigned char c : text)
        if (c < 0x20) return r.Fail(std::string("\"") + key + "\" must not hold control characters");
    if (ContainsShortKey(text))
        return r.Fail(std::string("\"") + key + "\" must not contain a letter from a to q followed by 1 (\"" + text +
                      "\"): level readers that expand short keys would change it");
    return true;
}

// Appends the sections in file order, which gives them the numbers that events refer to. Messages
// name the entry by its index from 0, such as sections[2].
bool ReadSections(Reader& r, SongDescription& song) {
    auto it = r.doc.find("sections");
    if (it == r.doc.end()) return r.Fail("\"sections\" is missing");
    if (!it->is_array() || it->empty()) return r.Fail("\"sections\" must be a list of at least one section");
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& s = (*it)[i];
        const std::string where = "sections[" + std::to_string(i) + "]";
        if (!s.is_object()) return r.Fail(where + " must be an object");
        // A misspelled key is an error, since otherwise "bar" for "bars" would silently leave the
        // default length in place.
        for (auto m = s.begin(); m != s.end(); ++m)
            if (m.key() != "side" && m.key() != "bars") return r.Fail(where + " has an unknown key \"" + m.key() + "\"");
        Section section;
        auto side = s.find("side");
        if (side == s.end() || !side->is_string()) return r.Fail(where + ".side must be \"opponent\" or \"player\"");
        if (*side == "opponent") {
            section.side = Side::Opponent;
        } else if (*side == "player") {
            section.side = Side::Player;
        } else {
            return r.Fail(where + ".side must be \"opponent\" or \"player\"");
        }
        auto bars = s.find("bars");
        // Without "bars" the section keeps its default length.
        if (bars != s.end() && !r.Int(*bars, where + ".bars", 1, 16, section.bars)) return false;
        song.sections.push_back(section);
    }
    return true;
}

// Must run after ReadSections, because the highest section number allowed is taken from the
// sections already read. Leaving out "events" is fine and adds none.
bool ReadEvents(Reader& r, SongDescription& song) {
    auto it = r.doc.find("events");
    if (it == r.doc.end()) return true;
    if (!it->is_array()) return r.Fail("\"events\" must be a list");
    const int last = static_cast<int>(song.sections.size()) - 1;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        const std::string where = "events[" + std::to_string(i) + "]";
        if (!e.is_object()) return r.Fail(where + " must be an object");
        for (auto m = e.begin(); m != e.end(); ++m)
            if (m.key() != "sections" && m.key() != "name" && m.key() != "values")
                return r.Fail(where + " has an unknown key \"" + m.key() + "\"");
        EventPlan plan;
        auto sections = e.find("sections");
        if (sections == e.end() || !sections->is_array() || sections->empty())
            return r.Fail(where + ".sections must be a list of section numbers");
        for (const Json& n : *sections) {
            int index = 0;
            // With three sections the valid numbers are 0, 1 and 2. Repeated numbers are kept as
            // written.
            if (!r.Int(n, where + ".sections", 0, std::max(0, last), index)) return false;
            plan.sections.push_back(index);
        }
        auto name = e.find("name");
        if (name == e.end() || !name->is_string() || name->get<std::string>().empty())
            return r.Fail(where + ".name must be an event name");
        plan.name = name->get<std::string>();
        auto values = e.find("values");
        // The size is tested before the elements, so the two index reads below it are always
        // inside the list.
        if (values == e.end() || !values->is_array() || values->size() != 2 || !(*values)[0].is_string() ||
            !(*values)[1].is_string())
            return r.Fail(where + ".values must be two texts");
        plan.value1 = (*values)[0].get<std::string>();
        plan.value2 = (*values)[1].get<std::string>();
        song.events.push_back(std::move(plan));
    }
    return true;
}

}  // namespace

const char* StyleName(Style style) {
    switch (style) {
        case Style::Calm: return "calm";
        case Style::Bounce: return "bounce";
        case Style::Drive: return "drive";
        case Style::Swing: return "swing";
        case Style::Funk: return "funk";
        case Style::Electro: return "electro";
        case Style::Latin: return "latin";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on every
    // path.
    return "bounce";
}

const char* VoiceName(Voice voice) {
    switch (voice) {
        case Voice::Deep: return "deep";
        case Voice::Bright: return "bright";
        case Voice::Robot: return "robot";
        case Voice::Husky: return "husky";
    }
    return "deep";
}

const char* SideName(Side side) { return side == Side::Player ? "player" : "opponent"; }

// True when one of the listed lowercase letters stands directly before a 1. "Vol1" matches through
// "l1", while "Vol 1" and "VOL1" do not.
bool ContainsShortKey(std::string_view text) {
    // The list has no j or m, so "m1" is not a match.
    static const std::string_view kLetters = "abcdefghiklnopq";
    // Comparing i + 1 with the size, and not i with the size less 1, keeps empty text from
    // wrapping the unsigned number around.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i + 1] == '1' && kLetters.find(text[i]) != std::string_view::npos) return true;
    return false;
}

// Length of intro, sections and outro at four beats a bar, without the ringing tail. Twenty bars
// at 120 bpm make 20 * 4 * 60 / 120 = 40 seconds. The bpm must not be 0, which the range check in
// ReadDescription ensures for songs read there.
double MusicSeconds(const SongDescription& song) {
    int bars = song.introBars + song.outroBars;
    for (const Section& s : song.sections) bars += s.bars;
    return bars * 4 * 60.0 / song.bpm;
}

// On failure the song may be partly filled, so it is of use only when the error is empty.
DescriptionRead ReadDescription(std::string_view jsonText) {
    DescriptionRead out;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which is
    // tested next.
    const Json doc = Json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (doc.is_discarded()) {
        out.error = "the description is not valid JSON";
        return out;
    }
    if (!doc.is_object()) {
        out.error = "the description must be a JSON object";
        return out;
    }
    static const std::set<std::string> kKeys = {"id",      "file",    "title",      "singer",     "bpm",
                                                "length",  "seed",    "style",      "key",        "density",
                                                "echo",    "sections", "intro_bars", "outro_bars",
                                                "voice",   "pack",    "long_notes", "events"};
    // Runs before the values are read, so a misspelled optional key is reported and not taken as
    // absent. Keys are visited in the order of the text, so the first unknown one is named.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!kKeys.count(it.key())) {
            out.error = "unknown key \"" + it.key() + "\"";
            return out;
        }
    }

    Reader r{doc, {}};
    SongDescription& song = out.song;
    std::string why, style, key, voice;
    double seed = 0;
    // The chain stops at the first failure, and its order is the order in which errors are found.
    // ReadSections has to stay ahead of ReadEvents. The seed is read as a double with a limit of
    // 2^53 - 1, up to which a double holds every whole number exactly.
    const bool read = r.Text("id", song.id, true) && r.Text("file", song.file, false) &&
                      r.Text("title", song.title, true) && r.Text("singer", song.singer, true) &&
                      r.Int("bpm", kMinBpm, kMaxBpm, song.bpm, true) &&
                      r.Number("length", kMinLength, kMaxLength, song.length, true) &&
                      r.Number("seed", 0, 9007199254740991.0, seed, true) && r.Text("style", style, true) &&
                      r.Text("key", key, true) && r.Number("density", 0, 1, song.density, false) &&
                      r.Bool("echo", song.echo) && r.Text("voice", voice, false) && r.Text("pack", song.pack, false) &&
                      r.Bool("long_notes", song.longNotes) &&
                      r.Int("intro_bars", 1, 16, song.introBars, false) &&
                      r.Int("outro_bars", 1, 16, song.outroBars, false) && ReadSections(r, song) &&
                      ReadEvents(r, song);
    if (!read) {
        out.error = r.error;
        return out;
    }
    // A seed of 5.0 passes and 5.5 does not; the cast below would otherwise drop the fraction and
    // give both the same song.
    if (seed != std::floor(seed)) {
        out.error = "\"seed\" must be a whole number";
        return out;
    }
    song.seed = static_cast<uint64_t>(seed);
    // Filled in before the name checks, so both names are set when they are tested. An empty
    // "file" counts as a missing one.
    if (song.file.empty()) song.file = song.id;
    // Both become file names.
    if (!engine::Resources::IsValidId(song.id, &why)) {
        out.error = "\"id\" cannot name a file: " + why;
        return out;
    }
    if (!engine::Resources::IsValidId(song.file, &why)) {
        out.error = "\"file\" cannot name a file: " + why;
        return out;
    }
    // Asks whether the key is present, not whether the text is empty, so "pack": "" is checked as
    // a name too.
    if (doc.contains("pack") && !engine::Resources::IsValidId(song.pack, &why)) {
        out.error = "\"pack\" cannot name a folder: " + why;
        return out;
    }
    if (!CheckShownText(r, "title", song.title) || !CheckShownText(r, "singer", song.singer)) {
        out.error = r.error;
        return out;
    }
    if (!ParseStyle(style, song.style)) {
        out.error = "\"style\" must be one of " + NameList(kStyles, StyleName) + " (not \"" + style + "\")";
        return out;
    }
    // A missing or empty voice keeps the default already in the song.
    if (!voice.empty() && !ParseVoice(voice, song.voice)) {
        out.error = "\"voice\" must be one of " + NameList(kVoices, VoiceName) + " (not \"" + voice + "\")";
        return out;
    }
    if (!ParseKey(key, song.keyRoot, song.minor)) {
        out.error = "\"key\" must be a note name A to G with an optional # or b and \" major\" or \" minor\" (not \"" +
                    key + "\")";
        return out;
    }
    // Forty seconds of music need a "length" of at least 41. An exact fit passes, and a longer
    // length is accepted.
    const double needed = MusicSeconds(song) + kTailSeconds;
    if (needed > song.length) {
        std::ostringstream s;
        // Four significant digits, so 123.456 is shown as 123.5.
        s.precision(4);
        s << "the sections, intro and outro need " << needed << " s at " << song.bpm << " bpm but \"length\" is "
          << song.length << " s";
        out.error = s.str();
        return out;
    }
    return out;
}

// Opened as binary so the parser gets the bytes unchanged. Errors gain the path in front, which
// tells songs apart when several are built in one run.
DescriptionRead ReadDescriptionFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DescriptionRead out;
        out.error = "cannot open " + path;
        return out;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    DescriptionRead out = ReadDescription(ss.str());
    if (!out.ok()) out.error = path + ": " + out.error;
    return out;
}

}  // namespace songgen
