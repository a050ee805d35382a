/*
 * Turns a popup type into its position in the configured list, which serves as its priority.
 */
#include "framework/popups/popup_priority_config.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>

namespace Services::PopupService {

ENGINE_REGISTER_ASSET(PopupPriorityConfig);

std::size_t PopupPriorityConfig::GetPriorityByType(Quorbel::Rerudar::PopupType popupType) const
{
    const auto index = static_cast<std::size_t>(std::ranges::find(_popupPriority, popupType) - _popupPriority.begin());
    // With three types listed, an unlisted one is found at 3 and becomes 2; Validate rejects an
    // empty list, where the subtraction would wrap around.
    return std::min(index, PopupCount() - 1);
}

void PopupPriorityConfig::Validate()
{
    if (_popupPriority.empty()) {
        throw std::invalid_argument("_popupPriority must list at least one type");
    }
}

} // namespace Services::PopupService
