/*
 * Turns the drawn characters and stages into JSON text and writes it to the content folders.
 * WriteRecords leads: it collects the pack names, writes the character records, then for each song
 * of each stage reads the song's content, builds the stage record and writes it. Pack manifests
 * come last because they list what is on disk by then. Member values travel as finished JSON text,
 * which Object joins without checking. A failure stops the run and comes back as false, or as
 * empty text from StageRecord, with the reason in the error string if the caller gave one.
 */
#include "tools/sprite_tool/records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/sprite_tool/character_sheet.h"

namespace sprite_tool {

namespace {

// Adds the quotes and escapes nothing, so the text must hold no quote, backslash or control
// character. Event data from a chart goes through dump() instead, which does escape.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Pair(double a, double b) {
    std::string out = "[";
    out += RecordNumber(a);
    out += ", ";
    out += RecordNumber(b);
    return out + "]";
}

std::string HexColour(Rgba c) {
    // Exactly '#', six digits and the closing zero. The clamp below keeps each channel within 0 to
    // 255, so none takes more than two digits: 0.5 gives 127.5, rounded to 128, written "80".
    // Alpha is not written.
    char buf[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// One member a line, values on one line each.
std::string Object(const std::vector<std::pair<std::string, std::string>>& members) {
    // Members keep the order they were added in, and the last goes without a comma, as JSON
    // demands.
    std::string out = "{\n";
    for (size_t i = 0; i < members.size(); ++i)
        out += "  " + Quoted(members[i].first) + ": " + members[i].second + (i + 1 < members.size() ? ",\n" : "\n");
    return out + "}\n";
}

// How far below a character's position its feet are, in units: the sheet's frames stand centred on it.
float FeetBelow(const CharacterArt& art) { return (art.groundY() - art.height() / 2.0f) / 100; }

bool WriteText(const std::string& path, const std::string& text, std::string* error) {
    std::error_code ec;
    // The error code form doesn't throw on a file system error. Its result is not looked at, since
    // a folder that could not be made shows up below as a stream that did not open.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Binary keeps line ends as a bare "\n" on Windows too, so the files come out the same on each
    // platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        if (error) *error = "could not write " + path;
        return false;
    }
    return true;
}

// The reactions a second-version event chart needs, one a line; false when it is not one.
bool EventReactions(const std::string& chart, std::string& out) {
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // so fails the next test.
    const nlohmann::json doc = nlohmann::json::parse(chart, nullptr, false);
    // The order of these tests matters: on a const document, operator[] may be used only for a key
    // known to be there.
    if (!doc.is_object() || !doc.contains("song") || !doc["song"].is_object() || !doc["song"].contains("events") ||
        !doc["song"]["events"].is_array())
        return false;
    std::vector<std::string> seen;
    for (const auto& moment : doc["song"]["events"]) {
        // Each moment is an array whose second item lists its events; the first item is not looked
        // at.
        if (!moment.is_array() || moment.size() < 2 || !moment[1].is_array()) return false;
        for (const auto& e : moment[1]) {
            if (!e.is_array() || e.size() != 3 || !e[0].is_string() || !e[1].is_string() || !e[2].is_string()) return false;
            const std::string line = "{\"eventName\": " + e[0].dump() + ", \"eventData1\": " + e[1].dump() +
                                     ", \"eventData2\": " + e[2].dump() + "}";
            // The whole line is compared, so one event name with other data counts as another
            // reaction: ["a","1",""] twice and ["a","2",""] once give two lines. A plain vector
            // keeps the order of first appearance, which a set would lose.
            if (std::find(seen.begin(), seen.end(), line) == seen.end()) seen.push_back(line);
        }
    }
    // Written only once the whole chart has passed, so a false return leaves the caller's string
    // as it was.
    out = "[";
    for (size_t i = 0; i < seen.size(); ++i) out += (i ? ",\n    " : "\n    ") + seen[i];
    out += "\n  ]";
    return true;
}

}  // namespace

std::string RecordNumber(double value) {
    char buf[32];
    // Always four decimals, so a point is there to stop the zeros being stripped: 100 becomes
    // "100.0000", then "100.", then "100". A tiny negative such as -0.00001 ends as "-0", hence
    // the last line.
    std::snprintf(buf, sizeof buf, "%.4f", value);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string CharacterRecord(const CharacterArt& art) {
    const std::string sheet = "chars/" + art.id() + ".xml#";
    // A bystander has no "idle" clip named here; its record rests on "danceLeft" for both the
    // picture and the idle clip, and has no singLongClip.
    const std::string idle = art.isBystander() ? "danceLeft" : "idle";
    std::vector<std::pair<std::string, std::string>> m = {
        {"animator", Quoted("chars/" + art.id() + "_anim.json")},
        {"picture", Quoted(sheet + idle + "0000")},
        {"idleClip", Quoted(idle)},
    };
    if (!art.isBystander()) m.push_back({"singLongClip", "[\"holdLeft\", \"holdDown\", \"holdUp\", \"holdRight\"]"});
    m.push_back({"icon", Quoted(sheet + "icon0000")});
    m.push_back({"iconDie", Quoted(sheet + "icon0001")});
    // Negative because y points up here while the feet are below the middle. A 400 pixel picture
    // with its ground at 380 gives (380 - 200) / 100 = 1.8, written as [0, -1.8].
    m.push_back({"footTranform", Pair(0, -FeetBelow(art))});
    m.push_back({"isBoyfriendTemplate", art.facing() < 0 ? "true" : "false"});
    m.push_back({"isCustomHealthBarColor", "true"});
    m.push_back({"healthBarColor", Quoted(HexColour(art.healthBarColour()))});
    return Object(m);
}

SongContent ReadSongContent(const std::string& folder, const std::string& song) {
    SongContent content;
    // A missing file is no error: eventChart stays empty, which StageRecord takes as a song
    // without events.
    if (std::ifstream in(folder + "/Level/" + song + "-events.json", std::ios::binary); in) {
        std::ostringstream read;
        read << in.rdbuf();
        content.eventChart = read.str();
    }
    const std::string maps = folder + "/maps/" + song;
    // Only the file's presence is noted; its text is not read here.
    content.openingDialogue = std::filesystem::is_regular_file(maps + kOpeningDialogue + ".txt");
    content.endingDialogue = std::filesystem::is_regular_file(maps + kEndingDialogue + ".txt");
    return content;
}

std::string StageRecord(const StageArt& stage, const std::string& song,
                        const std::vector<std::unique_ptr<CharacterArt>>& characters, std::string* error,
                        const SongContent& content) {
    const std::string& eventChart = content.eventChart;
    struct Role {
        const char* place;
        const char* member;
        int sortingOrder;
    };
    // The order of this table is the order of the members in the record. The sorting orders lie
    // between the background's -100 and the front layer's 100.
    static const Role kRoles[] = {{"player", "myPlayer", 30}, {"opponent", "opPlayer", 20}, {"girlfriend", "girlFriendPlayer", 10}};
    const std::string scale = Pair(kStageLayerScale, kStageLayerScale);
    // Picture pixels to units, about the picture's middle (the stage's origin), y up.
    const double unit = kStageLayerScale / 100.0;
    std::vector<std::pair<std::string, std::string>> m;
    for (const Role& role : kRoles) {
        for (const StagePlace& place : stage.Places()) {
            if (place.role != role.place) continue;
            const CharacterArt* art = nullptr;
            for (const auto& c : characters)
                if (c->id() == place.character) art = c.get();
            if (!art) {
                if (error) *error = stage.id() + ": no character '" + place.character + "' to stand at the " + place.role + "'s mark";
                return {};
            }
            // A mark 100 pixels right of the picture's middle lands at 0.5926 units.
            const double x = (place.feet.x - kStageWidth / 2.0) * unit;
            // The minus turns picture y, which grows downward, into y up. The character's position
            // is its picture's middle, so it is raised by the scaled distance down to the feet:
            // feet 1.8 units below raise it by about 1.067, and they then stand on the mark.
            const double y = -(place.feet.y - kStageHeight / 2.0) * unit + FeetBelow(*art) * kStageLayerScale;
            m.push_back({role.member, "{\"character\": " + Quoted(art->id()) + ", \"position\": " + Pair(x, y) +
                                          ", \"scale\": " + scale + ", \"sortingOrder\": " + std::to_string(role.sortingOrder) + "}"});
        }
    }
    // A picture kept smaller than drawn is shown larger, to cover the same stage.
    const std::string layerScale = Pair(kStageLayerScale / stage.pictureScale(), kStageLayerScale / stage.pictureScale());
    // Both layers sit at the origin with the same scale: a pictureScale of 0.5 doubles 0.5926 to
    // 1.1852. A parallax of zero is left out of the record.
    auto layer = [&](const char* name, int order, float parallax) {
        return "{\"name\": " + Quoted(name) + ", \"picture\": " + Quoted("maps/" + stage.id() + "/" + name + ".png") +
               ", \"position\": [0, 0], \"scale\": " + layerScale + ", \"sortingOrder\": " + std::to_string(order) +
               (parallax != 0 ? ", \"parallax\": " + RecordNumber(parallax) : std::string()) + "}";
    };
    m.push_back({"layers", "[\n    " + layer("background", -100, 0) + ",\n    " + layer("front", 100, stage.frontParallax()) + "\n  ]"});
    if (const float shake = stage.shakeOnHit(song); shake > 0) m.push_back({"shakeOnHit", RecordNumber(shake)});
    m.push_back({"noteSkin", Quoted("default-note")});
    m.push_back({"musicInst", Quoted("MusicData/" + song + "_Inst.mp3")});
    m.push_back({"musicVoice", Quoted("MusicData/" + song + "_Voices.mp3")});
    // The build's levels are found by file name; a pack's come with its stage, which the level reads first.
    if (stage.pack().empty()) {
        m.push_back({"noteDatas", "[]"});
    } else {
        std::string levels = "[";
        // Gives the easy, plain and hard files in that order. A length above 1 means an entry
        // already follows the bracket, so a comma is due.
        for (const char* suffix : {"-easy", "", "-hard"}) {
            if (levels.size() > 1) levels += ", ";
            levels += Quoted("Level/" + song + suffix + ".json");
        }
        m.push_back({"noteDatas", levels + "]"});
    }
    // The opening box reads the song's own text by the level's rule; the ending names its own.
    if (content.openingDialogue)
        m.push_back({"listStartAnimation", "[{\"name\": \"openingDialogue\", \"dialog\": {}}]"});
    if (content.endingDialogue)
        m.push_back({"listEndAnimation", "[{\"name\": \"endingDialogue\", \"dialog\": {\"dialogTextId\": " +
                                             Quoted(song + kEndingDialogue) + "}}]"});
    if (!eventChart.empty()) {
        std::string reactions;
        // A chart that is there but cannot be read fails the whole record, unlike an absent one.
        if (!EventReactions(eventChart, reactions)) {
            if (error) *error = song + ": its event chart is not one the game reads";
            return {};
        }
        m.push_back({"eventJsonV2", Quoted("Level/" + song + "-events.json")});
        m.push_back({"noteEvents", reactions});
    }
    return Object(m);
}

std::string PackManifest(const std::string& pack, const std::vector<std::string>& files) {
    std::string list = "[";
    for (size_t i = 0; i < files.size(); ++i) list += (i ? ",\n    " : "\n    ") + Quoted(files[i]);
    return Object({{"name", Quoted(pack)}, {"files", list + "\n  ]"}});
}

namespace {

// Everything in the pack's folder (songs come from the song generator), so the manifest lists it all.
bool WritePackManifest(const std::string& assetsDir, const std::string& pack, std::string* error) {
    const std::string folder = ContentFolder(assetsDir, pack);
    std::vector<std::string> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty walk here, not an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        // generic_string writes forward slashes on Windows as well, which keeps the names the same
        // everywhere.
        const std::string rel = std::filesystem::relative(entry.path(), folder).generic_string();
        // The manifest leaves itself out, so a second run gives the same list as the first. Only
        // the one at the top of the folder is skipped.
        if (rel != "pack.json") files.push_back(rel);
    }
    // Directory order is unspecified, so sorting is what keeps the manifest stable.
    std::sort(files.begin(), files.end());
    return WriteText(folder + "/pack.json", PackManifest(pack, files), error);
}

}  // namespace

bool WriteRecords(const std::string& assetsDir, std::string* error) {
    const auto characters = AllCharacters();
    // A set, since many characters and stages may share a pack and each manifest is to be written
    // once.
    std::set<std::string> packs;
    for (const auto& c : characters)
        if (!c->pack().empty()) packs.insert(c->pack());
    for (const auto& stage : AllStages())
        if (!stage->pack().empty()) packs.insert(stage->pack());
    for (const auto& c : characters)
        if (!WriteText(ContentFolder(assetsDir, c->pack()) + "/chars/" + c->id() + ".json", CharacterRecord(*c), error))
            return false;
    for (const auto& stage : AllStages()) {
        for (const std::string& song : stage->songs()) {
            const SongContent content = ReadSongContent(ContentFolder(assetsDir, stage->pack()), song);
            const std::string text = StageRecord(*stage, song, characters, error, content);
            // Empty text is StageRecord's sign of failure; a good record has at least its braces.
            if (text.empty()) return false;
            if (!WriteText(ContentFolder(assetsDir, stage->pack()) + "/maps/" + song + ".json", text, error)) return false;
        }
    }
    // Must stay after the loops above, or newly made records would be missing from the lists.
    for (const std::string& pack : packs)
        if (!WritePackManifest(assetsDir, pack, error)) return false;
    return true;
}

}  // namespace sprite_tool
