/*
 * Sells tap levels for the room's currency. Configure must come first, since it sets the balancer
 * through which Buy and UpdateState find the currency and the price curves. The tap level is kept
 * by the bus service: a purchase writes it there, and UpdateState reads it back to refresh price,
 * income, labels and button.
 */
#include "game/rooms/shop/click_upgrater.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/decimal_text.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/rooms/shop/price_text.hpp"
#include "game/rooms/shop/purchase_pop.hpp"

#include <cmath>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(ClickUpgrater);

std::string TapIncomeText(float income)
{
    if (income >= 100.0F) {
        return Util::NumbersFormater::FormatNumber(income);
    }
    // Two decimals below 10 and one from there on; then trailing zeros and a bare point go, so
    // 1.50 becomes 1.5 and 12.0 becomes 12.
    std::string text = Util::DecimalText(income, income < 10.0F ? 2 : 1);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text.starts_with("0.") ? text.substr(1) : text;
}

void ClickUpgrater::Construct(Ref<IBusService> busService, Ref<RoomNarrativeRecordPlayer> narrativeService,
                              Ref<AllSoundsService> soundService)
{
    _busService = std::move(busService);
    _narrativeService = std::move(narrativeService);
    _soundService = std::move(soundService);
}

void ClickUpgrater::Configure(Asset<Balancer> balancer)
{
    _upgradeBtn->OnClick().Subscribe([this] { Buy(); }).AddTo(*this);
    _balancer = std::move(balancer);
    UpdateState();
    _narrativeService->AddedUpgradeButtonRect(UpdateButtonType::SPEED_CLICK, _upgradeBtn->Object());
}

void ClickUpgrater::UpdateBuyState()
{
    _upgradeBtn->SetInteractable(Price <= _busService->GetCurrentCoins(_balancer->_moneyKey()));
}

void ClickUpgrater::Buy()
{
    // The price loses its fraction, so 12.7 costs 12. A refused sale leaves the level and the
    // labels alone.
    if (_busService->TrySellCoins(_balancer->_moneyKey(), std::trunc(Price))) {
        _busService->SetClick(_balancer->_moneyKey(), Level + 1);
        UpdateState();
        _soundService->PlaySound(ESoundType::Buy);
        _pop->Play();
    }
}

void ClickUpgrater::UpdateState()
{
    const ClickConfig& curves = *_balancer->ClickConfig;
    const std::string& emoji = _balancer->MoneyContainer->MoneyEmoji;
    Level = _busService->GetClick(_balancer->_moneyKey());
    Price = curves.GetClickPrice(Level);
    _priceText->SetText(PriceText(Price, emoji));
    Income = curves.GetClickIncome(Level);
    _incomeText->SetText(TapIncomeText(Income) + " " + emoji);
    // Comes last because it compares the balance with the Price set above.
    UpdateBuyState();
}

} // namespace Quorbel::Rerudar
