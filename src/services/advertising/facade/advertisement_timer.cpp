#include "services/advertising/facade/advertisement_timer.hpp"

namespace Dravel::Advertisement {

void AdvertisementTimer::Start(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler)
{
    _loop = loop;
    _startValue = seconds;
    if (std::exchange(_running, true)) {
        return;
    }
    _currentValue = seconds;
    // A stopped routine may still be finishing its tick, and would otherwise go on counting beside the new one.
    Run(std::move(handler), _routine.Restart()).Forget();
}

void AdvertisementTimer::Reset()
{
    Unpause();
    _currentValue = _startValue;
}

Task<> AdvertisementTimer::Run(std::shared_ptr<ITimerHandler> handler, CancellationToken token)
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
        if (_loop) {
            Reset();
        } else {
            Stop();
        }
    }
}

} // namespace Dravel::Advertisement
