#pragma once

#include "framework/zarnoc/injected_scene_component.hpp"
#include "game/economy/bus_service.hpp"
#include "services/advertising/advertisement_service.hpp"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

/// A panel that offers the income earned while away: as it is, or more after a rewarded advert. Each showing pays once,
/// whichever way it is taken, and an advert that ends after the claim pays nothing.
class NewOfflineReward final : public InjectedSceneComponent {
public:
    void Construct(Ref<IAdvertisementService> advertisementService, Ref<IBusService> busService);

    void SetOfflineIncome(float income, std::string moneyKey);

private:
    void Claim(float amount);
    Task<> WatchAdvert();
    Task<> FadeIn();
    Task<> Close();

    Ref<Engine::Button> _getIncomeBtn;
    Ref<Engine::Button> _getRewardIncomeBtn;
    Ref<Engine::Label> _incomeText;
    Ref<Engine::CanvasGroup> _canvasGroup;
    float _rewardCoeff = 2.0F;

    Ref<IAdvertisementService> _advertisementService;
    Ref<IBusService> _busService;

    float _income = 0.0F;
    std::string _moneyKey;
    bool _claimed = false;
    Subscription _claimClicks;
    Subscription _advertClicks;

    ENGINE_FIELDS(NewOfflineReward, (), _getIncomeBtn, _getRewardIncomeBtn, _incomeText, _canvasGroup, _rewardCoeff)
};

} // namespace Quorbel::Rerudar
