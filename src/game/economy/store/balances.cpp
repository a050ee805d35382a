/*
 * Keeps currency balances within bounds, with each change passing through Set, which bounds the
 * new balance and saves all balances together.
 */
#include "game/economy/store/balances.hpp"

#include "game/economy/money_container.hpp"

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar {
namespace {

constexpr const char* SaveKey = "BUS_Money";

/// Not a number fails the comparison, and so becomes 0 too.
float Bounded(float balance, float cap)
{
    return balance > 0.0F ? std::min(balance, cap) : 0.0F;
}

} // namespace

void Balances::Load()
{
    for (const auto& [moneyKey, balance] : _saveService->FastLoadEach<Amounts>(SaveKey).value_or(Amounts())) {
        MoneyHolder[moneyKey] = Bounded(balance, MoneyLimit);
    }
}

void Balances::Add(const std::string& moneyKey, float sum)
{
    if (!std::isnan(sum)) {
        Set(moneyKey, Of(moneyKey) + sum, Cap(moneyKey));
    }
}

bool Balances::TrySpend(const std::string& moneyKey, float sum)
{
    // Checking contains first matters because Of would create a missing entry. A sum that is not a
    // number fails the comparisons and is refused.
    const bool isCovered = MoneyHolder.contains(moneyKey) && sum >= 0.0F && sum <= Of(moneyKey);
    if (isCovered) {
        // Uses the general limit, not the currency's own cap, so spending 10 from 150 under a cap
        // of 100 leaves 140, given a MoneyLimit above that.
        Set(moneyKey, Of(moneyKey) - sum, MoneyLimit);
    }
    return isCovered;
}

void Balances::Force(const std::string& moneyKey, float balance)
{
    Set(moneyKey, balance, MoneyLimit);
}

float Balances::Cap(const std::string& moneyKey) const
{
    const auto cap = MoneyMaxValHolder.find(moneyKey);
    // A cap of 0 means none of its own.
    return cap == MoneyMaxValHolder.end() || cap->second == 0.0F ? MoneyLimit : cap->second;
}

void Balances::Set(const std::string& moneyKey, float balance, float cap)
{
    MoneyHolder[moneyKey] = Bounded(balance, cap);
    _saveService->FastSave(SaveKey, MoneyHolder);
}

} // namespace Quorbel::Rerudar
