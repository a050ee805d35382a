#pragma once

#include "services/advertising/advertisement_status.hpp"

#include <functional>
#include <string_view>

namespace Dravel::Advertisement {

using EndCallback = std::function<void(AdvertisementStatus)>;

/// What actually shows adverts for the facade. Every request to show one calls its end callback exactly once.
class IAdvertisingSource {
public:
    virtual ~IAdvertisingSource() = default;

    virtual Observable<> OnInterstitialClosed() const = 0;
    virtual Observable<> OnRewardClosed() const = 0;
    virtual Observable<> OnBannerLoaded() const = 0;

    /// One of these two comes before `Initialize`.
    virtual void EnableYoungMode() = 0;
    virtual void DisableYoungMode() = 0;
    virtual void Initialize(std::function<void()> onInitSuccess, std::function<void()> onInitFailed) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardReady() const = 0;
    virtual bool IsBannerReady() const = 0;

    virtual void ShowInterstitial(EndCallback endCallback, std::string_view placementName) = 0;
    virtual void ShowReward(EndCallback endCallback, std::string_view placementName) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

} // namespace Dravel::Advertisement
