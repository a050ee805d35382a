/*
 * Starts a repeating tick at boot that credits each currency the bus service lists with its share
 * of the income per second.
 */
#include "game/economy/passive_income_service.hpp"

#include "engine/reactive/interval.hpp"
#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar {

PassiveIncomeService::PassiveIncomeService(Ref<IBusService> busService, Ref<Peristence::ISaveService> saveService)
    : _busService(std::move(busService)), _saveService(std::move(saveService))
{
    SetPriority(_priority);
}

Task<> PassiveIncomeService::BootInitializeAsync()
{
    // The handler uses this object, so the subscription is kept as a member and shares its
    // lifetime.
    _ticks = Engine::Interval(std::chrono::milliseconds(_msIteration)).Subscribe([this] { Pay(); });
    co_return;
}

float PassiveIncomeService::CalculateTargetIncome(const std::string& moneyKey, const std::string& roomKey,
                                                  float /*boostCoeff*/) const
{
    return _busService->GetCurrentCPS(moneyKey, roomKey);
}

void PassiveIncomeService::Pay()
{
    // 500 ms gives 0.5, so an income of 10 per second adds 5 each tick.
    const float share = static_cast<float>(_msIteration) / 1000.0F;
    for (const std::string& moneyKey : _busService->GetCurrentMoneys()) {
        _busService->AddCoins(moneyKey, share * _busService->GetCurrentCPS(moneyKey));
    }
}

} // namespace Quorbel::Rerudar
