/*
 * Wraps the transitions of the base state machine in the loading screen. Registration notes for
 * each state whether it is backgroundable, and GoTo looks that up once the transition is done.
 */
#include "game/app/flow/app_state_service.hpp"

namespace Quorbel::Rerudar::App {

AppStateService::AppStateService(Ref<Engine::Container> resolver, Ref<View::ILoadingScreenService> loadingScreenService)
    : DiAsyncStateMachine(std::move(resolver)), _loadingScreenService(std::move(loadingScreenService))
{}

void AppStateService::Register(const StateRegistration& registration)
{
    DiAsyncStateMachine::Register(registration);
    // The cast looks for the marker on the registered object: AppStateBoot stores true and keeps
    // the loading screen up, AppStateAgeSelector stores false and has it lowered.
    hideBehindLoadingScreen[registration.type] =
        dynamic_cast<IBackgroundableAppState*>(registration.state.get()) != nullptr;
}

Task<> AppStateService::GoTo(Transition transition)
{
    _loadingScreenService->StartLoading().Forget();
    co_await DiAsyncStateMachine::GoTo(transition);
    if (!hideBehindLoadingScreen.at(transition.target)) {
        _loadingScreenService->StopLoading().Forget();
    }
}

} // namespace Quorbel::Rerudar::App
