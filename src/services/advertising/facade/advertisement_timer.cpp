#include "services/advertising/facade/advertisement_timer.hpp"

namespace Dravel::Advertisement {

void AdvertisementTimer::Start(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler)
{
    if (std::exchange(_running, true)) {
        return;
    }
    _currentValue = _startValue = seconds;
    // A stopped routine may still be finishing its tick, and would otherwise go on counting beside the new one.
    Run(loop, std::move(handler), _routine.Restart()).Forget();
}

void AdvertisementTimer::Reset()
{
    Unpause();
    _currentValue = _startValue;
}

Task<> AdvertisementTimer::Run(bool loop, std::shared_ptr<ITimerHandler> handler, CancellationToken token)
{
    while (_running) {
        co_await DelayRealTime(1s, token);
        --_currentValue;
        co_await WaitUntil([this] { return !_paused; }, token);
        if (_currentValue >= 0) {
            continue;
        }
        co_await handler->Execute();
        token.ThrowIfCancellationRequested();
        if (loop) {
            Reset();
        } else {
            Stop();
        }
    }
}

} // namespace Dravel::Advertisement
