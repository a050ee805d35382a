/*
 * Shows one calendar day and hands its reward to a callback when it is claimed. Construct has to
 * come before Configure, which reads the income, fixes the reward and stores the callback that
 * GetReward later calls. The view does not add the money itself; that is left to the callback.
 */
#include "game/rewards/daily_reward_btn.hpp"

#include "engine/localization/term.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(DailyRewardBtn);

void DailyRewardBtn::Construct(Ref<IBusService> busService, Ref<INotificationService> notificationService)
{
    _busService = std::move(busService);
    _notificationService = std::move(notificationService);
}

void DailyRewardBtn::Configure(bool isAwaible, bool isTaken, bool /*isNext*/, AddMoney addMoney)
{
    ChangeState(isAwaible, isTaken, false);
    OnClicked = std::move(addMoney);
    if (isAwaible) {
        Add(_buyButton->OnClick().Subscribe([this] { GetReward(); }));
    }
    // No upper bound: the balance's own cap takes care of that.
    _reward = std::max(_busService->GetCurrentCPS(_moneyContainer->MoneyKey) * _coeffReward, _minReward);
    _rewardText->SetText(Util::NumbersFormater::CoinsToCharsFormatter(_reward));
    _emojiImg->SetText(_moneyContainer->MoneyEmoji);
    // The term places the number as its language does, "Day {0}", rather than always before the word.
    _dayText->SetText(Engine::Term("Day").Translate(_day));
}

void DailyRewardBtn::ChangeState(bool isAwaible, bool isTaken, bool /*isNext*/)
{
    _fadeImage->SetActive(isTaken);
    _gettedImage->SetActive(isTaken);
    _awaibleImage->SetActive(isAwaible);
}

void DailyRewardBtn::GetReward()
{
    // The button's subscription outlives the claim, so a second tap still arrives here and must
    // not pay again.
    if (isGetted) {
        return;
    }
    // Pays the amount fixed in Configure, the one on the label. The callback runs before the
    // notifications are updated, so that they follow what it has saved.
    OnClicked(_moneyContainer->MoneyKey, _reward);
    ChangeState(false, true, false);
    isGetted = true;
    _notificationService->UpdateNotificationsData();
    _busService->OnUpdateMoneyValue();
}

} // namespace Quorbel::Rerudar
