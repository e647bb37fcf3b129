// The song catalogue and its song records, and an event's catalogue with its weeks and rewards.
#include "foundation/session/song_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // Parsed the way the resources read it.
    engine::Json json = engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return 0;
    (void)SongData::FromJson(json);
    const std::string id = json.is_object() && json.contains("eventData") && json["eventData"].is_object() &&
                                   json["eventData"].contains("eventId") && json["eventData"]["eventId"].is_string()
                               ? json["eventData"]["eventId"].get<std::string>()
                               : std::string();
    (void)SongData::EventFromJson(id, json, "");
    return 0;
}
