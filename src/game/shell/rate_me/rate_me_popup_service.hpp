#pragma once

#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar::View {

/// Decides when to ask the player to rate the game: once an interval, and never again after they have agreed.
class IRateMePopupService {
public:
    virtual ~IRateMePopupService() = default;

    /// Loads the record. On the first run it starts the first interval.
    virtual Task<> InitializeAsync() = 0;

    /// True when the popup was queued, which starts the next interval.
    virtual bool TryShowRateMePopup() = 0;

    /// Empty when the game has no store page.
    virtual const std::string& StoreURL() const = 0;
};

} // namespace Quorbel::Rerudar::View
