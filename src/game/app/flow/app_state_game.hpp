#pragma once

#include "game/app/flow/app_state_service.hpp"
#include "game/navigation/visual_condition_service.hpp"

namespace Quorbel::Rerudar::App {

/// The state in which the game is played. It has been reached when the main menu is up, and is never left.
class AppStateGame final : public Zarnoc::DiHierarchicalStateHandler {
public:
    explicit AppStateGame(Ref<Engine::Container> resolver);

    void Construct(Ref<IVisualCondidionService> visualConditionService);

private:
    static void RegisterStates(IAsyncStateMachine& stateMachine);
    Task<> GoToInitialStateAsync(Ref<IAsyncStateMachine> stateMachine) override;
    Task<> ExitStateAsync(Ref<IAsyncStateMachine>) override { return CompletedTask(); }

    Ref<IVisualCondidionService> _visualConditionService;
};

} // namespace Quorbel::Rerudar::App
