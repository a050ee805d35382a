#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar {

/// The avatar room, where the player's character lives.
class IPlayerAvatarScreen : public virtual UiScenes::IUiScreen {};

} // namespace Quorbel::Rerudar
