/*
 * Keeps the player on the age screen until an age is applied, then starts the transition to advert
 * initialisation. Entering shows the screen first and subscribes afterwards. The subscription goes
 * into the disposables cache, which is emptied when the state is left.
 */
#include "game/app/flow/app_state_age_selector.hpp"

#include "game/app/flow/app_state_advert_service_initialization.hpp"
#include "game/app/flow/start_up.hpp"
#include "game/shell/age/neutral_age_screen.hpp"

namespace Quorbel::Rerudar::App {

void AppStateAgeSelector::Construct(Ref<IAppStateService> appStateService,
                                    Ref<View::IMainScreenService> mainScreenService,
                                    Ref<Advertisements::IYoungModeService> youngModeService,
                                    Ref<Engine::IDevice> device)
{
    _appStateService = std::move(appStateService);
    _mainScreenService = std::move(mainScreenService);
    _youngModeService = std::move(youngModeService);
    _device = std::move(device);
}

Task<> AppStateAgeSelector::OnEnterAsync()
{
    co_await _mainScreenService->ShowScreen<View::UiScreens::INeutralAgeScreen>();
    _youngModeService->AgeApplied().Subscribe([this] { MoveOn(); }).AddTo(_disposablesCache);
}

Task<> AppStateAgeSelector::OnExitAsync()
{
    // Ends the subscription, so an age applied after this state has been left no longer starts a
    // transition from here.
    _disposablesCache.DisposeAll();
    co_return;
}

void AppStateAgeSelector::MoveOn()
{
    // The event callback cannot await, so the transition runs detached. QuitIfFails stands around
    // it because no caller is left to receive its exception.
    QuitIfFails(_appStateService->GoToStateAsync<AppStateAdvertServiceInitialization>(), _device).Forget();
}

} // namespace Quorbel::Rerudar::App
