/*
 * Checks reward assets and works out what an income-scaled reward is worth. The money store is
 * handed to SetBusService and kept in runtime state shared by the scaled rewards; RewardCount asks
 * it for the income of the reward's currency and passes that to ScaledRewardCount.
 */
#include "game/events/rewards/event_reward_so.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/runtime.hpp"
#include "game/economy/bus_service.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quorbel::Rerudar {
namespace {

struct CpsRewardState {
    Ref<IBusService> BusService;
};

void RequireCurrency(const Asset<MoneyContainer>& currency)
{
    if (!currency) {
        throw std::invalid_argument("CurrencyReward is not set");
    }
}

} // namespace

ENGINE_REGISTER_ASSET(EventRewardSO);
ENGINE_REGISTER_ASSET(EventRewardCurrencySO);
ENGINE_REGISTER_ASSET(EventRewardCPSCurrencySO);
ENGINE_REGISTER_ASSET(EventRewardClothesSO);

int ScaledRewardCount(float incomePerSecond, float mult, int minimum)
{
    const double worth = std::floor(static_cast<double>(incomePerSecond) * static_cast<double>(mult));
    // Infinity times 0 is not a number; it must leave here, as the cast below is undefined for it.
    if (std::isnan(worth)) {
        return minimum;
    }
    constexpr double Largest = std::numeric_limits<int>::max();
    constexpr double Smallest = std::numeric_limits<int>::min();
    // Clamped before the cast, which is undefined out of range. An income of 2.5 with a factor of
    // 3 gives 7.5, floored to 7; a minimum of 10 raises it to 10.
    return std::max(minimum, static_cast<int>(std::clamp(worth, Smallest, Largest)));
}

void EventRewardCurrencySO::Validate()
{
    RequireCurrency(CurrencyReward);
}

void EventRewardCPSCurrencySO::SetBusService(Ref<IBusService> busService)
{
    Engine::Runtime::Get<CpsRewardState>().BusService = std::move(busService);
}

int EventRewardCPSCurrencySO::RewardCount() const
{
    const auto& busService = Engine::Runtime::Get<CpsRewardState>().BusService;
    const float income = busService ? busService->GetCurrentCPS(CurrencyReward->MoneyKey) : 0.0F;
    return ScaledRewardCount(income, rewardMult, rewardMinimum);
}

void EventRewardCPSCurrencySO::Validate()
{
    RequireCurrency(CurrencyReward);
}

void EventRewardClothesSO::Validate()
{
    if (!ItemObject) {
        throw std::invalid_argument("ItemObject is not set");
    }
    if (CurrencyRewardForDuplicate < 0) {
        throw std::invalid_argument("CurrencyRewardForDuplicate is below 0");
    }
}

} // namespace Quorbel::Rerudar
