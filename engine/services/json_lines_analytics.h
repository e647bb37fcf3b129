#pragma once
// Analytics as one JSON object a line, appended to "analytics.jsonl" in the
// data folder; the recent events also stay in memory.
#include <cstdio>
#include <deque>
#include <string>

#include "engine/resources/resources.h"
#include "engine/services/analytics_sink.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsSink {
public:
    struct Settings {
        std::string fileName = "analytics.jsonl";  // in the data folder
        size_t keepRecent = 200;
    };

    JsonLinesAnalytics();
    explicit JsonLinesAnalytics(Settings settings);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void Design(std::string_view id, std::optional<double> value = std::nullopt) override;
    void Progression(ProgressionStatus status, std::string_view id1, std::string_view id2 = {},
                     std::string_view id3 = {}, std::optional<double> score = std::nullopt) override;
    void Ad(AdAction action, AdFormat format, std::string_view placement = {}) override;
    void Flush() override;

    // Oldest first.
    const std::deque<Json>& recent() const { return recent_; }
    std::string filePath() const;

private:
    void Record(Json event);

    Settings settings_;
    std::deque<Json> recent_;
    FILE* file_ = nullptr;
    bool fileFailed_ = false;
    int64_t sequence_ = 0;
};

}  // namespace engine
