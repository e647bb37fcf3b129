// Chart events, both versions of their file.
#include <vector>

#include "music/data_event_handler.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // The first version is read with convert off and then on, each time into a fresh list, so the
    // readings cannot mix their events.
    for (bool convert : {false, true}) {
        std::vector<ChartEventData> events;
        DataEventHandler::ReadFirstVersion(text, convert, events);
    }
    std::vector<ChartEventData> events;
    DataEventHandler::ReadSecondVersion(text, events);
    return 0;
}
