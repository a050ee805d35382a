#pragma once

#include "engine/scene/component.hpp"
#include "game/rooms/brain/booster_multipliers.hpp"
#include "game/rooms/brain/offline_income.hpp"
#include "game/rooms/brain/tap_velocity.hpp"

#include <set>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar::View {
class TapEffects;
}

namespace Quorbel::Rerudar {

class BoostersShop;
class BoostersUIContainer;
class ClickUpgrater;
class IDailyRewardPopupService;
class LocalRoomShop;
class MoneyView;
class RoomNarrativeRecordPlayer;
class ShopTypeSelector;

/// The controller of the open room, which pays its income: at each tap, once a second, and for the time away
/// when the player comes back. An absence is paid once, whatever becomes of the game afterwards.
class RoomBrain final : public Engine::Component {
public:
    void Construct(Ref<IBusService> busService, Ref<ISaveService> saveService,
                   Ref<RoomNarrativeRecordPlayer> roomNarrative, Ref<IDailyRewardPopupService> dailyRewardPopupService);

    /// Begins the visit, which lasts until the component is destroyed.
    void Configure(Asset<Balancer> balancer, Ref<LocalRoomShop> shop);

    Observable<> OnClicked() const { return _onClicked; }

    /// The tap velocity as a whole number, several times a second.
    Observable<float> OnWorckload() const { return _onWorckload; }

    /// Reads the room's income per second again.
    void UpdateData();

    /// Refreshes the balance and the booster buttons.
    void UpdateStateText();

    /// Hearing of the same start twice changes nothing.
    void BoosterStartHandler(const std::string& name);

    /// The next absence counts from now.
    void LogRoomExit();

private:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void ListenToTaps();
    void FollowBoosters();

    void ClickHandler();
    void VelocityTick();
    void PassiveTick();
    void BoosterEndHandler(const std::string& name);
    void ShowAsRunning(const BoosterData& booster);
    void UpdateMultipliers();

    void SetOfflineMoney(bool isStartRoom);
    void ShowOfflinePopup(float reward, const Absence& absence);
    void Earn(float amount);

    Seconds _clickUpdateRateInSeconds = 100ms;
    /// The velocity that a tap adds.
    float _clickStrenght = 0.2F;
    /// The velocity lost each second.
    float _clickRejectSpeed = 5.0F;
    /// Income earned while away is divided by this.
    float RewardReduction = 144.0F;

    Ref<Engine::Button> _clickBtn;
    Ref<Engine::Label> _coinsPSText;
    Ref<ClickUpgrater> _clickUpdater;
    Ref<BoostersShop> _boosterShop;
    Ref<View::TapEffects> _tapEffects;
    Ref<MoneyView> _moneyView;
    Ref<BoostersUIContainer> _boostersUIContainer;
    Ref<ShopTypeSelector> _shopTypeSelector;

    Ref<IBusService> _busService;
    Ref<ISaveService> _saveService;
    Ref<RoomNarrativeRecordPlayer> _roomNarrative;
    Ref<IDailyRewardPopupService> _dailyRewardPopupService;

    Asset<Balancer> _balancer;
    Ref<LocalRoomShop> _roomShop;
    /// Nothing until the room is configured.
    std::optional<RoomExitTime> _exitTime;
    bool _isPaused = false;
    float _coinsPerSecond = 0.0F;
    float _lastSecondIncome = 0.0F;
    float _lastSecondManualIncome = 0.0F;
    TapVelocity _clicksVelocity;
    BoosterMultipliers _multipliers;
    /// The running boosters that have been given an icon.
    std::set<std::string> _activedBoosters;

    Subject<> _onClicked;
    Subject<float> _onWorckload;

    ENGINE_FIELDS(RoomBrain, (), _clickUpdateRateInSeconds, _clickStrenght, _clickRejectSpeed, RewardReduction,
                  _clickBtn, _coinsPSText, _clickUpdater, _boosterShop, _tapEffects, _moneyView, _boostersUIContainer,
                  _shopTypeSelector)
};

} // namespace Quorbel::Rerudar
