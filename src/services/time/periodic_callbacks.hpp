#pragma once

#include "services/time/time_service.hpp"

namespace Quorbel::TimeServices {

/// Runs each periodic action in a small loop of its own, until its handle is let go or this object is. What an action
/// throws is reported, and its loop goes on.
class PeriodicCallbacks final {
public:
    PeriodicCallbacks() = default;
    PeriodicCallbacks(const PeriodicCallbacks&) = delete;
    ~PeriodicCallbacks() { _lifetime.Cancel(); }

    Subscription Start(PeriodicAction action, TimeSpan period, bool startRightNow);

private:
    CancellationTokenSource _lifetime;
};

} // namespace Quorbel::TimeServices
