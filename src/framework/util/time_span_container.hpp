#pragma once

#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

#include <cstdint>

namespace Brindlework {

/// A duration written in configuration as days, hours, minutes and seconds. The parts are simply added, so they may be
/// negative or beyond their usual ranges: 90 minutes is an hour and a half.
class TimeSpanContainer final {
public:
    TimeSpanContainer() = default;
    TimeSpanContainer(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
        : _days(days), _hours(hours), _minutes(minutes), _seconds(seconds)
    {}

    /// A `std::out_of_range` when the sum lies beyond what a `TimeSpan` holds.
    TimeSpan ToTimeSpan() const;

private:
    std::int32_t _days = 0;
    std::int32_t _hours = 0;
    std::int32_t _minutes = 0;
    std::int32_t _seconds = 0;

    ENGINE_FIELDS(TimeSpanContainer, (), _days, _hours, _minutes, _seconds)
};

} // namespace Brindlework
