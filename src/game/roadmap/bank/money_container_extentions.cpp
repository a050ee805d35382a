#include "game/roadmap/bank/money_container_extentions.hpp"

#include "game/economy/bus_service.hpp"

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar::MoneyContainerExtentions {
namespace {

/// The share of the paying balance that is added to the price.
constexpr float BalanceShare = 0.09F;
/// A drawn rate within this share of the income leaves the arrow level.
constexpr float SteadyShareOfIncome = 0.1F;

} // namespace

float GetBankPrice(const MoneyContainer& rate, const IBusService& /*busService*/, const MoneyContainer& targetRate,
                   BankArrow& arrowType)
{
    const float amount =
        rate.AdditionalRate + rate.MoneyCostRate * ((rate.CachedBankCPS + 1.0F) * targetRate.CPSMultiplierForBank +
                                                    rate.CachedBankCount * BalanceShare);
    float price = LeastBankPrice;
    arrowType = BankArrow::Unchanged;
    // Also a price that is not a number costs the least, rather than nothing.
    if (amount >= LeastBankPrice) {
        price = std::min(amount, MoneyLimit);
        if (std::abs(rate.AdditionalRate) > rate.CachedBankCPS * SteadyShareOfIncome && price > LeastBankPrice) {
            arrowType = rate.AdditionalRate < 0.0F ? BankArrow::Lowered : BankArrow::Raised;
        }
    }
    Log::Info("Get amount (price) for {0}, with sum {1}; addrate is {2}, cps is {3}", rate.MoneyKey, price,
              rate.AdditionalRate, rate.CachedBankCPS);
    return price;
}

float GetBankBuy(const MoneyContainer& /*rate*/, const IBusService& /*busService*/, const MoneyContainer& targetRate)
{
    const float amount = targetRate.MoneyOutputRate + targetRate.CachedBankCPS;
    return std::isnan(amount) ? 1.0F : std::clamp(amount, 1.0F, MoneyLimit);
}

bool CannotCredit(IBusService& busService, const MoneyContainer& targetRate)
{
    const float balance = busService.GetCurrentCoins(targetRate.MoneyKey);
    return busService.IsCoinsAtMax(targetRate.MoneyKey) ||
           balance + GetBankBuy(targetRate, busService, targetRate) == balance;
}

} // namespace Quorbel::Rerudar::MoneyContainerExtentions
