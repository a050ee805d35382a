#pragma once

#include "engine/core/time/date_time.hpp"

namespace Engine {

/// The device's wall clock and time zone. The player can set both, so the time may jump either way.
class IClock {
public:
    virtual ~IClock() = default;

    virtual Instant Now() const = 0;

    /// How far the local clock is ahead of UTC at that moment.
    virtual std::chrono::minutes UtcOffset(Instant at) const = 0;
};

} // namespace Engine
