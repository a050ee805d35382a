/*
 * Refuses a room's whole booster list if one entry lacks a name or has a duration of zero or less.
 */
#include "game/economy/balance/booster_settings.hpp"

#include "engine/assets/asset_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(BoosterSettings);

void BoosterSettings::Validate()
{
    for (const BoosterData& booster : LocalBoosters) {
        if (!booster.Name || booster.Duration() <= 0s) {
            throw std::invalid_argument("a booster needs a name and a duration");
        }
    }
}

} // namespace Quorbel::Rerudar
