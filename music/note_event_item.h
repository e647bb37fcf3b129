#pragma once
// A reaction to one chart note or chart event: which note id, tag and side
// it answers, the stage action it asks for with its values, and whether it
// keeps the note from getting a box.
#include <string>
#include <string_view>

#include "music/event_item.h"

namespace Vorn {

struct NoteEventItem : EventItem {
    static constexpr int ID_FOR_ALL_NOTE = -2;  // matches every note id

    int noteID = 0;
    std::string noteTag;
    std::string eventName;
    std::string eventData1;
    std::string eventData2;
    std::string mappingEventData1;
    std::string mappingEventData2;
    bool mustHitSection = false;
    NoteEventTriggerType triggerType = NoteEventTriggerType::None;
    bool ignoreGenerateNote = false;

    NoteEventItem() = default;
    // The mapping values start as the event values; the action is the one
    // named like the event (blanks read as underscores), else none.
    NoteEventItem(int noteId, std::string tag, std::string eventName, std::string data1, std::string data2,
                  bool mustHitSection, NoteEventType type);

    static NoteEventTriggerType TriggerTypeOf(std::string_view eventName);
};

}  // namespace Vorn
