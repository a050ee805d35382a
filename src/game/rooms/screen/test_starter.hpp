#pragma once

#include "engine/di/container.hpp"
#include "engine/scene/component.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/narrative/room_narrative_record_player.hpp"

namespace Quorbel::Rerudar {

class BoostersShop;
class LocalRoomShop;

/// Builds a room into the room screen, from the prefab whose address is the room's name.
class TestStarter final : public Engine::Component {
public:
    void Construct(Ref<Engine::Container> container, Ref<ISaveService> saveService, Ref<IBusService> busService,
                   Ref<RoomNarrativeRecordPlayer> roomNarrative);

    /// Ends when the cloud has been told to go and the room's story has had its cue.
    Task<> Build(Asset<Balancer> data);

private:
    Ref<Engine::SceneObject> _parent;
    Ref<LocalRoomShop> _roomShop;
    Ref<BoostersShop> _boardsShop;
    /// What the first tip spotlights.
    Ref<Engine::SceneObject> _startRoomRectTip;

    Ref<Engine::Container> _container;
    Ref<ISaveService> _saveService;
    Ref<IBusService> _busService;
    Ref<RoomNarrativeRecordPlayer> _roomNarrative;

    ENGINE_FIELDS(TestStarter, (), _parent, _roomShop, _boardsShop, _startRoomRectTip)
};

} // namespace Quorbel::Rerudar
