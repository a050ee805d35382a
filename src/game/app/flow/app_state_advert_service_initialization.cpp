/*
 * Starts the adverts with the age held by the young-mode service and then hands over to the game
 * state. Entering waits for the advert service to initialise before it asks for a banner, and the
 * post-enter step returns the task of the next transition.
 */
#include "game/app/flow/app_state_advert_service_initialization.hpp"

#include "game/app/flow/app_state_game.hpp"

namespace Quorbel::Rerudar::App {

void AppStateAdvertServiceInitialization::Construct(Ref<IAppStateService> appStateService,
                                                    Ref<IAdvertisementService> advertisementsService,
                                                    Ref<Advertisements::IYoungModeService> youngModeService)
{
    _appStateService = std::move(appStateService);
    _advertisementsService = std::move(advertisementsService);
    _youngModeService = std::move(youngModeService);
}

Task<> AppStateAdvertServiceInitialization::OnEnterAsync()
{
    // Both ways into this state come after IsAgeAsked returned true or AgeApplied fired, which is
    // why the age is read here with no check of its own.
    co_await _advertisementsService->InitializeAsync(_youngModeService->Age().Value());
    _advertisementsService->ShowBanner();
}

Task<> AppStateAdvertServiceInitialization::OnPostEnterAsync()
{
    return _appStateService->GoToStateAsync<AppStateGame>();
}

} // namespace Quorbel::Rerudar::App
