#pragma once

#include "game/app/flow/app_state_service.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "services/advertising/young_mode_service.hpp"

namespace Quorbel::Rerudar::App {

/// Starts adverts, always with an age that the player has given, and moves on to the game.
class AppStateAdvertServiceInitialization final : public IAsyncStateHandler, public IBackgroundableAppState {
public:
    void Construct(Ref<IAppStateService> appStateService, Ref<IAdvertisementService> advertisementsService,
                   Ref<Advertisements::IYoungModeService> youngModeService);

    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override { return CompletedTask(); }
    Task<> OnPostEnterAsync() override;

private:
    Ref<IAppStateService> _appStateService;
    Ref<IAdvertisementService> _advertisementsService;
    Ref<Advertisements::IYoungModeService> _youngModeService;
};

} // namespace Quorbel::Rerudar::App
