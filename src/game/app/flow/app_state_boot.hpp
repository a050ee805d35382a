/*
 * Declares the state that the bootstrap enters after the splash. It is marked as backgroundable,
 * so the loading screen stays up while the flow passes on to the state that follows.
 */
#pragma once

#include "framework/customization/skin_factory.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "game/app/flow/app_state_service.hpp"
#include "game/app/flow/start_up.hpp"
#include "game/shell/rate_me/rate_me_popup_service.hpp"
#include "services/advertising/young_mode_service.hpp"

namespace Quorbel::Rerudar::App {

/// Starts every service, one after another, and then moves on: to the age selector if the age was never given.
class AppStateBoot final : public IAsyncStateHandler, public IBackgroundableAppState {
public:
    // Must run before the state is entered, since the other methods use these references without a
    // null check.
    void Construct(Ref<IAppStateService> appStateService, std::vector<Ref<ICustomBootInitializable>> bootInitializables,
                   Ref<Advertisements::IYoungModeService> youngModeService,
                   Ref<View::IRateMePopupService> rateMePopupService,
                   Ref<IAppTrackingTransparencyService> inAppTrackingTransparencyService,
                   Ref<Engine::IAnalytics> analytics, Ref<Customization::ISkinFactory> skinFactory);

    Task<> OnEnterAsync() override;
    // Nothing is undone here; the skin loading started on entry carries on into the later states.
    Task<> OnExitAsync() override { return CompletedTask(); }
    Task<> OnPostEnterAsync() override;

private:
    Ref<IAppStateService> _appStateService;
    // Handed whole to BootInOrder, which completes before analytics, young mode and rate-me are
    // started.
    std::vector<Ref<ICustomBootInitializable>> _bootInitializables;
    // Used twice: initialised on entry, then asked after entry whether the age selector can be
    // skipped.
    Ref<Advertisements::IYoungModeService> _youngModeService;
    Ref<View::IRateMePopupService> _rateMePopupService;
    Ref<IAppTrackingTransparencyService> _inAppTrackingTransparencyService;
    Ref<Engine::IAnalytics> _analytics;
    Ref<Customization::ISkinFactory> _skinFactory;
};

} // namespace Quorbel::Rerudar::App
