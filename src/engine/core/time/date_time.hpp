#pragma once

#include "engine/core/time/duration.hpp"

#include <chrono>
#include <compare>

namespace Engine {

/// A moment in UTC.
using Instant = std::chrono::sys_time<TimeSpan>;

/// What a clock on the wall shows, in no particular zone.
using ClockReading = std::chrono::local_time<TimeSpan>;

/// A moment together with the way a wall clock showed it. Comparing and subtracting go by the moment, so a span across
/// a change of daylight saving or of time zone is the time that really passed. The default is the zero date-time,
/// 0001-01-01T00:00:00.
class DateTime final {
public:
    enum class Kind { Unspecified, Utc, Local };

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

    constexpr DateTime operator+(TimeSpan span) const { return {_instant + span, _offset, _kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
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
