/*
 * Builds a reaction entry from its chart values and derives the stage action from the event's
 * name. The constructor calls TriggerTypeOf once, so changing eventName later leaves triggerType
 * as it was.
 */
#include "music/note_event_item.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vorn {

// The mapping values and triggerType read the members, not the moved-from parameters. This relies
// on the header declaring eventData1, eventData2 and eventName ahead of them.
NoteEventItem::NoteEventItem(int noteId, std::string tag, std::string eventName_, std::string data1, std::string data2,
                             bool mustHit, NoteEventType type)
    : noteID(noteId),
      noteTag(std::move(tag)),
      eventName(std::move(eventName_)),
      eventData1(std::move(data1)),
      eventData2(std::move(data2)),
      mappingEventData1(eventData1),
      mappingEventData2(eventData2),
      mustHitSection(mustHit),
      triggerType(TriggerTypeOf(eventName)) {
    eventType = type;
}

NoteEventTriggerType NoteEventItem::TriggerTypeOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, NoteEventTriggerType>, 7> kNames = {{
        {"None", NoteEventTriggerType::None},
        {"Add_Camera_Zoom", NoteEventTriggerType::Add_Camera_Zoom},
        {"Play_Animation", NoteEventTriggerType::Play_Animation},
        {"Change_Character", NoteEventTriggerType::Change_Character},
        {"Lyric", NoteEventTriggerType::Lyric},
        {"Screen_Shake", NoteEventTriggerType::Screen_Shake},
        {"Change_Scroll_Speed", NoteEventTriggerType::Change_Scroll_Speed},
    }};
    std::string wanted(name);
    // "Play Animation" becomes "Play_Animation" and matches; "play animation" does not, as case
    // counts, and gives None.
    std::replace(wanted.begin(), wanted.end(), ' ', '_');
    for (const auto& [text, type] : kNames)
        if (text == wanted) return type;
    return NoteEventTriggerType::None;
}

}  // namespace Vorn
