/*
 * Computes the refresher's sleep from a regular delay, which AddTimer narrows, and an optional
 * nap, which UpdateNapTime sets for one sleep. EndSleep has to follow each sleep, or the old nap
 * would shape the next one.
 */
#include "services/time/sequences/refresher_sleep.hpp"

#include "engine/serialization/json/time_text.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Quorbel::TimeServices {
namespace {

constexpr TimeSpan ShortestSleep = 1ms;

} // namespace

TimeSpan MinRefreshPeriod(TimeSpan first, TimeSpan second)
{
    if (first <= 0s || second <= 0s) {
        throw std::invalid_argument(fmt::format("Refresh periods must be positive! t1: {}, t2: {}",
                                                Engine::Json::FormatTimeSpan(first),
                                                Engine::Json::FormatTimeSpan(second)));
    }
    // Periods of 1500 ms and 1000 ms give 500 ms. Two spans below 1 ms both count as 0, and the
    // result is raised to 1 ms.
    return std::max<TimeSpan>(ShortestSleep, 1ms * std::gcd(first / 1ms, second / 1ms));
}

void RefresherSleep::AddTimer(TimeSpan refreshPeriod, bool isOnlyOne)
{
    // A lone timer sets the delay outright. Combining 7 s with the idle 30 s would give wakes
    // every 1 s.
    _minDelay = isOnlyOne ? refreshPeriod : MinRefreshPeriod(refreshPeriod, _minDelay);
}

void RefresherSleep::UpdateNapTime(TimeSpan distance)
{
    // A refresh no sooner than the regular delay needs no nap. Several naps combine: 300 ms and
    // 200 ms give 100 ms.
    if (distance < _minDelay) {
        // A resumed timer can be due at this very moment.
        const TimeSpan nap = distance > 0s ? distance : ShortestSleep;
        _napTime = _napTime ? MinRefreshPeriod(*_napTime, nap) : nap;
    }
}

void RefresherSleep::EndSleep(bool anyTimerWorks)
{
    _napTime.reset();
    if (!anyTimerWorks) {
        _minDelay = MaxRefreshPeriod;
    }
}

} // namespace Quorbel::TimeServices
