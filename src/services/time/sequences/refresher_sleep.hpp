#pragma once

#include "framework/prelude.hpp"

#include <optional>

namespace Quorbel::TimeServices {

/// The longest span that divides both, in whole milliseconds and at least one. Both must be positive.
TimeSpan MinRefreshPeriod(TimeSpan first, TimeSpan second);

/// Works out how long the refresher may sleep. The regular sleep divides the refresh period of every working timer; a
/// nap replaces it once, to land on a refresh that comes sooner.
class RefresherSleep final {
public:
    static constexpr TimeSpan MaxRefreshPeriod = 30s;

    TimeSpan Length() const { return _napTime.value_or(_minDelay); }

    void AddTimer(TimeSpan refreshPeriod, bool isOnlyOne);
    void UpdateNapTime(TimeSpan distance);
    void EndSleep(bool anyTimerWorks);

private:
    TimeSpan _minDelay = MaxRefreshPeriod;
    std::optional<TimeSpan> _napTime;
};

} // namespace Quorbel::TimeServices
