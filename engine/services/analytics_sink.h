#pragma once
// Game analytics behind a small interface, so a real SDK can replace our
// file of JSON lines.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ad_network.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
// "start", "complete", "fail".
const char* ProgressionStatusName(ProgressionStatus status);

enum class AdAction { Requested, Loaded, Shown, Clicked, Rewarded, Skipped, Failed };
// "requested", "loaded", "shown", "clicked", "rewarded", "skipped", "failed".
const char* AdActionName(AdAction action);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // A design event: an id such as "shop:open" with an optional value.
    virtual void Design(std::string_view id, std::optional<double> value = std::nullopt) = 0;
    // Up to three ids from broad to narrow ("week1", "song3", "hard"); the first
    // is needed and none may follow an empty one.
    virtual void Progression(ProgressionStatus status, std::string_view id1, std::string_view id2 = {},
                             std::string_view id3 = {}, std::optional<double> score = std::nullopt) = 0;
    virtual void Ad(AdAction action, AdFormat format, std::string_view placement = {}) = 0;
    // Makes sure what was recorded has reached its destination.
    virtual void Flush() {}

    // The sink in use: our JSON-lines file unless a real one was set.
    static AnalyticsSink& Get();
    // Null goes back to our file on next use.
    static void Set(std::unique_ptr<AnalyticsSink> sink);
    static AnalyticsSink* Current();
};

}  // namespace engine
