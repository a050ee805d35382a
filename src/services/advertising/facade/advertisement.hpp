#pragma once

#include "engine/scene/component.hpp"
#include "services/advertising/facade/advertisement_timer.hpp"
#include "services/advertising/facade/request_slot.hpp"

namespace Dravel::Advertisement {

struct AdvertisementConfig;

/// The facade over everything that is global to adverts: the one source, a pending request of each kind, the banner's
/// state and a countdown to interstitials. Setting it up loads a scene with its one instance, which stays for the run.
/// Until then requests end with `NotLoaded`, nothing is ready, and other calls do nothing.
class Advertisement final : public Engine::Component {
public:
    static Observable<> OnInitSuccess();
    static Observable<> OnInitFailed();
    static Observable<> OnInterstitialClosed();
    static Observable<> OnRewardClosed();
    static Observable<> OnBannerLoaded();

    /// Sets up, once a run. The source hears whether the player is a child before it starts, and may still be starting
    /// when this returns.
    static void Initialize(int userAge);

    /// For whoever starts the application, before its first scene: sets up if the configuration asks for that.
    static void AutoInitialize();
    static bool IsInitialized();

    /// The callback may be empty. While it runs its request is still pending, so another of the kind is refused.
    static void ShowInterstitial(const EndCallback& endCallback, std::string_view placementName);
    static void ShowReward(const EndCallback& endCallback, std::string_view placementName, bool resetInterstitialTimer);

    /// What was asked for last is applied again whenever a banner has loaded.
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();

    static bool IsInterstitialReady();
    static bool IsRewardReady();
    static bool IsBannerReady();

    /// With no handler, the countdown shows an interstitial.
    static void StartInterstitialTimer(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler = nullptr);
    static void PauseInterstitialTimer();
    static void UnpauseInterstitialTimer();
    static void ResetInterstitialTimer();
    static void StopInterstitialTimer();

private:
    using Slot = RequestSlot Advertisement::*;

    static void SetUp(const AdvertisementConfig& config, int userAge);

    /// Refuses the request, or puts it in the slot and has it shown.
    static void Request(Slot slot, const EndCallback& endCallback, Engine::FunctionRef<void(Advertisement&)> show);

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void BuildSource(const AdvertisementConfig& config);
    void ListenToSource();
    void ApplyBannerState();
    EndCallback Finisher(Slot slot, bool completionResetsTimer);

    /// Owns a source that is not a component.
    std::shared_ptr<IAdvertisingSource> _ownedSource;
    Ref<IAdvertisingSource> _advertisingSource;
    AdvertisementTimer _timer;
    RequestSlot _interstitialCallback;
    RequestSlot _rewardCallback;
    bool _bannerShowing = false;
};

/// Asks the facade for an interstitial, and waits for its end.
class InterstitialTimerShowHandler final : public ITimerHandler {
public:
    explicit InterstitialTimerShowHandler(std::string placementName) : _placementName(std::move(placementName)) {}

    Task<> Execute() override;

private:
    std::string _placementName;
};

} // namespace Dravel::Advertisement
