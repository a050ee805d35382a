#include "game/rooms/screen/test_starter.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "game/rooms/boosters/boosters_shop.hpp"
#include "game/rooms/props/props_brain.hpp"
#include "game/rooms/shop/local_room_shop.hpp"

namespace Quorbel::Rerudar {
namespace {

/// The props take their places one a frame, and the room zooms out, before the cloud lifts.
constexpr Seconds FurnishingTime = 500ms;

} // namespace

ENGINE_REGISTER_COMPONENT(TestStarter);

void TestStarter::Construct(Ref<Engine::Container> container, Ref<ISaveService> saveService,
                            Ref<IBusService> busService, Ref<RoomNarrativeRecordPlayer> roomNarrative)
{
    _container = std::move(container);
    _saveService = std::move(saveService);
    _busService = std::move(busService);
    _roomNarrative = std::move(roomNarrative);
}

Task<> TestStarter::Build(Asset<Balancer> data)
{
    // The screen is shown by then, and its loading does not share a frame with that of the props.
    co_await NextFrame(Lifetime());

    // The props are injected as the rest of the room was: Reru among them dresses in the player's look.
    const auto props = Engine::Instantiate(data->Props(), *_parent, [this](Engine::SceneObject& copy) {
                           Engine::InjectTree(*_container, copy);
                       })->GetComponent<PropsBrain>();
    const auto saveData = std::make_shared<RoomProps>(LoadRoomProps(*_saveService, data->RoomName()));
    props->Configure({.saveData = saveData, .balancer = data, .localRoomShop = _roomShop}, _busService);
    _boardsShop->Configure(data);

    co_await Delay(FurnishingTime, Lifetime());
    VisualCloudsBlocker::Uncover().Forget();
    _roomNarrative->AddedUpgradeButtonRect(UpdateButtonType::GENERAL_CLICK, _startRoomRectTip);
    _roomNarrative->ForceNarrative(data->RoomName(), 0);
}

} // namespace Quorbel::Rerudar
