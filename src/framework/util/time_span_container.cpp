#include "framework/util/time_span_container.hpp"

#include <limits>
#include <stdexcept>

namespace Brindlework {

TimeSpan TimeSpanContainer::ToTimeSpan() const
{
    // Each product fits 64 bits with room to spare; only the conversion to ticks can overflow.
    const std::int64_t seconds = std::int64_t{_days} * 86'400 + std::int64_t{_hours} * 3'600 +
                                 std::int64_t{_minutes} * 60 + std::int64_t{_seconds};
    constexpr std::int64_t ticksPerSecond = TimeSpan::period::den;
    constexpr std::int64_t limit = std::numeric_limits<TimeSpan::rep>::max() / ticksPerSecond;
    if (seconds > limit || seconds < -limit) {
        throw std::out_of_range("The duration is too long for a time span");
    }
    return TimeSpan(seconds * ticksPerSecond);
}

} // namespace Brindlework
