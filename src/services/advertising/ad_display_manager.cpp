/*
 * Starts an endless loop shortly after boot that asks for an interstitial after each interval
 * unless the lock is set.
 */
#include "services/advertising/ad_display_manager.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr auto BootDelay = 3s;

} // namespace

AdDisplayManager::AdDisplayManager(Ref<IAdvertisementService> advertisementService, Named<"interval", Seconds> interval)
    : ICustomBootInitializable(10), _advertisementService(std::move(advertisementService)), _interval(interval.value)
{}

Task<> AdDisplayManager::BootInitializeAsync()
{
    UnLockAd();
    co_await Delay(BootDelay);
    // Not awaited, since the loop never returns and boot would wait for it forever.
    ShowAdsForever().Forget();
}

Task<> AdDisplayManager::ShowAdsForever()
{
    while (true) {
        co_await Delay(_interval);
        // Read only when the interval ends.
        if (!_lockedAd) {
            _advertisementService->ShowInterstitialAsync().Forget();
        }
    }
}

} // namespace Quorbel::Rerudar
