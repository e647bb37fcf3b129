/*
 * Turns design, progression and ad events into JSON objects that go to an append-only file and a
 * bounded list in memory. The three event methods only check their ids and fill in their own
 * fields; Record then stamps the event, opens the file on first use, writes one line and keeps the
 * event. No file is created until an event is recorded.
 */
#include "engine/services/json_lines_analytics.h"

#include <chrono>

#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics() : JsonLinesAnalytics(Settings{}) {}

JsonLinesAnalytics::JsonLinesAnalytics(Settings settings) : settings_(std::move(settings)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (file_) std::fclose(file_);
}

std::string JsonLinesAnalytics::filePath() const { return Resources::DataPath(settings_.fileName); }

void JsonLinesAnalytics::Design(std::string_view id, std::optional<double> value) {
    if (id.empty()) {
        Log::Warning("Analytics design event without an id was dropped");
        return;
    }
    Json e;
    e["type"] = "design";
    e["id"] = std::string(id);
    if (value) e["value"] = *value;
    Record(std::move(e));
}

void JsonLinesAnalytics::Progression(ProgressionStatus status, std::string_view id1, std::string_view id2,
                                     std::string_view id3, std::optional<double> score) {
    // Ids form a path, so "world1", "", "boss" is dropped, while "world1", "boss" passes and is
    // stored as a two-element array.
    if (id1.empty() || (id2.empty() && !id3.empty())) {
        Log::Warning("Analytics progression event dropped: ids must run from the first without gaps");
        return;
    }
    Json e;
    e["type"] = "progression";
    e["status"] = ProgressionStatusName(status);
    Json ids = Json::array();
    for (std::string_view id : {id1, id2, id3})
        if (!id.empty()) ids.push_back(std::string(id));
    e["ids"] = std::move(ids);
    if (score) e["score"] = *score;
    Record(std::move(e));
}

void JsonLinesAnalytics::Ad(AdAction action, AdFormat format, std::string_view placement) {
    Json e;
    e["type"] = "ad";
    e["action"] = AdActionName(action);
    e["format"] = AdFormatName(format);
    if (!placement.empty()) e["placement"] = std::string(placement);
    Record(std::move(e));
}

void JsonLinesAnalytics::Record(Json e) {
    using namespace std::chrono;
    // Counts from 1 for each sink object, so a file appended to over several runs holds several
    // sequences.
    e["seq"] = ++sequence_;
    e["frame"] = Time::frameCount();
    e["unixMs"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    if (!file_ && !fileFailed_) {
        file_ = std::fopen(filePath().c_str(), "ab");
        if (!file_) {
            // One line; the events still stay in memory.
            Log::Error("Analytics file could not be opened: " + filePath());
            // Stops later events from trying the open again and logging the same error.
            fileFailed_ = true;
        }
    }
    if (file_) {
        // Broken UTF-8 in an id must not throw.
        const std::string line = e.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }
    // The move must come after the dump, since it empties e. With keepRecent at 0 the loop below
    // removes the event again at once.
    recent_.push_back(std::move(e));
    while (recent_.size() > settings_.keepRecent) recent_.pop_front();
}

void JsonLinesAnalytics::Flush() {
    if (file_) std::fflush(file_);
}

}  // namespace engine
