/*
 * Builds one icon for each game listed in a database asset, or shows a notice when the list is
 * empty. Construct supplies the services that Show and the close handler rely on, so it has to
 * come first. Show fills the icon container and then leaves the showing itself to the base popup,
 * while the close button leads to CloseAndUnlockAds.
 */
#include "game/navigation/our_games_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
#include "game/shell/our_games/our_game_icon_template.hpp"
#include "game/shell/shell_popup.hpp"
#include "services/advertising/ad_display_manager.hpp"

namespace Quorbel::Rerudar {
namespace {

class OurGamesScreen final : public AShellPopup, public IOurGamesScreen {
public:
    OurGamesScreen() : AShellPopup(PopupType::OUR_GAMES) {}

    void Construct(Ref<IPopupService> popupService, Ref<AllSoundsService> allSoundsService,
                   Ref<IAdDisplayManager> adDisplayManager, Ref<Engine::Container> container)
    {
        AShellPopup::Construct(std::move(popupService), std::move(allSoundsService));
        _adDisplayManager = std::move(adDisplayManager);
        _container = std::move(container);
    }

    Task<> InitializeAsync() override
    {
        OnCloseButton().Subscribe([this] { CloseAndUnlockAds(); }).AddTo(*this);
        return AShellPopup::InitializeAsync();
    }

    Task<> Show() override
    {
        // The icons and the notice are settled before the base Show starts, so the popup does not
        // appear half filled.
        const auto& games = _ourGamesDatabase->OurGameIcons();
        for (const auto& game : games) {
            AddIcon(*game);
        }
        _emptyNotice->SetActive(games.empty());
        return AShellPopup::Show();
    }

    Observable<> OnCloseButton() const override { return _closeButton->OnClick(); }

private:
    // Show dereferences the database and clones the template for each game, so a missing one is
    // reported here by name.
    void Validate() override
    {
        if (!_ourGamesDatabase || !_ourGameIconTemplate) {
            throw std::invalid_argument("_ourGamesDatabase and _ourGameIconTemplate must be set");
        }
    }

    void AddIcon(const OurGameIcon& game)
    {
        // Injection comes before Init, so that Init can already use what the container provides to
        // the icon's components.
        Engine::Instantiate(_ourGameIconTemplate, *_iconsContainer, [&](Engine::SceneObject& icon) {
            Engine::InjectTree(*_container, icon);
            icon.GetComponent<OurGameIconTemplate>()->Init(game);
        });
    }

    void CloseAndUnlockAds()
    {
        // Close starts the hiding without waiting for it, so the ad lock may be released while the
        // popup is still on its way out.
        Close();
        _adDisplayManager->UnLockAd();
    }

    Ref<Engine::Button> _closeButton;
    Asset<OurGamesDatabase> _ourGamesDatabase;
    Engine::Prefab _ourGameIconTemplate;
    Ref<Engine::SceneObject> _iconsContainer;
    Ref<Engine::SceneObject> _emptyNotice;

    Ref<IAdDisplayManager> _adDisplayManager;
    Ref<Engine::Container> _container;

    ENGINE_FIELDS(OurGamesScreen, (AShellPopup), _closeButton, _ourGamesDatabase, _ourGameIconTemplate, _iconsContainer,
                  _emptyNotice)
};
ENGINE_REGISTER_COMPONENT(OurGamesScreen);

} // namespace
} // namespace Quorbel::Rerudar
