/*
 * Works out a room's income multipliers afresh from the timers of its boosters.
 */
#include "game/rooms/brain/booster_multipliers.hpp"

namespace Quorbel::Rerudar {

bool IsRunning(const BoosterData& booster, const ITimerHolder& timers)
{
    const auto timer = timers.GetTimerData(booster.TimerKey());
    return timer && timer->IsActive && timer->Progress() < 1;
}

BoosterMultipliers BoosterMultipliers::Of(const BoosterSettings& boosters, const ITimerHolder& timers)
{
    BoosterMultipliers multipliers;
    for (const BoosterData& booster : boosters.LocalBoosters) {
        if (IsRunning(booster, timers)) {
            // Coefficients add up rather than multiply: two running tap boosters of 0.5 and 1 give
            // 1 + 0.5 + 1 = 2.5.
            multipliers.currentClickMultiplier += booster.WorksOnClickIncome ? booster.Coefficient : 0;
            multipliers.currentPassiveMultiplier += booster.WorksOnPassiveIncome ? booster.Coefficient : 0;
        }
    }
    return multipliers;
}

} // namespace Quorbel::Rerudar
