#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Game::View::Screens::SplashScreen {

/// The first thing that the player sees. Its show lasts for the whole animation, after which it hides by itself.
class ISplashScreen : public virtual UiScenes::IUiScreen {};

} // namespace Game::View::Screens::SplashScreen
