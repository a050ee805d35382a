#pragma once

#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "game/economy/bus_service.hpp"

#include <string>

namespace Quorbel::Rerudar {

namespace Peristence {
class ISaveService;
}

class IPassiveIncomeService {
public:
    virtual ~IPassiveIncomeService() = default;
};

/// Pays every currency with a built room its income, half a second's worth every half second, from boot for as long
/// as the service lives. Kept out of the installers: the rooms pay their own income while they are on screen, and the
/// two together would pay it twice.
class PassiveIncomeService final : public IPassiveIncomeService, public ICustomBootInitializable {
public:
    PassiveIncomeService(Ref<IBusService> busService, Ref<Peristence::ISaveService> saveService);

    Task<> BootInitializeAsync() override;

    /// The room's income per second as the store has counted it; the boost is not applied.
    float CalculateTargetIncome(const std::string& moneyKey, const std::string& roomKey, float boostCoeff) const;

private:
    void Pay();

    int _msIteration = 500;
    int _priority = 500;
    Ref<IBusService> _busService;
    Ref<Peristence::ISaveService> _saveService;
    Subscription _ticks;
};

} // namespace Quorbel::Rerudar
