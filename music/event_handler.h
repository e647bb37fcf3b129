#pragma once
// The note-event dispatcher of a level. For an event of a type with a note
// id, a tag and a side it finds the first matching entry and runs it: a
// chart event goes to the level's chart-event actions, the other kinds run
// the entry's own actions. Its answer lets an entry keep a note from getting
// its box, or take over a touch or a miss.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/resources/resources.h"
#include "music/event_item.h"
#include "music/note_event_item.h"

namespace Vorn {

class EventHandler : public engine::Cloneable<EventHandler> {
public:
    static constexpr int ID_FOR_ALL_NOTE = NoteEventItem::ID_FOR_ALL_NOTE;
    static inline engine::Handle<EventHandler> ins;

    std::vector<EventItem> events;  // kept, never dispatched to
    std::vector<NoteEventItem> noteEvents;

    void Awake() override;
    void OnDestroy() override;

    // data: {"note_id": number, "note_tag": text, "mustHitSection": bool}. True: an entry took the
    // event (for GENERATE_NOTE only when it keeps the note from its box).
    bool HandleEvent(NoteEventType type, const engine::Json& data);
    // Hands the entry to the running level's chart-event actions.
    void HandleEvent(const NoteEventItem& entry);
    // The first matching entry, or none.
    const NoteEventItem* GetEvent(NoteEventType type, const engine::Json& data) const;
    void AppendNoteEventListener(const std::vector<NoteEventItem>& list);
    void AppendEventListener(const std::vector<EventItem>& list);
    void SampleEvent();

    // The event data the callers pass.
    static engine::Json EventData(int noteId, const std::string& noteTag, bool mustHitSection);
};

}  // namespace Vorn
