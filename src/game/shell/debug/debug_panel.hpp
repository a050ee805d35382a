#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "framework/customization/skin_factory.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/navigation/main_screen_service.hpp"

namespace Engine {
class Button;
class Label;
class SceneObject;
} // namespace Engine

/// The testers' panel, in development builds only: money, ended timers, a chest and every costume at a press, and each
/// room's income per second, read twice a second. It slides in from the left edge by its tab. In any other build it
/// removes itself as it is made, before it takes a press.
///
/// What it changes is the game's own state, saved as the economy saves it; the costumes alone are back to normal at the
/// next start.
class DebugPanel final : public Engine::Component {
public:
    void Construct(Engine::Ref<Quorbel::Rerudar::IBusService> busService,
                   Engine::Ref<Quorbel::Rerudar::View::IMainScreenService> mainScreenService,
                   Engine::Ref<Quorbel::Customization::ISkinFactory> skinFactory);

    void SkipTimer();
    void SkipTutor();
    void AddMoneyMurb();
    void AddMoneySmoke();
    void AddMoneyCoins();
    void OpenClose();
    void OpenChest();
    void UnlockAllCostumes();

    bool IsOpen = false;

    static constexpr float FreeMoney = 100000;
    static constexpr Engine::Seconds ReadoutDelay{10};
    static constexpr Engine::Seconds ReadoutPeriod{0.5};
    static constexpr Engine::Seconds SlideTime{0.5};

private:
    void Awake() override;
    Engine::Task<> KeepReadout();
    Engine::Task<> Slide(Engine::Vec2 to, bool opening);
    std::string Readout() const;

    Engine::Ref<Engine::Button> _skipTimersBtn;
    Engine::Ref<Engine::Button> _addFreeMoneyDozoduzi;
    Engine::Ref<Engine::Button> _addFreeMoneySmoke;
    Engine::Ref<Engine::Button> _addFreeMoneyCoins;
    Engine::Ref<Engine::Button> _skipTutor;
    Engine::Ref<Engine::Button> _openClosebtn;
    Engine::Ref<Engine::SceneObject> _thisRect;
    Engine::Ref<Engine::Label> _currentCPSText;
    Engine::Asset<Quorbel::Rerudar::NewRoomsData> _currentRoomsData;
    Engine::Asset<Quorbel::Rerudar::EventRewardChestSO> chestToOpen;
    // The engine has no editor to wire a button to a method, so these two are named here.
    Engine::Ref<Engine::Button> _openChestBtn;
    Engine::Ref<Engine::Button> _unlockAllCostumesBtn;
    /// All but the tab: shown only while the panel is in or on its way, so nothing off the screen takes a press.
    Engine::OptionalRef<Engine::SceneObject> _body;

    Engine::Ref<Quorbel::Rerudar::IBusService> _busService;
    Engine::Ref<Quorbel::Rerudar::View::IMainScreenService> _mainScreenService;
    Engine::Ref<Quorbel::Customization::ISkinFactory> _skinFactory;

    ENGINE_FIELDS(DebugPanel, (), _skipTimersBtn, _addFreeMoneyDozoduzi, _addFreeMoneySmoke, _addFreeMoneyCoins,
                  _skipTutor, _openClosebtn, _thisRect, _currentCPSText, _currentRoomsData, chestToOpen, _openChestBtn,
                  _unlockAllCostumesBtn, _body)
};
