/*
 * Registers the asset that names the two leaderboards, and throws when an id is missing or both
 * are the same.
 */
#include "game/rating/raiting_config.hpp"

#include "engine/assets/asset_type.hpp"

#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(RaitingConfig);

void RaitingConfig::Validate()
{
    if (DailyRaitingID.empty() || CommonRaitingID.empty()) {
        throw std::invalid_argument("both board ids must be set");
    }
    // Empty ids are ruled out first, so two unset ones are reported as missing, not as equal.
    if (DailyRaitingID == CommonRaitingID) {
        throw std::invalid_argument("the daily and the all-time board must differ");
    }
}

} // namespace Quorbel::Rerudar
