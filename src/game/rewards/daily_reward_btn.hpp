#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/zarnoc/injected_scene_component.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_container.hpp"
#include "game/rewards/notification_service.hpp"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

/// One day of the reward calendar: an amount of a currency that follows its income, taken, claimable or still to come.
class DailyRewardBtn final : public InjectedSceneComponent {
public:
    using AddMoney = std::function<void(const std::string& moneyKey, float amount)>;

    void Construct(Ref<IBusService> busService, Ref<INotificationService> notificationService);

    /// Only a claimable day listens to its button.
    void Configure(bool isAwaible, bool isTaken, bool isNext, AddMoney addMoney);
    /// `isNext` is taken for a look of its own that days to come do not have.
    void ChangeState(bool isAwaible, bool isTaken, bool isNext);
    /// Claims the day, once a showing.
    void GetReward();

    float Reward() const { return _reward; }

private:
    Ref<Engine::Label> _rewardText;
    Asset<MoneyContainer> _moneyContainer;
    Ref<Engine::Label> _emojiImg;
    Ref<Engine::Label> _dayText;
    float _minReward = 0.0F;
    float _coeffReward = 1.0F;
    int _day = 1;
    Ref<Engine::Button> _buyButton;
    Ref<Engine::SceneObject> _fadeImage;
    Ref<Engine::SceneObject> _gettedImage;
    Ref<Engine::SceneObject> _awaibleImage;

    float _reward = 0.0F;
    bool isGetted = false;
    AddMoney OnClicked;

    Ref<IBusService> _busService;
    Ref<INotificationService> _notificationService;

    ENGINE_FIELDS(DailyRewardBtn, (), _rewardText, _moneyContainer, _emojiImg, _dayText, _minReward, _coeffReward, _day,
                  _buyButton, _fadeImage, _gettedImage, _awaibleImage)
};

} // namespace Quorbel::Rerudar
