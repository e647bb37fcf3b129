/*
 * Matches event data against noteEvents and runs the entry found, at once or after its delay.
 * HandleEvent with data asks GetEvent and then either passes the entry to the current LevelStage,
 * for DATA_MUSIC_TRIGGER, or invokes the entry's own actions. EventData builds the three keys that
 * the helpers here read back.
 */
#include "music/event_handler.h"

#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "music/delay_utils.h"
#include "music/level_stage.h"

namespace Vorn {

namespace {

// A missing, non-numeric or out-of-range id counts as 0 and so can match an entry with noteID 0.
// Fractions are cut: 7.9 gives 7.
int NoteIdOf(const engine::Json& data) {
    auto it = data.find("note_id");
    if (it == data.end() || !it->is_number()) return 0;
    const double id = std::trunc(it->get<double>());
    if (!(id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(id);
}

// An absent tag is the empty tag, as an untagged note has.
std::string TagOf(const engine::Json& data) {
    auto it = data.find("note_tag");
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

bool SideOf(const engine::Json& data) {
    auto it = data.find("mustHitSection");
    return it != data.end() && it->is_boolean() && it->get<bool>();
}

bool IsKnown(NoteEventType type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(NoteEventType::GENERATE_NOTE) && t <= static_cast<int>(NoteEventType::MISS_NOTE);
}

}  // namespace

void EventHandler::Awake() { ins = engine::Handle<EventHandler>(this); }

void EventHandler::OnDestroy() {
    if (ins.get() == this) ins.reset();
}

engine::Json EventHandler::EventData(int noteId, const std::string& noteTag, bool mustHitSection) {
    engine::Json data = engine::Json::object();
    data["note_id"] = noteId;
    data["note_tag"] = noteTag;
    data["mustHitSection"] = mustHitSection;
    return data;
}

// List order decides: an ID_FOR_ALL_NOTE entry placed before one for a specific note wins when tag
// and side agree. The pointer leads into noteEvents and may dangle once the list grows.
const NoteEventItem* EventHandler::GetEvent(NoteEventType type, const engine::Json& data) const {
    if (!IsKnown(type) || !data.is_object()) return nullptr;
    const int noteId = NoteIdOf(data);
    const std::string tag = TagOf(data);
    const bool side = SideOf(data);
    for (const NoteEventItem& entry : noteEvents)
        if (entry.eventType == type && (entry.noteID == ID_FOR_ALL_NOTE || entry.noteID == noteId) &&
            entry.noteTag == tag && entry.mustHitSection == side)
            return &entry;
    return nullptr;
}

bool EventHandler::HandleEvent(NoteEventType type, const engine::Json& data) {
    const NoteEventItem* found = GetEvent(type, data);
    if (!found) return false;
    const NoteEventItem entry = *found;  // its actions may change the list
    engine::Handle<EventHandler> self(this);
    if (type == NoteEventType::DATA_MUSIC_TRIGGER) {
        if (entry.delayTime > 0)
            DelayUtils::WaitThenInvoke(entry.delayTime, [self, entry] {
                // The level is looked up when the delay ends, so the entry goes to whichever level
                // is current by then.
                if (self) self->HandleEvent(entry);
            }, this);
        else
            HandleEvent(entry);
        return true;
    }
    if (entry.delayTime > 0)
        DelayUtils::WaitThenInvoke(entry.delayTime, [entry] { entry.Invoke(); }, this);
    else
        entry.Invoke();
    // The answer does not wait for delayed actions. For GENERATE_NOTE, false can also mean that an
    // entry ran but lets the note have its box.
    return type == NoteEventType::GENERATE_NOTE ? entry.ignoreGenerateNote : true;
}

void EventHandler::HandleEvent(const NoteEventItem& entry) {
    if (LevelStage* level = LevelStage::Current()) level->HandleEvent(entry);
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& list) {
    // Added at the end, so entries already present keep their priority in GetEvent.
    noteEvents.insert(noteEvents.end(), list.begin(), list.end());
}

void EventHandler::AppendEventListener(const std::vector<EventItem>& list) {
    events.insert(events.end(), list.begin(), list.end());
}

void EventHandler::SampleEvent() { engine::Log::Info("Trigger Sample Event"); }

}  // namespace Vorn
