#pragma once
// A limited event as its song catalogue names it. Stand-in: only what the
// session holder reads; rewards and week settings come with the events.
#include <string>

struct EventData {
    std::string eventId;    // prefixes the event's week-unlock and high-score keys
    std::string eventName;
};
