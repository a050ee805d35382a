#pragma once

#include "game/economy/money_container.hpp"

namespace Quorbel::Rerudar {

class IBusService;

/// How the price of a purchase in the bank moved at the last draw; it picks the arrow beside the price.
enum class BankArrow { Unchanged = 0, Lowered = 1, Raised = 2 };

/// The bank's two prices. Both read what the bank noted in the currencies at their rows' last refresh, so a purchase
/// moves neither until the next one.
namespace MoneyContainerExtentions {

/// No purchase costs less than this.
inline constexpr float LeastBankPrice = 100.0F;

/// What one purchase of `targetRate` costs in `rate`, the paying currency. The store is not consulted.
float GetBankPrice(const MoneyContainer& rate, const IBusService& busService, const MoneyContainer& targetRate,
                   BankArrow& arrowType);

/// How much of `targetRate` one purchase gives: at least 1, whatever the paying currency.
float GetBankBuy(const MoneyContainer& rate, const IBusService& busService, const MoneyContainer& targetRate);

/// Whether a purchase of `targetRate` would add nothing to its balance: at its cap, or so large a balance that the
/// amount is lost in its rounding. The bank then takes no payment for it.
bool CannotCredit(IBusService& busService, const MoneyContainer& targetRate);

} // namespace MoneyContainerExtentions
} // namespace Quorbel::Rerudar
