#pragma once

#include "game/economy/money_container.hpp"

#include <vector>

namespace Quorbel::Rerudar {

/// One row of the bank: the currency that it sells, and those that can pay for it, one button each.
class ExchangeConfig final : public Engine::AAsset {
public:
    Asset<MoneyContainer> OutMoney;
    std::vector<Asset<MoneyContainer>> InMoney;

private:
    void Validate() override;

    ENGINE_FIELDS(ExchangeConfig, (), OutMoney, InMoney)
};

} // namespace Quorbel::Rerudar
