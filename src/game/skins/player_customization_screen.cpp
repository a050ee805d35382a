/*
 * Waits for the base screen and then for the menu's setup, and hands out the close button's clicks
 * without acting on them.
 */
#include "game/navigation/player_customization_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/skins/player_skin_menu_presenter.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// Hosts the wardrobe's menu. Whoever opens it decides where its close button leads.
class PlayerCustomizationScreen final : public UiScenes::ABaseScreen, public IPlayerCustomizationScreen {
public:
    Task<> InitializeAsync() override
    {
        co_await ABaseScreen::InitializeAsync();
        // Setup tries again until a character can be dressed, so this wait has no fixed limit; it
        // also ends when the presenter is destroyed.
        co_await _presenter->Setup();
    }

    Observable<> OnCloseButton() const override { return CloseButton->OnClick(); }

private:
    Ref<Engine::Button> CloseButton;
    Ref<PlayerSkinMenuPresenter> _presenter;

    ENGINE_FIELDS(PlayerCustomizationScreen, (ABaseScreen), CloseButton, _presenter)
};
ENGINE_REGISTER_COMPONENT(PlayerCustomizationScreen);

} // namespace
} // namespace Quorbel::Rerudar::View
