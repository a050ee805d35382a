#pragma once

#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "services/advertising/advertisement_service.hpp"

namespace Quorbel::Rerudar {

/// Lets a screen that must not be interrupted hold off the periodic interstitial. The lock is a flag, not a count, and
/// does nothing to an advert that is on screen already.
class IAdDisplayManager {
public:
    virtual ~IAdDisplayManager() = default;

    virtual void LockAd() = 0;
    virtual void UnLockAd() = 0;
};

/// Asks for an interstitial at a fixed interval of game time, from boot to the end of the run. A request that falls due
/// under the lock is skipped, not put off.
class AdDisplayManager final : public IAdDisplayManager, public ICustomBootInitializable {
public:
    AdDisplayManager(Ref<IAdvertisementService> advertisementService, Named<"interval", Seconds> interval);

    void LockAd() override { _lockedAd = true; }
    void UnLockAd() override { _lockedAd = false; }

    Task<> BootInitializeAsync() override;

private:
    Task<> ShowAdsForever();

    Ref<IAdvertisementService> _advertisementService;
    Seconds _interval;
    bool _lockedAd = false;
};

} // namespace Quorbel::Rerudar
