/*
 * Runs each action in its own coroutine loop, which ends when its cancellation source is
 * cancelled, either by the returned handle or by the shared lifetime source.
 */
#include "services/time/periodic_callbacks.hpp"

#include "engine/core/unhandled.hpp"

namespace Quorbel::TimeServices {
namespace {

// The clock is held by shared pointer, so the loop can still use it after the object that started
// it is gone.
Task<> RunLightweightTimerAsync(std::shared_ptr<const INowProvider> clock, PeriodicAction action, TimeSpan period,
                                bool startRightNow, CancellationToken token)
{
    const DateTime startTime = clock->Now();
    // With an immediate start, call 0 reports zero elapsed time and the first call after a delay
    // is number 1; otherwise that delayed call is number 0. Later elapsed times come from the
    // clock, not from counter times period.
    int counter = 0;
    if (startRightNow) {
        Engine::Guarded([&] { action(counter++, TimeSpan::zero()); });
    }
    while (co_await RanToEnd(Delay(period, token))) {
        Engine::Guarded([&] { action(counter++, clock->Now() - startTime); });
    }
}

} // namespace

Subscription PeriodicCallbacks::Start(PeriodicAction action, TimeSpan period, bool startRightNow)
{
    if (!action) {
        return {};
    }
    const auto source = std::make_shared<CancellationTokenSource>();
    const auto link = std::make_shared<Subscription>(_lifetime.Token().Register([source] { source->Cancel(); }));
    RunLightweightTimerAsync(_nowProvider, std::move(action), period, startRightNow, source->Token()).Forget();
    return Subscription([source, link] {
        // Unregisters from the lifetime source first, so that it no longer refers to this loop's
        // source.
        link->Dispose();
        source->Cancel();
    });
}

} // namespace Quorbel::TimeServices
