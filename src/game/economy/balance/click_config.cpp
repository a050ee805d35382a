#include "game/economy/balance/click_config.hpp"

#include "engine/assets/asset_type.hpp"

#include <cmath>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(ClickConfig);

float ClickConfig::GetClickIncome(int level) const
{
    return _baseClickCoins * std::pow(_incomeCoef, static_cast<float>(level));
}

float ClickConfig::GetClickPrice(int level) const
{
    return _baseClickPrice * std::pow(_priceCoef, static_cast<float>(level));
}

} // namespace Quorbel::Rerudar
