/*
 * Prices the room's boosters, keeps their buttons up to date and carries out purchases.
 * `Configure` makes one button for each booster, and `UpdateBuyState` then reprices them from the
 * current tap income and income per second. A press comes back from the button to `BuyBooster`,
 * which takes the coins, starts the timers and tells the room brain.
 */
#include "game/rooms/boosters/boosters_shop.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/rooms/boosters/booster_btn.hpp"
#include "game/rooms/brain/room_brain.hpp"
#include "game/rooms/shop/showcase.hpp"

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar {
namespace {

constexpr float LowestPrice = 5.0F;

} // namespace

ENGINE_REGISTER_COMPONENT(BoostersShop);

float PriceOfBooster(const BoosterData& booster, float tapIncome, float coinsPerSecond)
{
    const auto seconds = static_cast<float>(booster.Duration().count());
    // With a tap income of 1, 10 coins per second, 60 seconds and a coefficient of 1, the ceiling
    // is 1200 and half the gain is 300, so the price is 300. The ceiling only decides for
    // coefficients above 2.
    const float ceiling = (1.0F / tapIncome + 1.0F) * coinsPerSecond * seconds;
    const float halfOfGain = booster.Coefficient * coinsPerSecond * 0.5F * seconds;
    // With both incomes at zero the ceiling is infinity times zero, which is not a number.
    // `std::fmin` then returns the other operand, and the clamp lifts that 0 to the lowest price.
    return std::clamp(std::fmin(ceiling, halfOfGain), LowestPrice, MoneyLimit);
}

void BoostersShop::Construct(Ref<IBusService> busService, Ref<AllSoundsService> soundService,
                             Ref<RoomNarrativeRecordPlayer> roomNarrative)
{
    _busService = std::move(busService);
    _soundService = std::move(soundService);
    _roomNarrative = std::move(roomNarrative);
}

void BoostersShop::Configure(Asset<Balancer> balancer)
{
    _roomNarrative->AddedUpgradeButtonRect(UpdateButtonType::BOOSTER, _open->Object());
    _balancer = std::move(balancer);
    for (const BoosterData& booster : _balancer->BoosterDatas->LocalBoosters) {
        const auto button = Engine::Instantiate(_pfb, _container->Content())->GetComponent<BoosterBtn>();
        button->Configure(_busService, booster, *this, _balancer->MoneyContainer->MoneyEmoji);
        _boosters.push_back(button);
    }
    UpdateBuyState();
}

void BoostersShop::UpdateBuyState()
{
    if (!_balancer) {
        return;
    }
    const std::string& moneyKey = _balancer->_moneyKey();
    const float tapIncome = _balancer->ClickConfig->GetClickIncome(_busService->GetClick(moneyKey));
    const float coinsPerSecond = _busService->GetCurrentCPS(moneyKey);
    for (const auto& button : _boosters) {
        // The price goes first, because `UpdateBuyStateFor` compares the balance with the price
        // that the button holds.
        button->SetPrice(PriceOfBooster(button->Data(), tapIncome, coinsPerSecond));
        UpdateBuyStateFor(*button);
    }
}

void BoostersShop::UpdateBuyStateFor(BoosterBtn& booster)
{
    const bool isAffordable = _busService->GetCurrentCoins(_balancer->_moneyKey()) >= booster.BoosterPrice();
    booster.SetBuyState(isAffordable && !booster.IsCoolingDown());
}

void BoostersShop::OnOpening()
{
    UpdateBuyState();
    _showcase->Open();
}

void BoostersShop::OnClosing()
{
    _showcase->Close();
}

bool BoostersShop::BuyBooster(const std::string& name, float price)
{
    Log::Info("Booster bought");
    // The till rings with the press itself, so a press that money spent a moment before makes too late still rings.
    _soundService->PlaySound(ESoundType::Buy);
    const std::vector<BoosterData>& boosters = _balancer->BoosterDatas->LocalBoosters;
    const auto booster = std::ranges::find(boosters, name, &BoosterData::TimerKey);
    // The name is checked before the sale, so an unknown booster costs nothing.
    if (booster == boosters.end() || !_busService->TrySellCoins(_balancer->_moneyKey(), price)) {
        return false;
    }
    // One reading of the clock serves both timers, so run and cooldown begin at the same moment.
    const DateTime now = Time::Now();
    _busService->SetTimer(booster->TimerKey(), now, booster->Duration());
    _busService->SetTimer(booster->CooldownKey(), now, booster->Cooldown);
    UpdateBuyState();
    // Needs the run timer set above, from which it fills the booster's view and works out the
    // multipliers.
    _roomBrain->BoosterStartHandler(name);
    _roomBrain->UpdateStateText();
    return true;
}

} // namespace Quorbel::Rerudar
