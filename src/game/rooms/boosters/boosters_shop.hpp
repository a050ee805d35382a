#pragma once

#include "engine/assets/content_reference.hpp"
#include "game/rooms/shop/shop_panel.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <string>
#include <vector>

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Quorbel::Rerudar {

class Balancer;
class BoosterBtn;
class IBusService;
class RoomBrain;
class RoomNarrativeRecordPlayer;
class Showcase;
struct BoosterData;

/// What a booster costs a player with this income from a tap and per second: as a rule half of what it would add to
/// the income per second over its run, and never less than 5.
float PriceOfBooster(const BoosterData& booster, float tapIncome, float coinsPerSecond);

/// Sells the room's boosters. A purchase starts two timers in the money store, the run and the cooldown, so both go on
/// while the game is closed.
class BoostersShop final : public AShopPanel {
public:
    void Construct(Ref<IBusService> busService, Ref<AllSoundsService> soundService,
                   Ref<RoomNarrativeRecordPlayer> roomNarrative);
    void Configure(Asset<Balancer> balancer);

    /// Prices every booster anew and enables those that can be bought. It does nothing before `Configure`.
    void UpdateBuyState();

    /// The same for one button, at the price that it shows.
    void UpdateBuyStateFor(BoosterBtn& booster);

    /// False, and nothing started, when the balance falls short or the room has no such booster.
    bool BuyBooster(const std::string& name, float price);

private:
    void OnOpening() override;
    void OnClosing() override;

    Engine::Prefab _pfb;
    Ref<Engine::ScrollView> _container;
    Ref<Engine::Button> _open;
    Ref<RoomBrain> _roomBrain;
    /// Keeps the hero in view above the sheet.
    Ref<Showcase> _showcase;

    Ref<IBusService> _busService;
    Ref<AllSoundsService> _soundService;
    Ref<RoomNarrativeRecordPlayer> _roomNarrative;

    Asset<Balancer> _balancer;
    std::vector<Ref<BoosterBtn>> _boosters;

    ENGINE_FIELDS(BoostersShop, (AShopPanel), _pfb, _container, _open, _roomBrain, _showcase)
};

} // namespace Quorbel::Rerudar
