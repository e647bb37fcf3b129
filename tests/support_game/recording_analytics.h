#pragma once
// An analytics sink that keeps the design events a screen sends, in order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/analytics_sink.h"

namespace testing_support {

class RecordingAnalytics : public engine::AnalyticsSink {
public:
    explicit RecordingAnalytics(std::vector<std::string>* out) : designs(out) {}
    void Design(std::string_view id, std::optional<double>) override { designs->emplace_back(id); }
    void Progression(engine::ProgressionStatus, std::string_view, std::string_view, std::string_view,
                     std::optional<double>) override {}
    void Ad(engine::AdAction, engine::AdFormat, std::string_view) override {}
    std::vector<std::string>* designs;
};

}  // namespace testing_support
