#include "engine/assets/content_reference.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/navigation/room_screen.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// Chooses the room when the room screen is opened alone, with no roadmap to do so.
class RoomTestSetup final : public Engine::Component {
    void Start() override { Configure().Forget(); }
    Task<> Configure() { co_await _screen->GetComponent<IRoomScreen>()->Configure(co_await _room.LoadAsync()); }

    Ref<Engine::SceneObject> _screen;
    Engine::AssetReference<Balancer> _room;

    ENGINE_FIELDS(RoomTestSetup, (), _screen, _room)
};
ENGINE_REGISTER_COMPONENT(RoomTestSetup);

} // namespace
} // namespace Quorbel::Rerudar::View
