/*
 * Writes a currency's balance into one label and its emoji tag into another. A view with a fixed
 * currency draws itself on start, while a dynamic one waits to be handed a currency. Both then
 * redraw on the same money signal.
 */
#include "game/economy/money_view.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(MoneyView);

void MoneyView::UpdateView()
{
    // A dynamic view is subscribed before it has a currency, so an early signal must find nothing
    // to do.
    if (!_container) {
        return;
    }
    const auto format = [this](float amount) {
        using namespace Util::NumbersFormater;
        return DontShowFractions ? FormatNumberNoFractions(amount) : FormatNumber(amount);
    };
    std::string text = format(_busService->GetCurrentCoins(_container->MoneyKey));
    if (_container->MoneyMaxValue > 0.0F) {
        text += "/" + format(_container->MoneyMaxValue);
    }
    _value->SetText(text);
}

void MoneyView::OverrideMoney(Asset<MoneyContainer> moneyContainer)
{
    // The container is replaced first, because the emoji is read from it.
    _container = std::move(moneyContainer);
    _icon->SetText(_container->MoneyEmoji);
}

void MoneyView::Validate()
{
    if (!IsDynamic && !_container) {
        throw std::invalid_argument("a view that is not dynamic needs a _container");
    }
}

void MoneyView::Awake()
{
    if (!IsDynamic) {
        _icon->SetText(_container->MoneyEmoji);
    }
}

void MoneyView::Start()
{
    if (!IsDynamic) {
        UpdateView();
    }
    _busService->OnUpdateMoney().Subscribe([this] { UpdateView(); }).AddTo(*this);
}

} // namespace Quorbel::Rerudar
