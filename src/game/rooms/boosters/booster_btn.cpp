/*
 * Shows one booster's effect, duration and price, and passes a press on to the shop. While the
 * cooldown runs, a countdown takes the place of the price; when it ends, `ShowTimeLeft` asks the
 * shop to work out the buy state, which comes back through `SetBuyState`. `Configure` supplies the
 * shop, the bus and the cooldown key that the rest relies on.
 */
#include "game/rooms/boosters/booster_btn.hpp"

#include "engine/reactive/interval.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/countdown_text.hpp"
#include "game/economy/bus_service.hpp"
#include "game/rooms/boosters/boosters_shop.hpp"
#include "game/rooms/shop/price_text.hpp"
#include "game/rooms/shop/purchase_pop.hpp"

#include <cmath>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(BoosterBtn);

void BoosterBtn::Configure(Ref<IBusService> bus, BoosterData data, Ref<BoostersShop> shop, std::string moneyIndex)
{
    _busService = std::move(bus);
    _data = std::move(data);
    _shop = std::move(shop);
    _moneyIndex = std::move(moneyIndex);
    _cooldownKey = _data.CooldownKey();
    _btn->OnClick().Subscribe([this] { BuyBooster(); }).AddTo(*this);
    Describe();
    StartCountdown();
}

void BoosterBtn::SetPrice(float price)
{
    // `_price` starts empty, so the first price is written even if it is 0.
    if (std::exchange(_price, price) != price) {
        _priceText->SetText(PriceText(price, _moneyIndex));
    }
}

void BoosterBtn::SetBuyState(bool isAvaible)
{
    _btn->SetInteractable(isAvaible);
    // A refusal leaves the countdown running, since the cooldown may be its very reason.
    if (isAvaible) {
        StopCountdown();
    }
}

bool BoosterBtn::IsCoolingDown() const
{
    return _busService->TimerIsContinuing(_cooldownKey);
}

void BoosterBtn::OnEnable()
{
    // The row can be enabled before `Configure`, when there is no bus to ask about a timer.
    if (_shop) {
        StartCountdown();
    }
}

// A refused press leaves the price in view: with no cooldown to count, the countdown would cover it with a blank.
void BoosterBtn::BuyBooster()
{
    if (_shop->BuyBooster(BoosterName(), BoosterPrice())) {
        StartCountdown();
        _pop->Play();
    }
}

void BoosterBtn::Describe()
{
    _sprite->SetSprite(_data.Icon.Load());
    _nameText->SetTerm(_data.Name);

    // A booster that does not work on taps gets the passive term, whatever its other flag says. A
    // coefficient of 0.5 is shown as 50.
    const Engine::Term& withTaps = _data.WorksOnPassiveIncome ? _bothTerm : _tapTerm;
    _effectText->SetTerm(_data.WorksOnClickIncome ? withTaps : _passiveTerm, std::lround(_data.Coefficient * 100));

    // 120 seconds read as 2 minutes, while 90 leave a remainder and stay 90 seconds.
    if (_data.Duration() % 1min == 0s) {
        _durationText->SetTerm(_minutesTerm, _data.Duration() / 1min);
    } else {
        _durationText->SetTerm(_secondsTerm, _data.Duration() / 1s);
    }
}

void BoosterBtn::StartCountdown()
{
    if (IsActiveAndEnabled() && IsCoolingDown()) {
        ShowCountdown(true);
        _countdown = Engine::Interval(1s, Engine::Timeline::Real).Subscribe([this] { ShowTimeLeft(); });
        // Fills the text without waiting a second. It follows the subscription so that a cooldown
        // ending right here can still stop it.
        ShowTimeLeft();
    }
}

void BoosterBtn::StopCountdown()
{
    _countdown = {};
    ShowCountdown(false);
}

// What it covers would show through while the sheet fades.
void BoosterBtn::ShowCountdown(bool shown)
{
    timerGroup->SetActive(shown);
    _caption->Object().SetActive(!shown);
    _priceText->Object().SetActive(!shown);
}

void BoosterBtn::ShowTimeLeft()
{
    timerText->SetText(Util::CountdownText(_busService->GetTimerData(_cooldownKey)->EndTime() - Time::Now()));
    if (!IsCoolingDown()) {
        StopCountdown();
        _shop->UpdateBuyStateFor(*this);
    }
}

} // namespace Quorbel::Rerudar
