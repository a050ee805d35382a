#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar {

/// The avatar room, where the player's character lives.
class IPlayerAvatarScreen : public virtual UiScenes::IUiScreen {
public:
    virtual Observable<> OnOpenSkinCustomizer() const = 0;
    /// Its return and roadmap buttons.
    virtual Observable<> OnReturn() const = 0;
};

} // namespace Quorbel::Rerudar
