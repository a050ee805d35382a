#include "engine/scene/component_type.hpp"
#include "framework/customization/skin_menu_presenter.hpp"
#include "game/skins/player_skin_service.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Puts the player's character on the main menu's stage as soon as the wardrobe can dress one, trying every 0.2 s. The
/// look is read again each time, so the menu shows what was saved last.
class MainMenuSkin final : public Engine::Component {
public:
    void Construct(Ref<IPlayerSkinService> playerSkinService) { _playerSkinService = std::move(playerSkinService); }

private:
    static constexpr auto RetryDelay = std::chrono::milliseconds(200);

    void Start() override { PlaceCharacter().Forget(); }

    // A failed attempt is logged once, however often it fails again.
    Task<> PlaceCharacter()
    {
        bool reported = false;
        while (true) {
            co_await Delay(RetryDelay, Lifetime());
            Ref<SpineSkinController> character;
            try {
                character = _playerSkinService->GetPlayerSkin(false);
                if (character) {
                    Customization::StandOn(character->Object(), *SkinRoot);
                    character->PlayAnimation(IdleAnim, 0, true);
                    co_return;
                }
            } catch (const std::exception& error) {
                if (!std::exchange(reported, true)) {
                    Log::Error("[MainMenuSkin]: the character cannot be dressed: {}", error.what());
                }
                if (character) {
                    character->Object().Destroy();
                }
            }
        }
    }

    Ref<Engine::SceneObject> SkinRoot;
    std::string IdleAnim;

    Ref<IPlayerSkinService> _playerSkinService;

    ENGINE_FIELDS(MainMenuSkin, (), SkinRoot, IdleAnim)
};
ENGINE_REGISTER_COMPONENT(MainMenuSkin);

} // namespace
} // namespace Quorbel::Rerudar
