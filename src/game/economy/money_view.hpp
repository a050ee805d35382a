#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_container.hpp"

namespace Engine {
class Label;
}

namespace Quorbel::Rerudar {

/// Shows the balance of one currency, and its cap if it has one. It redraws when asked, or when the store tells all
/// money views to.
class MoneyView final : public Engine::Component {
public:
    void Construct(Ref<IBusService> busService) { _busService = std::move(busService); }

    void UpdateView();

    /// The icon changes at once, the amount at the next redraw.
    void OverrideMoney(Asset<MoneyContainer> moneyContainer);

private:
    void Validate() override;
    void Awake() override;
    void Start() override;

    Ref<Engine::Label> _value;
    Ref<Engine::Label> _icon;
    Asset<MoneyContainer> _container;
    /// It gets its currency from `OverrideMoney`, and is not drawn when it starts.
    bool IsDynamic = false;
    bool DontShowFractions = false;

    Ref<IBusService> _busService;

    ENGINE_FIELDS(MoneyView, (), _value, _icon, _container, IsDynamic, DontShowFractions)
};

} // namespace Quorbel::Rerudar
