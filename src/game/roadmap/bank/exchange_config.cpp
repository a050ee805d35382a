#include "game/roadmap/bank/exchange_config.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(ExchangeConfig);

void ExchangeConfig::Validate()
{
    if (!OutMoney) {
        throw std::invalid_argument("OutMoney is not set");
    }
    if (InMoney.empty()) {
        throw std::invalid_argument("InMoney is empty: nothing could pay");
    }
    for (const auto& money : InMoney) {
        if (!money) {
            throw std::invalid_argument("InMoney holds nothing");
        }
        if (money->MoneyKey == OutMoney->MoneyKey) {
            throw std::invalid_argument(fmt::format("{} would pay for itself", money->MoneyKey));
        }
    }
}

} // namespace Quorbel::Rerudar
