/*
 * Gives the main menu a screen type of its own, adding nothing to what IUiScreen already offers.
 */
#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar {

class IMainMenuScreen : public virtual UiScenes::IUiScreen {};

} // namespace Quorbel::Rerudar
