#pragma once

#include "framework/zarnoc/di_state_machine.hpp"
#include "game/shell/loading/loading_screen_service.hpp"

namespace Quorbel::Rerudar::App {

using Brindlework::StateMachine::IAsyncStateHandler;
using Brindlework::StateMachine::IAsyncStateMachine;

/// The application's state machine: boot, the age selector on a first run, advert initialisation, the game.
class IAppStateService : public virtual IAsyncStateMachine {};

/// Marks a state that has nothing to show, so the loading screen stays up when it has been reached.
class IBackgroundableAppState {
public:
    virtual ~IBackgroundableAppState() = default;
};

/// Raises the loading screen for every transition, and lowers it on reaching a state that has something to show.
class AppStateService final : public Zarnoc::DiAsyncStateMachine, public IAppStateService {
public:
    AppStateService(Ref<Engine::Container> resolver, Ref<View::ILoadingScreenService> loadingScreenService);

private:
    void Register(const StateRegistration& registration) override;
    Task<> GoTo(Transition transition) override;

    Ref<View::ILoadingScreenService> _loadingScreenService;
    std::map<std::type_index, bool> hideBehindLoadingScreen;
};

} // namespace Quorbel::Rerudar::App
