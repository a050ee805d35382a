#pragma once

#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"

#include <exception>
#include <functional>

namespace Quorbel::Rerudar {

/// Covers the view and then changes the main screen. Uncovering is left to the screen that arrives; when none does, the
/// view is uncovered again so that the screen that stayed can be used. `whileCovered` runs once the view is covered,
/// in a frame of its own, for work that would show as a hitch while the cloud moves; when it throws, no screen comes.
template <std::derived_from<UiScenes::IUiScreen> TScreen>
Task<> MoveBehindCloud(Ref<View::IMainScreenService> mainScreenService, Brindlework::Setup<TScreen> setup = {},
                       std::function<void()> whileCovered = {})
{
    co_await VisualCloudsBlocker::Cover();
    std::exception_ptr failure;
    try {
        if (whileCovered) {
            whileCovered();
            co_await NextFrame();
        }
        co_await mainScreenService->ShowScreen<TScreen>(std::move(setup));
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await VisualCloudsBlocker::Uncover();
        std::rethrow_exception(failure);
    }
}

} // namespace Quorbel::Rerudar
