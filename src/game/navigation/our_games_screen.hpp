#pragma once

#include "framework/popups/popup.hpp"

namespace Quorbel::Rerudar {

/// The popup that lists our other games.
class IOurGamesScreen : public virtual IPopup {
public:
    virtual Observable<> OnCloseButton() const = 0;
};

} // namespace Quorbel::Rerudar
