/*
 * Reads up to two chart texts into lists of timed events and sends each event to
 * Vorn::EventHandler as a DATA_MUSIC_TRIGGER once the song time has passed it. Start fills the
 * lists through the two readers, and Update has Fire scan them on each frame. The isFired flag in
 * each event is what Fire and SkipEventToTime share. Inside the readers, small helpers convert
 * single JSON values and throw BadEvent on a bad one.
 */
#include "music/data_event_handler.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "music/event_handler.h"
#include "music/level_stage.h"
#include "music/music_controller.h"

namespace {

using engine::Json;

// Thrown by the value helpers and caught inside the two readers, which turn it into a log line and
// a false result.
struct BadEvent {
    std::string text;
};

// Lets short event lists through: a missing position becomes null, which Number refuses and Text
// turns into an empty string.
const Json* At(const Json& array, size_t i) { return i < array.size() ? &array[i] : nullptr; }

// Text is accepted when all of it is a number: "1500" passes, while "1500ms", " 1500" and ""
// throw.
double Number(const Json* v, const char* what) {
    if (v && v->is_number()) return v->get<double>();
    if (v && v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        double out = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return out;
    }
    throw BadEvent{std::string(what) + " is not a number: " + (v ? v->dump() : std::string("nothing"))};
}

float Seconds(const Json* ms) {
    const double s = Number(ms, "an event time") / 1000.0;
    // Tested before the cast, because converting a double beyond the float range is undefined.
    // 2500 ms becomes 2.5.
    if (!std::isfinite(s) || std::fabs(s) > std::numeric_limits<float>::max())
        throw BadEvent{"an event time is out of range"};
    return static_cast<float>(s);
}

int NoteId(const Json* v) {
    const double d = std::trunc(Number(v, "a note id"));
    // Written as a negated range so that NaN, which the text "nan" can produce, fails too.
    // Fractions were cut toward zero above: 3.9 gives 3.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        throw BadEvent{"a note id is out of range"};
    return static_cast<int>(d);
}

// Values other than text keep their JSON spelling, so 1.5 becomes "1.5" and true becomes "true".
std::string Text(const Json* v) {
    if (!v || v->is_null()) return {};
    return v->is_string() ? v->get<std::string>() : v->dump();
}

const Json& Array(const Json& v, const char* what) {
    if (!v.is_array()) throw BadEvent{std::string(what) + " is not a list: " + v.dump()};
    return v;
}

// The list under "song" / name, or none when the file has no such part.
const Json* SongList(const Json& doc, const char* name) {
    if (!doc.is_object()) return nullptr;
    auto song = doc.find("song");
    if (song == doc.end() || !song->is_object()) return nullptr;
    auto list = song->find(name);
    if (list == song->end() || !list->is_array()) return nullptr;
    return &*list;
}

bool Parse(std::string_view text, const char* which, Json& doc) {
    doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded()) return true;
    engine::Log::Error(std::string("Event chart (") + which + "): the text is not JSON");
    return false;
}

}  // namespace

// Appends to out without clearing it, and events read before a fault stay there. A chart without
// the notes list counts as read, with nothing added.
bool DataEventHandler::ReadFirstVersion(std::string_view text, bool convert, std::vector<ChartEventData>& out) {
    Json doc;
    if (!Parse(text, "first version", doc)) return false;
    const Json* sections = SongList(doc, "notes");
    if (!sections) return true;
    try {
        for (const Json& section : *sections) {
            if (!section.is_object()) throw BadEvent{"a section is not a table"};
            auto events = section.find("sectionNotes");
            // A section without notes is skipped, while one that is not an object stops the whole
            // read.
            if (events == section.end() || !events->is_array() || events->empty()) continue;
            auto side = section.find("mustHitSection");
            const bool mustHit = side != section.end() && side->is_boolean() && side->get<bool>();
            for (const Json& e : *events) {
                const Json& ev = Array(e, "an event");
                ChartEventData data;
                data.time = Seconds(At(ev, 0));
                data.noteId = NoteId(At(ev, 1));
                data.eventName = Text(At(ev, 2));
                data.eventData1 = Text(At(ev, 3));
                data.eventData2 = Text(At(ev, 4));
                if (convert) {
                    // Name "Zoom" with values "1.2" and none gives "Zoom-1.2-": both dashes stay
                    // even when a value is empty.
                    data.noteTag = data.eventName + "-" + data.eventData1 + "-" + data.eventData2;
                } else if (const Json* name = At(ev, 2)) {
                    // Unconverted events are tagged by name alone. The quotes that dump puts
                    // around text are removed again.
                    data.noteTag = name->dump();
                    std::erase(data.noteTag, '"');
                }
                data.mustHitSection = mustHit;
                out.push_back(std::move(data));
            }
        }
    } catch (const BadEvent& bad) {
        engine::Log::Error("Event chart (first version): " + bad.text);
        return false;
    }
    return true;
}

