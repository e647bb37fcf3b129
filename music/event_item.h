#pragma once
// A scripted reaction of a stage: the kind of event it answers, the actions
// it runs (bound when the scene is built) and how long after the event.
#include <functional>
#include <vector>

#include "music/note_event_type.h"

namespace Vorn {

struct EventItem {
    NoteEventType eventType = NoteEventType::GENERATE_NOTE;
    std::vector<std::function<void()>> onTrigger;
    float delayTime = 0;  // seconds of game time

    void Invoke() const;
};

}  // namespace Vorn
