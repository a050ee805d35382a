/*
 * Prepares a room with the player's character in it and wires its buttons to the moves away from
 * it. InitializeAsync waits for the wardrobe and stands the character on its root before it
 * subscribes to the buttons, so no tap is handled while the room is still being set up.
 * Subscriptions that start the move to the street are kept apart in _leaving and dropped together,
 * while the others stay with the screen. Each of the two moves has its own flag, so an impatient
 * second tap does not start it again.
 */
#include "game/navigation/player_avatar_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/customization/skin_menu_presenter.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/player_customization_screen.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/navigation/settings_screen.hpp"
#include "game/skins/player_skin_service.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// The avatar room: the player's character idles here, and the wardrobe and the settings are a tap away. It is left
/// for the street once, by its return button or any of its roadmap buttons.
class PlayerAvatarScreen final : public UiScenes::ABaseScreen, public IPlayerAvatarScreen {
public:
    void Construct(Ref<IMainScreenService> mainScreenService, Ref<IPopupService> popupService,
                   Ref<IPlayerSkinService> playerSkinService, Ref<ISkinFactory> factory)
    {
        _mainScreenService = std::move(mainScreenService);
        _popupService = std::move(popupService);
        _playerSkinService = std::move(playerSkinService);
        _factory = std::move(factory);
    }

    // The roadmap opens the room only after boot has started the wardrobe; should it still be loading, the room waits
    // for it behind the cloud.
    Task<> InitializeAsync() override
    {
        co_await ABaseScreen::InitializeAsync();
        co_await _factory->Initialize();
        // The cached look is enough here, since the service's SetItem changes its cache before it
        // saves. The result may be null, and then the room opens without a character but with its
        // buttons working.
        CurrentSkin = _playerSkinService->GetPlayerSkin(true);
        if (CurrentSkin) {
            CurrentSkin->PlayAnimation("Idle_1", 0, true);
            Customization::StandOn(CurrentSkin->Object(), *PlayerSkinRoot);
        }

        // The customizer button only emits the subject, and this subscription makes the move, so a
        // listener of OnOpenSkinCustomizer hears the same tap.
        Add(_onOpenSkinCustomizer.AsObservable().Subscribe([this] { OpenCustomizer().Forget(); }));
        _leaving.push_back(ReturnButton->OnClick().Subscribe([this] { OpenRoadmap().Forget(); }));
        for (const auto& button : _roadmapBtn) {
            _leaving.push_back(button->OnClick().Subscribe([this] {
                _onReturn.Emit();
                OpenRoadmap().Forget();
            }));
        }
        Add(OpenSkinCustomizationButton->OnClick().Subscribe([this] { _onOpenSkinCustomizer.Emit(); }));
        Add(ReturnButton->OnClick().Subscribe([this] { _onReturn.Emit(); }));
        Add(SettingsButton->OnClick().Subscribe(
            [this] { _popupService->AddForcePopupToQueue<UiScreens::ISettingsScreen>(); }));
    }

    Task<> Show() override
    {
        // Not awaited, so parting the clouds does not have to wait for the base screen's own
        // showing to end.
        ABaseScreen::Show().Forget();
        co_await VisualCloudsBlocker::Uncover();
    }

    Observable<> OnOpenSkinCustomizer() const override { return _onOpenSkinCustomizer.AsObservable(); }
    Observable<> OnReturn() const override { return _onReturn.AsObservable(); }

private:
    Task<> OpenRoadmap()
    {
        // std::exchange returns the old value: the first call sees false and goes on, a second one
        // sees true and ends at once. The flag is not set back, so one instance of this screen
        // leaves for the street once.
        if (std::exchange(calledExit, true)) {
            co_return;
        }
        _leaving.clear();
        co_await MoveBehindCloud<IRoadmapScreen>(_mainScreenService, {}, [this] { Hide().Forget(); });
    }

    // Like every move between main screens, this one goes behind the cloud, since the screen that comes uncovers it.
    Task<> OpenCustomizer()
    {
        if (std::exchange(_isOpening, true)) {
            co_return;
        }
        // Acts as a scope guard: the flag falls back when this object goes, also if the move
        // throws, so the customizer can be opened again later.
        const Subscription ended([this] { _isOpening = false; });
        co_await MoveBehindCloud<IPlayerCustomizationScreen>(_mainScreenService,
                                                             std::bind_front(SetupCustomizer, _mainScreenService));
        // PlayerCustomizationScreen has no Show of its own that parts the clouds, as this room
        // has, so it is done from here once the move has finished.
        VisualCloudsBlocker::Uncover().Forget();
    }

    // Static and bound to the service alone, so the setup does not need this screen to be alive
    // when it runs.
    static void SetupCustomizer(const Ref<IMainScreenService>& mainScreenService, IPlayerCustomizationScreen& screen)
    {
        CloseGoesBackTo<IPlayerAvatarScreen>(mainScreenService, screen);
    }

    Ref<Engine::Button> OpenSkinCustomizationButton;
    Ref<Engine::Button> ReturnButton;
    Ref<Engine::Button> SettingsButton;
    std::vector<Ref<Engine::Button>> _roadmapBtn;
    Ref<Engine::SceneObject> PlayerSkinRoot;

    Ref<IMainScreenService> _mainScreenService;
    Ref<IPopupService> _popupService;
    Ref<IPlayerSkinService> _playerSkinService;
    Ref<ISkinFactory> _factory;
    Ref<SpineSkinController> CurrentSkin;
    Subject<> _onOpenSkinCustomizer;
    Subject<> _onReturn;
    std::vector<Subscription> _leaving;
    bool calledExit = false;
    bool _isOpening = false;

    ENGINE_FIELDS(PlayerAvatarScreen, (ABaseScreen), OpenSkinCustomizationButton, ReturnButton, SettingsButton,
                  _roadmapBtn, PlayerSkinRoot)
};
ENGINE_REGISTER_COMPONENT(PlayerAvatarScreen);

} // namespace
} // namespace Quorbel::Rerudar::View
