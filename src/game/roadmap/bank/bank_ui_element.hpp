#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/bus_service.hpp"
#include "game/roadmap/bank/exchange_btn.hpp"
#include "game/roadmap/bank/exchange_config.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <functional>
#include <vector>

namespace Engine {
class Label;
}

namespace Quorbel::Rerudar::View {

/// One row of the bank: what a purchase gives of its currency, and a button for each currency that can pay. It notes
/// its currency's drawn rate, income and balance in that currency's asset, where every button that pays with it reads
/// them, so all rows draw before any of them redraws.
class BankUIElement final : public Engine::Component {
public:
    /// Keeps what it needs, draws its rate and hands its buttons their currencies. Nothing is redrawn yet.
    void Configure(Ref<IBusService> service, Ref<AllSoundsService> soundService, std::function<void()> onBuy, int seed);
    /// Draws its rate again. Nothing is redrawn yet.
    void ReConfigure(int seed);
    /// Redraws the amount and every button from what the rows noted last.
    void Refresh();

    /// Notes the bought currency's drawn rate, income and balance; equal seeds draw equal rates.
    void MoneyAddCache(ExchangeConfig& config, int seed);

    /// Buys once with this currency, unless the bought one is at its cap or the balance does not cover the price.
    void OnClicked(const Asset<MoneyContainer>& money);

    /// Null until the scene sets it.
    const Asset<ExchangeConfig>& Config() const { return _exchangeConfig; }

private:
    void SetOutMoney();
    void SetInMoney();
    void UpdateButtons();
    void ShowMax();

    Ref<Engine::Label> _outMoney;
    std::vector<Ref<ExchangeBtn>> _exchangeBtns;
    Asset<ExchangeConfig> _exchangeConfig;
    Ref<Engine::SceneObject> MAXLable;

    std::function<void()> OnBuy;
    Ref<IBusService> _service;
    Ref<AllSoundsService> _soundService;

    ENGINE_FIELDS(BankUIElement, (), _outMoney, _exchangeBtns, _exchangeConfig, MAXLable)
};

} // namespace Quorbel::Rerudar::View
