/*
 * Registers the currency asset and rejects one with an empty key or a negative cap; a cap of 0
 * passes.
 */
#include "game/economy/money_container.hpp"

#include "engine/assets/asset_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(MoneyContainer);

void MoneyContainer::Validate()
{
    if (MoneyKey.empty()) {
        throw std::invalid_argument("MoneyKey is not set");
    }
    if (MoneyMaxValue < 0.0F) {
        throw std::invalid_argument("MoneyMaxValue is negative");
    }
}

} // namespace Quorbel::Rerudar