bool DataEventHandler::ReadSecondVersion(std::string_view text, std::vector<ChartEventData>& out) {
    Json doc;
    if (!Parse(text, "second version", doc)) return false;
    const Json* entries = SongList(doc, "events");
    if (!entries) return true;
    try {
        for (const Json& e : *entries) {
            const Json& entry = Array(e, "a time entry");
            const float time = Seconds(At(entry, 0));
            const Json* events = At(entry, 1);
            if (!events) throw BadEvent{"a time entry has no events"};
            // Every event of an entry shares its time: [2000, [["a", "1", "2"], ["b"]]] gives two
            // events at 2 seconds, tagged "a-1-2" and "b--".
            for (const Json& one : Array(*events, "the events of a time entry")) {
                const Json& ev = Array(one, "an event");
                ChartEventData data;
                // This format carries no note id or side, so they are fixed at -1 and true. A
                // dispatcher entry must therefore have mustHitSection set to match.
                data.noteId = -1;
                data.eventName = Text(At(ev, 0));
                data.eventData1 = Text(At(ev, 1));
                data.eventData2 = Text(At(ev, 2));
                data.noteTag = data.eventName + "-" + data.eventData1 + "-" + data.eventData2;
                data.time = time;
                data.mustHitSection = true;
                out.push_back(std::move(data));
            }
        }
    } catch (const BadEvent& bad) {
        engine::Log::Error("Event chart (second version): " + bad.text);
        return false;
    }
    return true;
}

void DataEventHandler::Awake() { ins = engine::Handle<DataEventHandler>(this); }

void DataEventHandler::OnDestroy() {
    // Clears ins only while it still names this object, so a handler that woke later keeps its
    // place.
    if (ins.get() == this) ins.reset();
}

void DataEventHandler::Start() { PrepareListNoteEvents(); }

// Each list is emptied before its text is read, so a second call starts over with nothing fired. A
// text that is not set leaves its list alone.
void DataEventHandler::PrepareListNoteEvents() {
    if (asset) {
        listNoteEventsData.clear();
        ReadFirstVersion(*asset, isConvertEventV1ToV2, listNoteEventsData);
    }
    if (eventJsonV2) {
        listNoteEventsDataV2.clear();
        ReadSecondVersion(*eventJsonV2, listNoteEventsDataV2);
    }
}

void DataEventHandler::SkipEventToTime(float t) {
    for (auto* list : {&listNoteEventsData, &listNoteEventsDataV2})
        for (ChartEventData& e : *list)
            if (e.time < t) e.isFired = true;
}

void DataEventHandler::Fire(std::vector<ChartEventData>& list, float t) {
    // Scans the whole list, so events need not be in time order.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].isFired || !(t > list[i].time)) continue;
        // Marked before the dispatch, so a handler that leads back here cannot fire the event
        // twice. It also counts as fired when no dispatcher is present.
        list[i].isFired = true;
        const ChartEventData& e = list[i];
        if (Vorn::EventHandler::ins)
            Vorn::EventHandler::ins->HandleEvent(Vorn::NoteEventType::DATA_MUSIC_TRIGGER,
                                                 Vorn::EventHandler::EventData(e.noteId, e.noteTag, e.mustHitSection));
    }
}

void DataEventHandler::Update() {
    LevelStage* level = LevelStage::Current();
    // While the level, the dispatcher, the entries or the music are absent, events stay unfired.
    // Once all are there, everything already passed fires in a single update, the first-version
    // list before the second.
    if (!level || !Vorn::EventHandler::ins || listNoteEvents.empty()) return;
    MusicController* music = level->StageMusic();
    if (!music) return;
    const float t = music->GetCurrentTimePlay();
    Fire(listNoteEventsData, t);
    Fire(listNoteEventsDataV2, t);
}
