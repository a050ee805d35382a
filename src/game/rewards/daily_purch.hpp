#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_container.hpp"
#include "game/rewards/daily_reward_data.hpp"
#include "game/rewards/notification_service.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "services/save/save_service.hpp"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

/// One daily offer: an amount of a currency, at a tap or for a rewarded advert, so many times in a 12-hour window that
/// starts at the first use. The amount follows the currency's income. The offer's object name is part of its save key,
/// so renaming an offer forgets its uses.
class DailyPurch final : public Engine::Component {
public:
    /// The advert icon of the text sprites, after the label of an advert offer.
    static constexpr std::string_view AdvertTag = "<sprite index=16>";

    static std::string SaveKeyFor(std::string_view objectName);
    /// max(`minValue`, income per second × `coeff`), at most the largest balance.
    static float PriceFor(float incomePerSecond, float coeff, float minValue);

    /// Once; a second call does nothing.
    void Config(Ref<IAdvertisementService> advertisementService, Ref<IBusService> busService,
                Ref<ISaveService> saveService, Ref<INotificationService> notificationService);

    void ShowReward();
    /// Grants the offer once and counts the use.
    void AddReward();
    void CalculatePrice();

    const std::string& SaveDayKey() const { return _saveDayKey; }
    float Price() const { return _price; }
    bool IsConfigured() const { return _isConfigured; }
    bool IsFree() const { return free; }
    const DailyRewardData& RewardData() const { return _rewardData; }

private:
    void Validate() override;
    void Start() override;

    Task<> ShowRewardAct();
    bool IsExhausted() const { return _rewardData.InteractCount >= maxInteract; }
    void ShowTimer(bool shown);
    void StartCountdown();
    Task<> Countdown();
    void WriteLabel();

    Ref<Engine::Button> _button;
    Ref<Engine::Label> _text;
    Asset<MoneyContainer> _money;
    float _coeff = 1.0F;
    int maxInteract = 1;
    bool free = false;
    float minValue = 10.0F;
    OptionalRef<Engine::Label> timerText;
    OptionalRef<Engine::SceneObject> timerGroup;
    OptionalRef<Engine::SceneObject> MyNotification;

    std::string _saveDayKey;
    DailyRewardData _rewardData;
    float _price = 10.0F;
    bool _isConfigured = false;
    bool _isCounting = false;

    Ref<IAdvertisementService> _advertisementService;
    Ref<IBusService> _busService;
    Ref<ISaveService> _saveService;
    Ref<INotificationService> _notificationService;

    ENGINE_FIELDS(DailyPurch, (), _button, _text, _money, _coeff, maxInteract, free, minValue, timerText, timerGroup,
                  MyNotification)
};

} // namespace Quorbel::Rerudar
