#pragma once

#include "services/advertising/advertisement_status.hpp"

namespace Dravel::Advertisement {

/// What happens when the countdown runs out.
class ITimerHandler {
public:
    virtual ~ITimerHandler() = default;

    virtual void Initialize() {}

    /// The countdown waits for this to end.
    virtual Task<> Execute() = 0;
};

/// A countdown that ticks once a second of real time and runs out on the tick that takes it below zero. A pause or a
/// stop lets the tick in progress finish.
class AdvertisementTimer final {
public:
    ~AdvertisementTimer() { _routine.Cancel(); }

    /// While the countdown runs, only takes the new start value and looping for the next round.
    void Start(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler);
    void Stop() { _running = _paused = false; }
    void Pause() { _paused = _running; }
    void Unpause() { _paused = false; }

    /// Back to the start value, and not paused.
    void Reset();

private:
    Task<> Run(std::shared_ptr<ITimerHandler> handler, CancellationToken token);

    CancellationTokenSource _routine;
    int _startValue = 0;
    int _currentValue = 0;
    bool _running = false;
    bool _paused = false;
    bool _loop = false;
};

} // namespace Dravel::Advertisement
