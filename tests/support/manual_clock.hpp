#pragma once

#include "engine/ports/clock.hpp"

namespace Testing {

/// A wall clock that moves only when told to.
struct ManualClock final : Engine::IClock {
    Engine::Instant now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 7) + std::chrono::hours(10);
    std::chrono::minutes offset{0};

    Engine::Instant Now() const override { return now; }
    std::chrono::minutes UtcOffset(Engine::Instant) const override { return offset; }
};

} // namespace Testing
