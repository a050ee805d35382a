#pragma once

#include "framework/popups/popup.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

/// The popup for the volumes, vibration and the language. It holds the interstitials off until the player closes it.
class ISettingsScreen : public virtual IPopup {
public:
    virtual Observable<> OnAcceptButton() const = 0;
};

} // namespace Quorbel::Rerudar::View::UiScreens
