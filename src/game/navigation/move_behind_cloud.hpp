#pragma once

#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"

namespace Quorbel::Rerudar {

/// Covers the view and then changes the main screen. Uncovering is left to the screen that arrives.
template <std::derived_from<UiScenes::IUiScreen> TScreen>
Task<> MoveBehindCloud(Ref<View::IMainScreenService> mainScreenService, Brindlework::Setup<TScreen> setup = {})
{
    co_await VisualCloudsBlocker::Cover();
    co_await mainScreenService->ShowScreen<TScreen>(std::move(setup));
}

} // namespace Quorbel::Rerudar
