#include "game/economy/balance/click_config.hpp"

#include "engine/assets/asset_type.hpp"
#include "game/economy/money_container.hpp"

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(ClickConfig);

// The income stops at the largest balance, which it passes long before a float would overflow. A price past that can
// never be paid anyway.
float ClickConfig::GetClickIncome(int level) const
{
    return std::min(_baseClickCoins * std::pow(_incomeCoef, static_cast<float>(level)), MoneyLimit);
}

float ClickConfig::GetClickPrice(int level) const
{
    return _baseClickPrice * std::pow(_priceCoef, static_cast<float>(level));
}

} // namespace Quorbel::Rerudar
