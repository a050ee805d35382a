#pragma once

#include "engine/async/task.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::variant<std::int64_t, std::string>> parameters{};

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Keeps a record of what happens in play. It never gets in the game's way: an event that cannot be kept is dropped.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Checks what it depends on and mends what it can. Gives what is still wrong, if anything.
    virtual Task<std::optional<std::string>> CheckAndFixDependencies() = 0;

    /// From now on, an exception that nothing handles is recorded as a fatal error.
    virtual void ReportUncaughtExceptionsAsFatal() = 0;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

} // namespace Engine
