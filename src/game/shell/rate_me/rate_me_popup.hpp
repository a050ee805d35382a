#pragma once

#include "framework/popups/popup.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

/// Asks the player to rate the game. Either button closes it; the rate button also opens the store page.
class IRateMePopup : public virtual IPopup {
public:
    virtual Observable<> OnCloseButton() const = 0;
    virtual Observable<> OnRateMeButton() const = 0;
};

} // namespace Quorbel::Rerudar::View::UiScreens
