#pragma once

#include "engine/core/time/duration.hpp"

#include <algorithm>
#include <chrono>
#include <compare>

namespace Engine {

/// A moment in UTC.
using Instant = std::chrono::sys_time<TimeSpan>;

/// What a clock on the wall shows, in no particular zone.
using ClockReading = std::chrono::local_time<TimeSpan>;

/// A moment together with the way a wall clock showed it. Comparing and subtracting go by the moment, so a span across
/// a change of daylight saving or of time zone is the time that really passed. The default is the zero date-time,
/// 0001-01-01T00:00:00, and the last is 9999-12-31T23:59:59.9999999.
class DateTime final {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr ClockReading MinReading{std::chrono::local_days(std::chrono::year(1) / 1 / 1)};
    static constexpr ClockReading MaxReading{std::chrono::local_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1)};

    constexpr DateTime() = default;

    static constexpr DateTime Utc(Instant instant) { return {instant, {}, Kind::Utc}; }
    static constexpr DateTime Local(Instant instant, std::chrono::minutes offset)
    {
        return {instant, offset, Kind::Local};
    }
    static constexpr DateTime Unspecified(ClockReading reading)
    {
        return {Instant(reading.time_since_epoch()), {}, Kind::Unspecified};
    }

    constexpr Kind GetKind() const { return _kind; }
    constexpr Instant ToInstant() const { return _instant; }
    constexpr std::chrono::minutes Offset() const { return _offset; }
    constexpr ClockReading Reading() const { return ClockReading(_instant.time_since_epoch() + _offset); }

    /// The calendar day of the reading.
    constexpr std::chrono::local_days Day() const { return std::chrono::floor<std::chrono::days>(Reading()); }

    /// Stops at the first or the last date-time that the clock can read, however long the span: a moment past them
    /// could be neither written nor read back.
    constexpr DateTime operator+(TimeSpan span) const
    {
        const TimeSpan first = MinReading.time_since_epoch() - _offset;
        const TimeSpan last = MaxReading.time_since_epoch() - _offset;
        const TimeSpan from = _instant.time_since_epoch();
        // Compared before adding, as the sum itself may not fit.
        if (span > TimeSpan::zero() && from > last - span) {
            return {Instant(last), _offset, _kind};
        }
        if (span < TimeSpan::zero() && from < first - span) {
            return {Instant(first), _offset, _kind};
        }
        return {Instant(std::clamp(from + span, first, last)), _offset, _kind};
    }
    constexpr DateTime operator-(TimeSpan span) const
    {
        return *this + (span == TimeSpan::min() ? TimeSpan::max() : -span);
    }
    constexpr TimeSpan operator-(const DateTime& earlier) const { return _instant - earlier._instant; }
    constexpr bool operator==(const DateTime& other) const { return _instant == other._instant; }
    constexpr auto operator<=>(const DateTime& other) const { return _instant <=> other._instant; }

private:
    constexpr DateTime(Instant instant, std::chrono::minutes offset, Kind kind)
        : _instant(instant), _offset(offset), _kind(kind)
    {}

    Instant _instant = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    std::chrono::minutes _offset{0};
    Kind _kind = Kind::Unspecified;
};

} // namespace Engine
