/*
 * Reads the system's wall clock and finds the local offset from UTC at a given instant.
 */
#include "platform/system_clock.hpp"

#include <ctime>

namespace Platform {

using namespace std::chrono;

Engine::Instant SystemClock::Now() const
{
    return floor<Engine::TimeSpan>(system_clock::now());
}

minutes SystemClock::UtcOffset(Engine::Instant at) const
{
    const std::time_t moment = floor<seconds>(at).time_since_epoch().count();
    std::tm local{};
    // Seconds east of UTC: 19800 gives 330 minutes. A failed conversion gives zero.
    return localtime_r(&moment, &local) ? duration_cast<minutes>(seconds(local.tm_gmtoff)) : 0min;
}

} // namespace Platform
