/*
 * Forwards each call to the static `Advertisement` facade and wraps the two that end in a callback
 * into tasks through `Request`. Initialisation only starts the facade: its task is complete on
 * return, and success arrives later through `OnInitSuccess`.
 */
#include "services/advertising/mediation_advertisement_service.hpp"

#include "services/advertising/facade/advertisement.hpp"

namespace Quorbel::Rerudar {

using Dravel::Advertisement::Advertisement;
using Dravel::Advertisement::EndCallback;

namespace {

// Runs `start` before returning, so whatever it throws reaches the caller directly and not through
// the task. The name is copied into the callback, which may run after the view's text is gone.
// Only the first status counts, since `TrySetResult` ignores later ones.
Task<AdvertisementStatus> Request(std::string_view name, Engine::FunctionRef<void(EndCallback)> start)
{
    Log::Info("[Prof] {} 1", name);
    const TaskCompletionSource<AdvertisementStatus> ended;
    Log::Info("[Prof] {} 2", name);
    start([name = std::string(name), ended](AdvertisementStatus status) {
        Log::Info("[Prof] {} 3", name);
        ended.TrySetResult(status);
    });
    return ended.GetTask();
}

} // namespace

Task<> MediationAdvertisementService::InitializeAsync(int age)
{
    if (_initialized) {
        throw std::logic_error("Already initialized");
    }
    // Subscribed before the facade starts, so that a success reported during the call is not
    // missed.
    _initSuccess = Advertisement::OnInitSuccess().Subscribe([this] { _initialized = true; });
    Advertisement::Initialize(age);
    return CompletedTask();
}

void MediationAdvertisementService::ShowBanner()
{
    Advertisement::ShowBanner();
}

void MediationAdvertisementService::HideBanner()
{
    Advertisement::HideBanner();
}

Task<AdvertisementStatus> MediationAdvertisementService::ShowInterstitialAsync()
{
    return Request("ShowInterstitialAsync", [](const EndCallback& end) { Advertisement::ShowInterstitial(end, ""); });
}

Task<AdvertisementStatus> MediationAdvertisementService::ShowRewardedAsync(std::string /*tag*/)
{
    // An exception at the start becomes a `Failed` result here, whereas `ShowInterstitialAsync`
    // lets it through to its caller.
    try {
        return Request("ShowRewardedAsync", [](const EndCallback& end) {
            Advertisement::ShowReward(end, "", /*resetInterstitialTimer=*/true);
        });
    } catch (const std::exception& error) {
        Log::Error("[Prof] ShowRewardedAsync Erroe: {}", error.what());
        const TaskCompletionSource<AdvertisementStatus> failed;
        failed.TrySetResult(AdvertisementStatus::Failed);
        return failed.GetTask();
    }
}

} // namespace Quorbel::Rerudar
