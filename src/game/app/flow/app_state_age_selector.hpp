/*
 * Declares the state that waits for the player's age. Unlike the boot and advert states it does
 * not carry IBackgroundableAppState, so the loading screen is lowered once it has been reached and
 * the age screen can be seen.
 */
#pragma once

#include "engine/ports/device.hpp"
#include "framework/brindlework/disposables_cache.hpp"
#include "game/app/flow/app_state_service.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "services/advertising/young_mode_service.hpp"

namespace Quorbel::Rerudar::App {

/// Shows the age screen, and moves on when an age has been applied.
class AppStateAgeSelector final : public IAsyncStateHandler {
public:
    void Construct(Ref<IAppStateService> appStateService, Ref<View::IMainScreenService> mainScreenService,
                   Ref<Advertisements::IYoungModeService> youngModeService, Ref<Engine::IDevice> device);

    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override;
    // Completes at once, since the way out is MoveOn, which the age event runs.
    Task<> OnPostEnterAsync() override { return CompletedTask(); }

private:
    void MoveOn();

    Ref<IAppStateService> _appStateService;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<Advertisements::IYoungModeService> _youngModeService;
    Ref<Engine::IDevice> _device;
    // Holds the AgeApplied subscription, whose callback captures this; OnExitAsync disposes of it.
    Brindlework::DisposablesCache _disposablesCache;
};

} // namespace Quorbel::Rerudar::App
