#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

/// Asks for the player's age and hands it to the young-mode service.
class INeutralAgeScreen : public virtual UiScenes::IUiScreen {};

} // namespace Quorbel::Rerudar::View::UiScreens
