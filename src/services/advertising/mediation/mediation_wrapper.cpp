/*
 * Drives the load, show and reload cycle of one advert through its events. Each event passes
 * through `Receive`, which updates the loading flags, lets the subclass react through `Handle`,
 * tells the listeners and last decides on a new load. A failed load goes through `ScheduleRetry`
 * and `RetryLoad` instead of `LoadAd`.
 */
#include "services/advertising/mediation/mediation_wrapper.hpp"

#include "engine/core/math/random.hpp"
#include "services/advertising/mediation/retry_helper.hpp"

#include <algorithm>
#include <cmath>

namespace Dravel::Advertisement {

using Engine::AdvertEvent;

namespace {

constexpr float _baseRetryDelaySeconds = 10.0F;
constexpr float _maxRetryDelaySeconds = 120.0F;

} // namespace

AMediationWrapper::AMediationWrapper(std::shared_ptr<Engine::IAdvert> advert, const Wording& wording)
    : _advert(std::move(advert)),
      _wording(wording),
      _events(
          _advert->Events().Subscribe([this](AdvertEvent event, const std::string& detail) { Receive(event, detail); }))
{
    // Comes after the subscription in the initialiser list, so that an answer to this first load
    // is heard.
    LoadAd();
}

void AMediationWrapper::Dispose()
{
    _isDisposed = true;
    _events.Dispose();
    _retry.Cancel();
}

Observable<> AMediationWrapper::On(AdvertEvent event) const
{
    return Observable<>([handled = _handled.AsObservable(), event](Engine::Observer<> observer) {
        return handled.Where([event](AdvertEvent each) { return each == event; })
            .Subscribe([onNext = std::move(observer.onNext)](AdvertEvent) { onNext(); });
    });
}

void AMediationWrapper::LoadAd()
{
    if (!_isDisposed && !_isLoaded && !_isLoading && !_advert->IsReady()) {
        TryLoadOnce();
    }
}

void AMediationWrapper::Receive(AdvertEvent event, const std::string& detail)
{
    if (event == AdvertEvent::Loaded) {
        Info(_wording.loaded);
        _isLoaded = true;
        _isLoading = false;
        _retryAttempt = 0;
    } else if (event == AdvertEvent::LoadFailed) {
        // `_isLoading` stays true here, which makes `LoadAd` do nothing while a retry is pending.
        Warning(std::string(_wording.loadFailed) + detail);
        _isLoaded = false;
        ScheduleRetry();
    }
    // A caller that throws must not keep the next advert from loading.
    Engine::Guarded([&] { Handle(event, detail); });
    _handled.Emit(event);
    if (event == AdvertEvent::Closed || event == AdvertEvent::DisplayFailed) {
        // Loads only if `_isLoaded` has been cleared by then, which is what `MarkUsedUp` is for.
        LoadAd();
    }
}

void AMediationWrapper::TryLoadOnce()
{
    Info(_wording.loading);
    _isLoading = true;
    _advert->Load();
}

void AMediationWrapper::ScheduleRetry()
{
    // The attempt is counted before use, so the limits run 20, 40, 80 and then 120 seconds, as 160
    // is capped.
    const float window = std::min(std::ldexp(_baseRetryDelaySeconds, ++_retryAttempt), _maxRetryDelaySeconds);
    const Seconds delay(Engine::Random::Range(0.0F, window));
    Warning(fmt::format("Retrying in {:.1f} seconds (attempt {})", delay.count(), _retryAttempt));
    RetryHelper::InvokeAfter(delay, [this] { RetryLoad(); }, _retry.Restart()).Forget();
}

void AMediationWrapper::RetryLoad()
{
    // Goes round `LoadAd`, whose check of `_isLoading` would refuse the retry.
    if (!_isLoaded) {
        TryLoadOnce();
    }
}

} // namespace Dravel::Advertisement
