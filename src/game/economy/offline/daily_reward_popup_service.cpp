#include "game/economy/offline/daily_reward_popup_service.hpp"

#include "game/economy/offline/daily_reward_popup.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr float AdvertBonusFactor = 2.0F;

} // namespace

// The service is of the bootstrap scope, and so outlives every popup that it wires.
void DailyRewardPopupService::TryToShowRewardPopup(float rewardValue, std::string moneyKey, TimeSpan offline,
                                                   bool isMaxOfflineTime)
{
    _popupService->AddForcePopupToQueue<IDailyRewardPopup>([=, this](IDailyRewardPopup& popup) {
        const Ref<IDailyRewardPopup> shown = popup;
        const float extra = rewardValue * AdvertBonusFactor;
        popup.OnCalm().Subscribe([=, this] { Settle(shown, 0.0F); }).AddTo(popup);
        popup.OnReward().Subscribe([=, this] { WatchAdvert(shown, moneyKey, extra).Forget(); }).AddTo(popup);
        popup.SetRewardText(rewardValue, moneyKey, offline, isMaxOfflineTime);
    });
}

Task<> DailyRewardPopupService::WatchAdvert(Ref<IDailyRewardPopup> popup, std::string moneyKey, float extra)
{
    if (co_await _advertisementService->ShowRewardedAsync("reward_ad") == AdvertisementStatus::Completed) {
        _busService->AddCoins(moneyKey, extra);
        _busService->OnUpdateMoneyValue();
        Settle(popup, extra);
    }
}

// An advert may end after its popup has gone. It still pays, but must not close whichever popup came next.
void DailyRewardPopupService::Settle(const Ref<IDailyRewardPopup>& popup, float extra)
{
    _rewards.Emit(extra);
    if (popup) {
        _popupService->HideCurrentScreen().Forget();
    }
}

} // namespace Quorbel::Rerudar
