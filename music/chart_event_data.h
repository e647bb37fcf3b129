#pragma once
// One timed event read from a stage's event chart.
#include <string>

struct ChartEventData {
    int noteId = 0;
    std::string noteTag;
    std::string eventName;
    std::string eventData1;
    std::string eventData2;
    float time = 0;  // seconds of song time
    bool mustHitSection = false;
    bool isFired = false;
};
