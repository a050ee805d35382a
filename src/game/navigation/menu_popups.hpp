#pragma once

#include "framework/popups/popup.hpp"

namespace Quorbel::Rerudar {

/// The reward calendar.
class IDailyRewardScreen : public virtual IPopup {};

/// The daily offers.
class IDonateScreen : public virtual IPopup {};

/// The leaderboards.
class IRaitingPopup : public virtual IPopup {};

} // namespace Quorbel::Rerudar
