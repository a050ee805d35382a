/*
 * Offers an offline income on a fading panel and credits it through the bus service. Both buttons
 * lead to the same claim step, which pays at most once per showing; the advert button reaches it
 * only after the advert has been completed.
 */
#include "game/economy/offline/new_offline_reward.hpp"

#include "engine/localization/term.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(NewOfflineReward);

void NewOfflineReward::Construct(Ref<IAdvertisementService> advertisementService, Ref<IBusService> busService)
{
    _advertisementService = std::move(advertisementService);
    _busService = std::move(busService);
}

// Showing it again replaces the offer: the buttons listen once, for the latest income only.
void NewOfflineReward::SetOfflineIncome(float income, std::string moneyKey)
{
    FadeIn().Forget();
    _incomeText->SetText(Engine::Term("DailyReward").Translate() + " \n " +
                         Util::NumbersFormater::FormatNumber(income));
    _income = income;
    _moneyKey = std::move(moneyKey);
    ++_showing;
    _claimed = false;
    _claimClicks = _getIncomeBtn->OnClick().Subscribe([this] { Claim(_income); });
    // The number is read at the click and passed by value, so an advert started in showing 1 no
    // longer matches once showing 2 has begun.
    _advertClicks = _getRewardIncomeBtn->OnClick().Subscribe([this] { WatchAdvert(_showing).Forget(); });
}

void NewOfflineReward::Claim(float amount)
{
    // The panel is still fading out after a claim, so a second click can arrive here.
    if (_claimed) {
        return;
    }
    _claimed = true;
    _busService->AddCoins(_moneyKey, amount);
    FadeOut().Forget();
}

Task<> NewOfflineReward::WatchAdvert(std::uint64_t showing)
{
    const AdvertisementStatus status = co_await _advertisementService->ShowRewardedAsync("jj");
    if (status == AdvertisementStatus::Completed && !Lifetime().IsCancellationRequested() && showing == _showing) {
        // This replaces the plain claim rather than adding to it: with the default factor 2, an
        // income of 50 pays 100.
        Claim(_rewardCoeff * _income);
    }
}

} // namespace Quorbel::Rerudar
