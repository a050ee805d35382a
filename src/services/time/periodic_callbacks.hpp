#pragma once

#include "services/time/now_provider.hpp"
#include "services/time/time_service.hpp"

#include <memory>

namespace Quorbel::TimeServices {

/// Runs each periodic action in a small loop of its own, until its handle is let go or this object is. What an action
/// throws is reported, and its loop goes on.
class PeriodicCallbacks final {
public:
    explicit PeriodicCallbacks(std::shared_ptr<const INowProvider> nowProvider) : _nowProvider(std::move(nowProvider))
    {}
    PeriodicCallbacks(const PeriodicCallbacks&) = delete;
    ~PeriodicCallbacks() { _lifetime.Cancel(); }

    Subscription Start(PeriodicAction action, TimeSpan period, bool startRightNow);

private:
    std::shared_ptr<const INowProvider> _nowProvider;
    CancellationTokenSource _lifetime;
};

} // namespace Quorbel::TimeServices
