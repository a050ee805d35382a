/*
 * Limits how often interstitials are shown by comparing a clock's reading with the time of the
 * last request let through. The clock sits behind an interface, so the limit can be run against a
 * different source of time.
 */
#pragma once

#include "services/advertising/timed/package_service.hpp"

namespace QuorbelAdvertisements {

class IAdvertisementsTimeService {
public:
    virtual ~IAdvertisementsTimeService() = default;
    virtual Seconds CurrentTime() const = 0;
};

// Counts on the real timeline from the start, which is why a `_lastShow` of zero stands for the
// application's start.
class AdvertisementsVeltTimeService final : public IAdvertisementsTimeService {
public:
    Seconds CurrentTime() const override { return Time::SinceStart(Engine::Timeline::Real); }
};

class ITimedInterstitialService {
public:
    virtual ~ITimedInterstitialService() = default;
    virtual Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() = 0;
};

/// Passes a request on only when more than the interval has gone by since the last that it passed on, or since the
/// application started. Any other fails.
class TimedInterstitialService final : public ITimedInterstitialService {
public:
    TimedInterstitialService(Ref<IAdvertisementService> advertisementsService,
                             Ref<IAdvertisementsTimeService> advertisementsTimeService,
                             Named<"interval", Seconds> interval)
        : _advertisementsService(std::move(advertisementsService)),
          _advertisementsTimeService(std::move(advertisementsTimeService)),
          _interval(interval.value)
    {}

    // Takes effect at the next request and is measured from the same last show, so the time
    // already waited still counts.
    void SetInterval(Seconds interval) { _interval = interval; }

    Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() override
    {
        const Seconds now = _advertisementsTimeService->CurrentTime();
        // With an interval of 60 seconds, a request at 60 fails and one at 61 passes; the next can
        // pass only after 121. A refused request leaves `_lastShow` alone.
        if (now - _lastShow <= _interval) {
            co_return AdvertisementStatus::Failed;
        }
        // Set before the wait, so a second request made while the advert is showing is refused.
        // The interval is used up whatever status comes back.
        _lastShow = now;
        co_return co_await _advertisementsService->ShowInterstitialAsync();
    }

private:
    Ref<IAdvertisementService> _advertisementsService;
    Ref<IAdvertisementsTimeService> _advertisementsTimeService;
    Seconds _interval;
    Seconds _lastShow{0};
};

} // namespace QuorbelAdvertisements
