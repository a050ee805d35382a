/*
 * Turns mediation events for three advert formats into visibility changes and request endings. A
 * full-screen request first passes Refusal, then is either answered at once or held in _callback
 * by Present until an event ends it through End. The subclasses decide which status a close stands
 * for and leave display failures to the shared handler. The banner has no callback; it remembers
 * whether it is meant to be visible and applies that after a load.
 */
#include "services/advertising/mediation/format_wrappers.hpp"

namespace Dravel::Advertisement {

using Engine::AdvertEvent;
using Engine::AdvertFormat;

MediationBannerWrapper::MediationBannerWrapper(Engine::IAdvertMediation& mediation, std::string_view unitId)
    : AMediationWrapper(mediation.CreateAdvert(AdvertFormat::Banner, unitId),
                        {.className = "MediationBannerWrapper",
                         .loading = "Attempting to load banner ad...",
                         .loaded = "Banner ad successfully loaded.",
                         .loadFailed = "Banner load failed: "})
{
    Hide();
}

void MediationBannerWrapper::Show()
{
    // A banner that cannot be shown yet is only loaded, and _isShowed keeps its value. The facade
    // repeats its last banner request once the load is reported.
    if (IsDisposed() || !IsLoaded()) {
        LoadAd();
        return;
    }
    _isShowed = true;
    Advert().Show({});
}

void MediationBannerWrapper::Hide()
{
    if (!IsDisposed()) {
        _isShowed = false;
        Advert().Hide();
    }
}

void MediationBannerWrapper::Destroy()
{
    if (!IsDisposed()) {
        Advert().Destroy();
    }
}

void MediationBannerWrapper::Handle(AdvertEvent event, const std::string& /*detail*/)
{
    if (event != AdvertEvent::Loaded) {
        return;
    }
    // A banner that loads anew keeps the visibility it had.
    if (_isShowed) {
        Show();
    } else {
        Hide();
    }
}

std::optional<AdvertisementStatus> AMediationFullScreenWrapper::Refusal(std::string_view placementName) const
{
    // Tested first, so a caller who comes during a show learns that reason and not that the advert
    // is unready.
    if (_callback) {
        return AdvertisementStatus::AlreadyShowing;
    }
    // The order matters: a disposed advert is never asked whether it is ready or capped.
    if (IsDisposed() || !IsReady() || Advert().IsPlacementCapped(placementName)) {
        return AdvertisementStatus::NotLoaded;
    }
    return std::nullopt;
}

void AMediationFullScreenWrapper::Refuse(const EndCallback& endCallback, AdvertisementStatus refusal)
{
    // Called without a test, so the callback must not be empty. The facade meets this by passing
    // its finisher even when the game gave no callback.
    endCallback(refusal);
    // Loading again prepares for a later request. While another request is being shown there is
    // nothing to fetch.
    if (refusal == AdvertisementStatus::NotLoaded) {
        LoadAd();
    }
}

void AMediationFullScreenWrapper::Present(EndCallback endCallback, std::string_view placementName)
{
    // An answer can come while the advert is still being asked to show.
    _callback = std::move(endCallback);
    try {
        Advert().Show(placementName);
    } catch (...) {
        // No event will end this request, and a callback left here would make Refusal answer
        // AlreadyShowing from then on.
        _callback = nullptr;
        throw;
    }
}

void AMediationFullScreenWrapper::End(AdvertisementStatus status)
{
    MarkUsedUp();
    // Emptied before the call, so the callback may make a new request of this wrapper, and a
    // second ending event finds nobody to tell.
    if (const auto callback = std::exchange(_callback, nullptr)) {
        callback(status);
    }
}

void AMediationFullScreenWrapper::Handle(AdvertEvent event, const std::string& detail)
{
    // Events other than a display failure are ignored at this level.
    if (event == AdvertEvent::DisplayFailed) {
        Warning("Display failed: " + detail);
        End(AdvertisementStatus::Failed);
    }
}

MediationInterstitialAdWrapper::MediationInterstitialAdWrapper(Engine::IAdvertMediation& mediation,
                                                               std::string_view unitId)
    : AMediationFullScreenWrapper(mediation.CreateAdvert(AdvertFormat::Interstitial, unitId),
                                  {.className = "MediationInterstitialAdWrapper",
                                   .loading = "Attempting to load interstitial ad...",
                                   .loaded = "Interstitial ad successfully loaded.",
                                   .loadFailed = "Ad load failed: "})
{}

void MediationInterstitialAdWrapper::ShowAd(EndCallback endCallback, std::string_view placementName)
{
    if (const auto refusal = Refusal(placementName)) {
        Warning(refusal == AdvertisementStatus::AlreadyShowing ? "Interstitial showing."
                                                               : "Ad not ready or placement capped.");
        Refuse(endCallback, *refusal);
        return;
    }
    Present(std::move(endCallback), placementName);
}

void MediationInterstitialAdWrapper::Handle(AdvertEvent event, const std::string& detail)
{
    switch (event) {
    case AdvertEvent::Displayed:
        Info("Ad displayed.");
        break;
    case AdvertEvent::Clicked:
        Info("Ad clicked.");
        break;
    case AdvertEvent::Closed:
        Info("Ad closed.");
        // Closing is enough to complete an interstitial, unlike a rewarded advert.
        End(AdvertisementStatus::Completed);
        break;
    default:
        AMediationFullScreenWrapper::Handle(event, detail);
    }
}

MediationRewardAd::MediationRewardAd(Engine::IAdvertMediation& mediation, std::string_view unitId)
    : AMediationFullScreenWrapper(mediation.CreateAdvert(AdvertFormat::Rewarded, unitId),
                                  {.className = "MediationRewardAd",
                                   .loading = "Attempting to load rewarded ad...",
                                   .loaded = "Rewarded ad successfully loaded.",
                                   .loadFailed = "Ad load failed: "})
{}

void MediationRewardAd::ShowReward(EndCallback endCallback, std::string_view placementName)
{
    if (const auto refusal = Refusal(placementName)) {
        Refuse(endCallback, *refusal);
        return;
    }
    // Cleared only once the request is accepted: an earlier reward cannot complete this request,
    // and a refused request cannot wipe the reward of the advert on screen.
    _rewardReceived = false;
    Present(std::move(endCallback), placementName);
}

void MediationRewardAd::Handle(AdvertEvent event, const std::string& detail)
{
    switch (event) {
    case AdvertEvent::Rewarded:
        Info("Reward earned: " + detail);
        _rewardReceived = true;
        break;
    case AdvertEvent::Closed:
        Info(_rewardReceived ? "Ad closed with status - completed" : "Ad closed with status - canceled");
        // Rewarded followed by Closed ends with Completed; Closed alone ends with Canceled, which
        // leaves the facade's countdown without a reset.
        End(_rewardReceived ? AdvertisementStatus::Completed : AdvertisementStatus::Canceled);
        break;
    default:
        AMediationFullScreenWrapper::Handle(event, detail);
    }
}

} // namespace Dravel::Advertisement
