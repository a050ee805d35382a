#pragma once

#include "engine/ports/analytics.hpp"

#include <vector>

namespace Testing {

/// Keeps the events in memory.
class RecordingAnalytics final : public Engine::IAnalytics {
public:
    Engine::Task<std::optional<std::string>> CheckAndFixDependencies() override { co_return problem; }
    void ReportUncaughtExceptionsAsFatal() override { reportsUncaught = true; }
    void LogEvent(const Engine::AnalyticsEvent& event) override { events.push_back(event); }

    /// What the dependency check finds.
    std::optional<std::string> problem;
    bool reportsUncaught = false;
    std::vector<Engine::AnalyticsEvent> events;
};

} // namespace Testing
