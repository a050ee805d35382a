#pragma once

#include "services/advertising/mediation/format_wrappers.hpp"
#include "services/advertising/mediation/mediation_settings.hpp"

namespace Engine {
class SceneObject;
}

namespace Dravel::Advertisement {

/// The source that shows the mediation's adverts. Until the mediation has started, and for the whole run if it fails
/// to, nothing is ready and requests end with `NotLoaded`.
class MediationAdapter final : public IAdvertisingSource, public std::enable_shared_from_this<MediationAdapter> {
public:
    /// The object that tells the mediation of pauses goes under `parent`.
    MediationAdapter(MediationSettings settings, Ref<Engine::IAdvertMediation> mediation, Engine::SceneObject& parent);

    Observable<> OnInterstitialClosed() const override { return _interstitialClosed; }
    Observable<> OnRewardClosed() const override { return _rewardClosed; }
    Observable<> OnBannerLoaded() const override { return _bannerLoaded; }
    Observable<> OnInterstitialAdLoaded() const { return _interstitialLoaded; }
    Observable<> OnRewardedAdLoaded() const { return _rewardLoaded; }

    void EnableYoungMode() override;
    void DisableYoungMode() override;
    void SetConsent(bool given) { _mediation->SetConsent(given); }
    void SetupSegment(std::string segmentName, int userAge);

    /// Throws while the mediation is starting and once it has. Without an application key neither callback is called.
    void Initialize(std::function<void()> onInitSuccess, std::function<void()> onInitFailed) override;

    bool IsInterstitialReady() const override { return CheckInitialized() && _interstitial->IsReady(); }
    bool IsRewardReady() const override { return CheckInitialized() && _reward->IsReady(); }
    bool IsBannerReady() const override { return CheckInitialized() && _banner->IsReady(); }

    void ShowInterstitial(EndCallback endCallback, std::string_view placementName) override;
    void ShowReward(EndCallback endCallback, std::string_view placementName) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

private:
    enum class State { NotStarted, Starting, Initialized };

    Task<> StartMediation(std::string appKey, std::function<void()> onInitSuccess, std::function<void()> onInitFailed);
    void CreateWrappers();

    /// Warns when it is not.
    bool CheckInitialized() const;

    MediationSettings _settings;
    Ref<Engine::IAdvertMediation> _mediation;
    State _state = State::NotStarted;
    std::optional<MediationBannerWrapper> _banner;
    std::optional<MediationInterstitialAdWrapper> _interstitial;
    std::optional<MediationRewardAd> _reward;

    Subject<> _interstitialClosed;
    Subject<> _rewardClosed;
    Subject<> _bannerLoaded;
    Subject<> _interstitialLoaded;
    Subject<> _rewardLoaded;
    std::vector<Subscription> _forwarding;
};

} // namespace Dravel::Advertisement
