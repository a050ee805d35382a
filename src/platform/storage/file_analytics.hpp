#pragma once

#include "engine/core/subscription.hpp"
#include "engine/ports/analytics.hpp"

#include <memory>

namespace Engine {
class IClock;
}

namespace Platform {

/// Appends each event to a file as a line of JSON; nothing leaves the machine. A file that is full takes the ending
/// ".old", in place of the one before it, so the two never hold much more than twice the largest size. Events that
/// cannot be written are dropped, with one warning until one can be written again.
class FileAnalytics final : public Engine::IAnalytics {
public:
    static constexpr std::uintmax_t DefaultLargestSize = std::uintmax_t{512} * 1024;

    FileAnalytics(std::string file, std::shared_ptr<Engine::IClock> clock,
                  std::uintmax_t largestSize = DefaultLargestSize);

    Engine::Task<std::optional<std::string>> CheckAndFixDependencies() override;
    void ReportUncaughtExceptionsAsFatal() override;
    void LogEvent(const Engine::AnalyticsEvent& event) override;

private:
    void MakeRoomFor(std::size_t bytes) const;

    std::string _file;
    std::shared_ptr<Engine::IClock> _clock;
    std::uintmax_t _largestSize;
    Engine::Subscription _uncaught;
    /// Whether the last event was dropped; only the first of a run of them is logged.
    bool _isFailing = false;
};

} // namespace Platform
