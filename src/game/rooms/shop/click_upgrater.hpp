#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

class Balancer;
class IBusService;
class PurchasePop;
class RoomNarrativeRecordPlayer;

/// What a tap earns, as its button shows it: ".52", "1.5", "12.3", and from 100 on the short form of money.
std::string TapIncomeText(float income);

/// The button that makes taps earn more. It shows what a tap earns now and what the next level costs.
class ClickUpgrater final : public Engine::Component {
public:
    void Construct(Ref<IBusService> busService, Ref<RoomNarrativeRecordPlayer> narrativeService,
                   Ref<AllSoundsService> soundService);
    void Configure(Asset<Balancer> balancer);

    /// Enables the button when the balance covers the price.
    void UpdateBuyState();

    /// The tap level bought so far.
    int Level = 0;
    /// What the next level costs.
    float Price = 0.0F;
    /// What a tap earns at this level, before boosters.
    float Income = 0.0F;

private:
    void Buy();
    void UpdateState();

    Ref<Engine::Label> _priceText;
    Ref<Engine::Label> _incomeText;
    Ref<Engine::Button> _upgradeBtn;
    Ref<PurchasePop> _pop;

    Ref<IBusService> _busService;
    Ref<RoomNarrativeRecordPlayer> _narrativeService;
    Ref<AllSoundsService> _soundService;
    Asset<Balancer> _balancer;

    ENGINE_FIELDS(ClickUpgrater, (), _priceText, _incomeText, _upgradeBtn, _pop)
};

} // namespace Quorbel::Rerudar
