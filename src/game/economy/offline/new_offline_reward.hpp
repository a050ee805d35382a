#pragma once

#include "framework/ui_scenes/fading_panel.hpp"
#include "game/economy/bus_service.hpp"
#include "services/advertising/advertisement_service.hpp"

#include <cstdint>
#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

/// A panel that offers the income earned while away: as it is, or more after a rewarded advert. Each showing pays once,
/// whichever way it is taken. An advert pays only the showing it was started from, and nothing once that showing has
/// been claimed or replaced by the next.
class NewOfflineReward final : public UiScenes::AFadingPanel {
public:
    void Construct(Ref<IAdvertisementService> advertisementService, Ref<IBusService> busService);

    void SetOfflineIncome(float income, std::string moneyKey);

private:
    void Claim(float amount);
    Task<> WatchAdvert(std::uint64_t showing);

    Ref<Engine::Button> _getIncomeBtn;
    Ref<Engine::Button> _getRewardIncomeBtn;
    Ref<Engine::Label> _incomeText;
    float _rewardCoeff = 2.0F;

    Ref<IAdvertisementService> _advertisementService;
    Ref<IBusService> _busService;

    float _income = 0.0F;
    std::string _moneyKey;
    /// Counts the showings, so that an advert knows whether its own is still the one on offer.
    std::uint64_t _showing = 0;
    bool _claimed = false;
    Subscription _claimClicks;
    Subscription _advertClicks;

    ENGINE_FIELDS(NewOfflineReward, (UiScenes::AFadingPanel), _getIncomeBtn, _getRewardIncomeBtn, _incomeText,
                  _rewardCoeff)
};

} // namespace Quorbel::Rerudar
