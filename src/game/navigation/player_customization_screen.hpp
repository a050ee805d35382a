#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar {

/// Where the character is dressed. Whoever opens it decides where its close button leads.
class IPlayerCustomizationScreen : public virtual UiScenes::IUiScreen {
public:
    virtual Observable<> OnCloseButton() const = 0;
};

} // namespace Quorbel::Rerudar
