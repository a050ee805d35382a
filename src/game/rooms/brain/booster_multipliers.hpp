#pragma once

#include "game/economy/balance/booster_settings.hpp"
#include "game/economy/bus_service.hpp"

namespace Quorbel::Rerudar {

/// One whose end has been reported stays ended when the clock is set back: nothing would end it a second time.
bool IsRunning(const BoosterData& booster, const ITimerHolder& timers);

/// What a room's two incomes are multiplied by: 1, plus the coefficient of each running booster that works on it.
struct BoosterMultipliers {
    float currentClickMultiplier = 1.0F;
    float currentPassiveMultiplier = 1.0F;

    static BoosterMultipliers Of(const BoosterSettings& boosters, const ITimerHolder& timers);
};

} // namespace Quorbel::Rerudar
