#pragma once

#include "framework/ui_scenes/ui_screen_service.hpp"

namespace Quorbel::Rerudar::View {

/// Shows a small dialog over whatever screen and popup are open. It has no queue.
class ILittlePopupService : public virtual UiScenes::IUiScreenService<UiScenes::IUiScreen> {};

/// The dialog that asks the player to confirm a purchase; it closes itself through the little-popup service.
class IConfirmationPopup : public virtual UiScenes::IUiScreen {};

} // namespace Quorbel::Rerudar::View
