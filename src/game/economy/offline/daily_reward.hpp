#pragma once

#include "engine/scene/scene_entity.hpp"
#include "framework/zarnoc/injected_scene_component.hpp"
#include "game/economy/bus_service.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "services/save/save_service.hpp"

#include <array>
#include <optional>

namespace Engine {
class Button;
class Label;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar::Daily {

/// A welcome-back panel for a player who has been away since the last close. Its multiplier is 0, so it always offers
/// the least amount, 1, and neither of its buttons pays: both only close it.
class DailyReward final : public InjectedSceneComponent {
public:
    void Construct(Ref<ISaveService> saveService, Ref<IBusService> busService,
                   Ref<IAdvertisementService> advertisementService);

    /// Shows the panel when a close was saved at least five minutes ago. Whatever raised the call makes no difference.
    void TryShowRewardPopup(const OptionalRef<Engine::SceneEntity>& sender);

    float SecondsClamp = 86400.0F;
    float RewardReduction = 144.0F;
    std::optional<DateTime> CloseTime;
    float RewardValue = 0.0F;

private:
    void Start() override;
    Task<> WaitAfterStart();
    Task<> WatchAdvert();
    void Close();

    Ref<Engine::Button> _calm;
    Ref<Engine::Button> _rewardCalm;
    Ref<Engine::Button> _fakeCoinsAdd;
    Ref<Engine::Label> _rewardText;
    Ref<Engine::SceneObject> _rewardContainer;

    Ref<ISaveService> _saveService;
    Ref<IBusService> _busService;
    Ref<IAdvertisementService> _advertisementService;

    std::array<char, 32> _amountBuffer{};
    Subscription _calmClicks;
    Subscription _advertClicks;

    ENGINE_FIELDS(DailyReward, (), _calm, _rewardCalm, _fakeCoinsAdd, _rewardText, _rewardContainer, SecondsClamp,
                  RewardReduction)
};

} // namespace Quorbel::Rerudar::Daily
