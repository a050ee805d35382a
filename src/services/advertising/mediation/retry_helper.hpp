#pragma once

#include "services/advertising/advertisement_status.hpp"

#include <functional>

namespace Dravel::Advertisement::RetryHelper {

/// Calls the action after a wait in real time, unless the token is cancelled first.
inline Task<> InvokeAfter(Seconds delay, std::function<void()> action, CancellationToken token)
{
    co_await DelayRealTime(delay, token);
    action();
}

} // namespace Dravel::Advertisement::RetryHelper
