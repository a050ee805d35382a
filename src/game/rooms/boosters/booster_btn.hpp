#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/balance/booster_settings.hpp"

#include <optional>
#include <string>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

class BoostersShop;
class IBusService;
class PurchasePop;

/// One row of the booster shop: what the booster does and for how long, its price, and after a purchase the time until
/// it can be bought again. It counts down only while it is shown.
class BoosterBtn final : public Engine::Component {
public:
    void Configure(Ref<IBusService> bus, BoosterData data, Ref<BoostersShop> shop, std::string moneyIndex);

    /// Every tap calls this, so an unchanged price costs one comparison.
    void SetPrice(float price);
    void SetBuyState(bool isAvaible);

    float BoosterPrice() const { return _price.value_or(0.0F); }
    const std::string& BoosterName() const { return _data.TimerKey(); }
    const BoosterData& Data() const { return _data; }
    bool IsCoolingDown() const;

private:
    void OnEnable() override;
    void OnDisable() override { StopCountdown(); }

    void BuyBooster();
    void Describe();
    void StartCountdown();
    void StopCountdown();
    void ShowCountdown(bool shown);
    void ShowTimeLeft();

    Ref<Engine::Label> _nameText;
    Ref<Engine::Label> _effectText;
    Ref<Engine::Label> _durationText;
    Ref<Engine::Label> _caption;
    Ref<Engine::Label> _priceText;
    Ref<Engine::Button> _btn;
    Ref<Engine::Image> _sprite;
    Ref<Engine::SceneObject> timerGroup;
    Ref<Engine::Label> timerText;
    Ref<PurchasePop> _pop;
    // The first three take a percentage, the last two a length of time.
    Engine::Term _tapTerm;
    Engine::Term _passiveTerm;
    Engine::Term _bothTerm;
    Engine::Term _minutesTerm;
    Engine::Term _secondsTerm;

    Ref<IBusService> _busService;
    Ref<BoostersShop> _shop;
    BoosterData _data;
    std::string _cooldownKey;
    std::string _moneyIndex;
    std::optional<float> _price;
    /// Replacing it ends the countdown before, so there is never more than one.
    Subscription _countdown;

    ENGINE_FIELDS(BoosterBtn, (), _nameText, _effectText, _durationText, _caption, _priceText, _btn, _sprite,
                  timerGroup, timerText, _pop, _tapTerm, _passiveTerm, _bothTerm, _minutesTerm, _secondsTerm)
};

} // namespace Quorbel::Rerudar
