/*
 * Holds the one analytics sink in use and turns progression and ad enums into text. Get hands out
 * the sink from a slot whose factory makes a JsonLinesAnalytics, and Set replaces it through the
 * same slot.
 */
#include "engine/services/analytics_sink.h"

#include "engine/services/json_lines_analytics.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<AnalyticsSink>& Slot() {
    // Built on the first call, so static set-up in another file cannot reach it too early.
    static ServiceSlot<AnalyticsSink> slot([] { return std::make_unique<JsonLinesAnalytics>(); });
    return slot;
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "unknown";
}

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Requested: return "requested";
        case AdAction::Loaded: return "loaded";
        case AdAction::Shown: return "shown";
        case AdAction::Clicked: return "clicked";
        case AdAction::Rewarded: return "rewarded";
        case AdAction::Skipped: return "skipped";
        case AdAction::Failed: return "failed";
    }
    // A value outside the enum still gives a valid string, so callers need no null check.
    return "unknown";
}

AnalyticsSink& AnalyticsSink::Get() { return Slot().Get(); }
void AnalyticsSink::Set(std::unique_ptr<AnalyticsSink> sink) { Slot().Set(std::move(sink)); }
AnalyticsSink* AnalyticsSink::Current() { return Slot().Peek(); }

}  // namespace engine
