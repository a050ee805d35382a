/*
 * Declares the advertisement service that game code awaits, with enabling and disabling the
 * service meaning no more than showing and hiding the banner.
 */
#pragma once

#include "services/advertising/advertisement_service.hpp"

namespace Quorbel::Rerudar {

/// Turns the callbacks of the `Advertisement` facade into tasks.
class MediationAdvertisementService final : public IAdvertisementService {
public:
    Task<> InitializeAsync(int age) override;
    void Enable() override { ShowBanner(); }
    void Disable() override { HideBanner(); }
    void ShowBanner() override;
    void HideBanner() override;
    Task<AdvertisementStatus> ShowInterstitialAsync() override;
    Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override;

private:
    Subscription _initSuccess;
    // Turns true when the facade reports success, not when `InitializeAsync` returns.
    bool _initialized = false;
};

} // namespace Quorbel::Rerudar
