#pragma once

#include "services/advertising/advertising_source.hpp"
#include "services/advertising/mediation/mediation_wrapper.hpp"

namespace Dravel::Advertisement {

/// The banner starts hidden, and can be shown only once it has loaded.
class MediationBannerWrapper final : public AMediationWrapper {
public:
    MediationBannerWrapper(Engine::IAdvertMediation& mediation, std::string_view unitId);

    Observable<> OnAdLoadFailed() const { return On(Engine::AdvertEvent::LoadFailed); }

    bool IsReady() const { return IsLoaded(); }
    void Show();
    void Hide();
    void Destroy();

private:
    void Handle(Engine::AdvertEvent event, const std::string& detail) override;

    bool _isShowed = false;
};

/// Serves one request at a time for an advert that fills the screen, and ends each with exactly one status.
class AMediationFullScreenWrapper : public AMediationWrapper {
public:
    Observable<> OnAdClosed() const { return On(Engine::AdvertEvent::Closed); }

    bool IsReady() const { return Advert().IsReady(); }

protected:
    using AMediationWrapper::AMediationWrapper;

    /// Why a request cannot be served just now, if it cannot.
    std::optional<AdvertisementStatus> Refusal(std::string_view placementName) const;
    void Refuse(const EndCallback& endCallback, AdvertisementStatus refusal);
    void Present(EndCallback endCallback, std::string_view placementName);
    void End(AdvertisementStatus status);
    void Handle(Engine::AdvertEvent event, const std::string& detail) override;

private:
    /// Of the request whose advert is on screen.
    EndCallback _callback;
};

class MediationInterstitialAdWrapper final : public AMediationFullScreenWrapper {
public:
    MediationInterstitialAdWrapper(Engine::IAdvertMediation& mediation, std::string_view unitId);

    Observable<> OnAdDisplayed() const { return On(Engine::AdvertEvent::Displayed); }
    Observable<> OnAdClicked() const { return On(Engine::AdvertEvent::Clicked); }

    void ShowAd(EndCallback endCallback, std::string_view placementName);

private:
    void Handle(Engine::AdvertEvent event, const std::string& detail) override;
};

/// A request is completed only if the reward was reported before its advert closed.
class MediationRewardAd final : public AMediationFullScreenWrapper {
public:
    MediationRewardAd(Engine::IAdvertMediation& mediation, std::string_view unitId);

    Observable<> OnRewardEarned() const { return On(Engine::AdvertEvent::Rewarded); }

    void ShowReward(EndCallback endCallback, std::string_view placementName);

private:
    void Handle(Engine::AdvertEvent event, const std::string& detail) override;

    bool _rewardReceived = false;
};

} // namespace Dravel::Advertisement
