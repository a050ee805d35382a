/*
 * Turns start and stop requests into one wanted state and animates the scene only when that state
 * changes. InitializeAsync must have ended first, as SetOnScreen uses _loadingScreen without a
 * check.
 */
#include "game/shell/loading/loading_screen_service.hpp"

#include "game/shell/loading/loading_screen_scene.hpp"

namespace Quorbel::Rerudar::View {

LoadingScreenService::LoadingScreenService(Ref<ISpecialSceneProvider> specialSceneProvider,
                                           Named<"countInvocations", bool> countInvocations)
    : _specialSceneProvider(std::move(specialSceneProvider)), _countInvocations(countInvocations.value)
{}

Task<> LoadingScreenService::StartLoading()
{
    return SetOnScreen(!_countInvocations || ++_counter != 0);
}

Task<> LoadingScreenService::StopLoading()
{
    // When counting, two starts and one stop leave 1, so the screen stays; the second stop gives 0
    // and hides it. When not counting, the counter is never touched.
    return SetOnScreen(_countInvocations && --_counter != 0);
}

Task<> LoadingScreenService::InitializeAsync()
{
    if (!std::exchange(_initialized, true)) {
        _loadingScreen = co_await _specialSceneProvider->GetScene<ILoadingScreenScene>();
    }
}

Task<> LoadingScreenService::SetOnScreen(bool onScreen)
{
    // The state is stored before the wait, so a repeated request ends at once instead of playing
    // the animation again.
    if (std::exchange(_onScreen, onScreen) != onScreen) {
        co_await (onScreen ? _loadingScreen->Show() : _loadingScreen->Hide());
    }
}

} // namespace Quorbel::Rerudar::View
