#include "game/economy/offline/new_offline_reward.hpp"

#include "engine/animation/fade.hpp"
#include "engine/localization/term.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr Seconds FadeTime = 250ms;

} // namespace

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
    _claimed = false;
    _claimClicks = _getIncomeBtn->OnClick().Subscribe([this] { Claim(_income); });
    _advertClicks = _getRewardIncomeBtn->OnClick().Subscribe([this] { WatchAdvert().Forget(); });
}

void NewOfflineReward::Claim(float amount)
{
    if (_claimed) {
        return;
    }
    _claimed = true;
    _busService->AddCoins(_moneyKey, amount);
    Close().Forget();
}

Task<> NewOfflineReward::WatchAdvert()
{
    const AdvertisementStatus status = co_await _advertisementService->ShowRewardedAsync("jj");
    if (status == AdvertisementStatus::Completed && !Lifetime().IsCancellationRequested()) {
        Claim(_rewardCoeff * _income);
    }
}

Task<> NewOfflineReward::FadeIn()
{
    _canvasGroup->SetAlpha(0.0F);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetTakesPresses(true);
    Object().SetActive(true);
    co_await Engine::TweenAlpha(*_canvasGroup, 1.0F, {.duration = FadeTime, .token = Lifetime()});
}

Task<> NewOfflineReward::Close()
{
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetTakesPresses(false);
    co_await Engine::TweenAlpha(*_canvasGroup, 0.0F, {.duration = FadeTime, .token = Lifetime()});
    Object().SetActive(false);
}

} // namespace Quorbel::Rerudar
