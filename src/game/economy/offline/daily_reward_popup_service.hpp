#pragma once

#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// Tells the player what a room earned while they were away, and offers more for an advert. It moves no money.
class IDailyRewardPopupService {
public:
    virtual ~IDailyRewardPopupService() = default;

    /// Queues the popup. The amount has been credited already, and the absence is the capped one.
    virtual void TryToShowRewardPopup(float rewardValue, std::string moneyKey, TimeSpan offline,
                                      bool isMaxOfflineTime) = 0;

    /// What is due on top as the popup closes: 0 for a plain claim, twice the amount after an advert.
    virtual Observable<float> RewardValueObservable() const = 0;
};

} // namespace Quorbel::Rerudar
