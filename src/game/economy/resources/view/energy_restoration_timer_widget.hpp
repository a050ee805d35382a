#pragma once

#include "framework/zarnoc/injected_scene_component.hpp"
#include "game/economy/resources/energy_service.hpp"
#include "game/economy/resources/player_resources_service.hpp"

#include <string>

namespace Engine {
class Label;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar {

/// What the energy timer widget drives: a countdown to the next restored unit.
class IEnergyRestorationTimerWidgetView {
public:
    virtual ~IEnergyRestorationTimerWidgetView() = default;

    virtual void UpdateTime(TimeSpan timeRemaining) = 0;
    virtual void Hide() = 0;
    /// Draws the service's countdown as it stands before it appears, so no stale text flashes.
    virtual void Show(const IEnergyService& energyService) = 0;
};

/// "MM:SS" with the whole minutes, uncapped, since the text has no hours field; below a second it reads "00:00".
std::string FormatEnergyCountdown(TimeSpan timeRemaining);

/// The countdown in one text, shown by activating its own object.
class EnergyRestorationTimerWidgetViewBasic final : public Engine::Component, public IEnergyRestorationTimerWidgetView {
public:
    void UpdateTime(TimeSpan timeRemaining) override;
    void Hide() override;
    void Show(const IEnergyService& energyService) override;

private:
    Ref<Engine::Label> _timeRemaining;

    ENGINE_FIELDS(EnergyRestorationTimerWidgetViewBasic, (), _timeRemaining)
};

/// Shows the time to the next unit of energy while the player has no `Bucks` left to pay with.
class EnergyRestorationTimerWidget final : public InjectedSceneComponent {
public:
    void Construct(Ref<IEnergyService> energyRestorationService, Ref<IPlayerResourcesService> playerResourcesService);

private:
    Ref<Engine::SceneObject> _viewContainer;

    ENGINE_FIELDS(EnergyRestorationTimerWidget, (), _viewContainer)
};

} // namespace Quorbel::Rerudar
