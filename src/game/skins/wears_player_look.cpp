#include "engine/scene/component_type.hpp"
#include "game/skins/player_skin_service.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Dresses the character of its object in the player's look once the wardrobe is ready: Reru at work in the rooms, on
/// the street and in the stories. Until then he wears what his prefab gives him.
class WearsPlayerLook final : public Engine::Component {
public:
    void Construct(Ref<ISkinFactory> factory, Ref<IPlayerSkinService> playerSkinService)
    {
        _factory = std::move(factory);
        _playerSkinService = std::move(playerSkinService);
    }

private:
    void Start() override { Dress().Forget(); }

    Task<> Dress()
    {
        co_await _factory->Initialize();
        if (IsDestroyed()) {
            co_return;
        }
        const auto skin = Object().GetComponent<SpineSkinController>();
        if (!skin || !_factory->Prepare(*skin)) {
            co_return;
        }
        _playerSkinService->UpdateAsPlayerSkin(*skin);
    }

    Ref<ISkinFactory> _factory;
    Ref<IPlayerSkinService> _playerSkinService;

    ENGINE_FIELDS(WearsPlayerLook, ())
};
ENGINE_REGISTER_COMPONENT(WearsPlayerLook);

} // namespace
} // namespace Quorbel::Rerudar
