/*
 * Brings the services up in a fixed order and then picks the next state. The awaited steps hold
 * the boot back: first the boot list, then young mode, then the rate-me service. Tracking,
 * analytics and the skin factory are started and left to run, so nothing here may count on their
 * having finished.
 */
#include "game/app/flow/app_state_boot.hpp"

#include "framework/zarnoc/boot_sequence.hpp"
#include "game/app/flow/app_state_advert_service_initialization.hpp"
#include "game/app/flow/app_state_age_selector.hpp"

namespace Quorbel::Rerudar::App {

void AppStateBoot::Construct(Ref<IAppStateService> appStateService,
                             std::vector<Ref<ICustomBootInitializable>> bootInitializables,
                             Ref<Advertisements::IYoungModeService> youngModeService,
                             Ref<View::IRateMePopupService> rateMePopupService,
                             Ref<IAppTrackingTransparencyService> inAppTrackingTransparencyService,
                             Ref<Engine::IAnalytics> analytics, Ref<Customization::ISkinFactory> skinFactory)
{
    _appStateService = std::move(appStateService);
    _bootInitializables = std::move(bootInitializables);
    _youngModeService = std::move(youngModeService);
    _rateMePopupService = std::move(rateMePopupService);
    _inAppTrackingTransparencyService = std::move(inAppTrackingTransparencyService);
    _analytics = std::move(analytics);
    _skinFactory = std::move(skinFactory);
}

Task<> AppStateBoot::OnEnterAsync()
{
    _inAppTrackingTransparencyService->RequestAuthorizationTracking().Forget();
    // The later steps start only when the whole list has completed. An exception from it leaves
    // the coroutine here, and none of them run.
    co_await Zarnoc::Override::BootInOrder(_bootInitializables);
    AnalyticsStartService::InitializeAsync(_analytics).Forget();
    // Must complete before OnPostEnterAsync, which reads IsAgeAsked from this service.
    co_await _youngModeService->InitializeAsync();
    co_await _rateMePopupService->InitializeAsync();
    // The wardrobe goes on loading behind the states that follow; whoever needs it waits through a call of its own.
    _skinFactory->Initialize().Forget();
}

Task<> AppStateBoot::OnPostEnterAsync()
{
    // A player who has already been asked goes straight to the adverts. Otherwise the age selector
    // comes first, and it leads on to the same advert state.
    return _youngModeService->IsAgeAsked() ? _appStateService->GoToStateAsync<AppStateAdvertServiceInitialization>()
                                           : _appStateService->GoToStateAsync<AppStateAgeSelector>();
}

} // namespace Quorbel::Rerudar::App
