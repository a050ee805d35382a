/*
 * Runs the game as a state with a state machine of its own inside. RegisterStates gives that inner
 * machine its single state, GameStatePlaying, and GoToInitialStateAsync enters it once the visual
 * conditions have been initialised. Playing brings up the main menu, then starts the music and
 * tries the rate-me popup.
 */
#include "game/app/flow/app_state_game.hpp"

#include "game/navigation/main_menu_screen.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/shell/rate_me/rate_me_popup_service.hpp"
#include "services/audio/background_music_service.hpp"

namespace Quorbel::Rerudar::App {
namespace {

class GameStatePlaying final : public IAsyncStateHandler {
public:
    void Construct(Ref<View::IMainScreenService> mainScreenService, Ref<View::IRateMePopupService> rateMePopupService,
                   Ref<IBackgroundMusicService> backgroundMusicService)
    {
        _mainScreenService = std::move(mainScreenService);
        _rateMePopupService = std::move(rateMePopupService);
        _backgroundMusicService = std::move(backgroundMusicService);
    }

    Task<> OnEnterAsync() override
    {
        // Awaited, so the music and the rate-me popup hold back until the move to the menu has
        // finished.
        co_await MoveBehindCloud<IMainMenuScreen>(_mainScreenService);
        _backgroundMusicService->PlayMusic();
        _rateMePopupService->TryShowRateMePopup();
    }

    Task<> OnExitAsync() override { return CompletedTask(); }
    Task<> OnPostEnterAsync() override { return CompletedTask(); }

private:
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<View::IRateMePopupService> _rateMePopupService;
    Ref<IBackgroundMusicService> _backgroundMusicService;
};

} // namespace

// RegisterStates is passed to the base constructor, before this object's own members exist; being
// static, it touches none of them.
AppStateGame::AppStateGame(Ref<Engine::Container> resolver)
    : DiHierarchicalStateHandler(std::move(resolver), RegisterStates)
{}

void AppStateGame::Construct(Ref<IVisualCondidionService> visualConditionService)
{
    _visualConditionService = std::move(visualConditionService);
}

void AppStateGame::RegisterStates(IAsyncStateMachine& stateMachine)
{
    // The inner machine has to know the state before GoToInitialStateAsync asks for it by type.
    stateMachine.RegisterState(std::make_shared<GameStatePlaying>());
}

Task<> AppStateGame::GoToInitialStateAsync(Ref<IAsyncStateMachine> stateMachine)
{
    // Comes before the inner transition, so that the conditions are ready when the main menu is
    // shown.
    co_await _visualConditionService->InitializeAsync();
    co_await stateMachine->GoToStateAsync<GameStatePlaying>();
}

} // namespace Quorbel::Rerudar::App
