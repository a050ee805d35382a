/*
 * Connects the menu's buttons to popups, which are queued on the popup service, and to two other
 * screens, which are reached behind the clouds. InitializeAsync makes the subscriptions after the
 * base screen is ready, and Show clears the clouds once the menu is up. Two flags hold back
 * presses while a move is under way: blockPopups for the popups and IsOpenProcess for the avatar
 * room.
 */
#include "game/navigation/main_menu_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "game/navigation/our_games_screen.hpp"
#include "game/navigation/player_customization_screen.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/navigation/settings_screen.hpp"

namespace Quorbel::Rerudar::View {
namespace {

/// The first screen of the game proper, and the one that the roadmap and the wardrobe return to.
class MainMenuScreen final : public UiScenes::ABaseScreen, public IMainMenuScreen {
public:
    void Construct(Ref<IPopupService> popupService, Ref<IMainScreenService> mainScreenService)
    {
        _popupService = std::move(popupService);
        _mainScreenService = std::move(mainScreenService);
    }

    Task<> InitializeAsync() override
    {
        co_await ABaseScreen::InitializeAsync();
        // Queued directly and not through OpenPopup, so blockPopups does not hold the settings
        // back.
        OnClick(*_settingsButton, [this] { _popupService->AddForcePopupToQueue<UiScreens::ISettingsScreen>(); });
        OnClick(*_playButton, [this] { Play().Forget(); });
        OnClick(*_calendarButton, [this] { OpenPopup<IDailyRewardScreen>(); });
        OnClick(*_shopButton, [this] { OpenPopup<IDonateScreen>(); });
        OnClick(*_ratingButton, [this] { OpenPopup<IRaitingPopup>(); });
        OnClick(*_ourGames, [this] { OpenPopup<IOurGamesScreen>(); });
        OnClick(*_playerAvatarBtn, [this] { OpenAvatarRoom(); });
    }

    Task<> Show() override
    {
        co_await ABaseScreen::Show();
        // Comes after the base Show, so the clouds part on a menu that is already in place. It is
        // not awaited, so Show ends without waiting for them.
        VisualCloudsBlocker::Uncover().Forget();
    }

private:
    void OnClick(const Engine::Button& button, std::function<void()> action)
    {
        Add(button.OnClick().Subscribe(std::move(action)));
    }

    template <class TPopup>
    void OpenPopup()
    {
        // A press during the move to the roadmap is dropped, not kept for later.
        if (!blockPopups) {
            _popupService->AddForcePopupToQueue<TPopup>();
        }
    }

    Task<> Play()
    {
        _popupService->HideCurrentScreen().Forget();
        blockPopups = true;
        try {
            // The flag is set before this wait, so no popup can be queued from OpenPopup while the
            // clouds close.
            co_await MoveBehindCloud<IRoadmapScreen>(_mainScreenService);
        } catch (...) {
            // If the move fails, the player is still on the menu, and without this its popup
            // buttons would stay dead. The exception is passed on afterwards.
            blockPopups = false;
            throw;
        }
    }

    void OpenAvatarRoom() { OpenAvatarRoomAct().Forget(); }

    Task<> OpenAvatarRoomAct()
    {
        // The order matters: the exchange sets the flag, so it must run only when no narrative is
        // in progress. The other way round, a press during a narrative would leave the flag set
        // with nothing to clear it, and the button would not work again.
        if (_mainScreenService->NarrativeInProgress() || std::exchange(IsOpenProcess, true)) {
            co_return;
        }
        // Clears the flag however the coroutine ends, by return or by exception. It is made after
        // the check above, so a refused second press does not clear the flag of the first.
        const Subscription ended([this] { IsOpenProcess = false; });
        co_await MoveBehindCloud<IPlayerCustomizationScreen>(_mainScreenService,
                                                             std::bind_front(SetupCustomScreen, _mainScreenService));
        VisualCloudsBlocker::Uncover().Forget();
    }

    // Static and bound to a copy of the service reference, so the setup does not depend on the
    // menu still being there when the new screen is made.
    static void SetupCustomScreen(const Ref<IMainScreenService>& mainScreenService, IPlayerCustomizationScreen& screen)
    {
        CloseGoesBackTo<IMainMenuScreen>(mainScreenService, screen);
    }

    Ref<Engine::Button> _settingsButton;
    Ref<Engine::Button> _ratingButton;
    Ref<Engine::Button> _shopButton;
    Ref<Engine::Button> _calendarButton;
    Ref<Engine::Button> _playButton;
    Ref<Engine::Button> _ourGames;
    Ref<Engine::Button> _playerAvatarBtn;
    /// Where the hero stands.
    Ref<Engine::SceneObject> _characterSpawnPoint;
    /// Places for the account, outfit and outfit-closing buttons. The menu gives them nothing to do, so a scene leaves
    /// them out rather than show a button that does nothing; the wardrobe opens from `_playerAvatarBtn`.
    OptionalRef<Engine::Button> _quorbelIDButton;
    OptionalRef<Engine::Button> _customizerButton;
    OptionalRef<Engine::Button> _closeCustomizerButton;

    Ref<IPopupService> _popupService;
    Ref<IMainScreenService> _mainScreenService;
    // Set by Play and cleared only when its move fails.
    bool blockPopups = false;
    // True from an accepted press of the avatar button until that move has ended.
    bool IsOpenProcess = false;

    ENGINE_FIELDS(MainMenuScreen, (ABaseScreen), _settingsButton, _ratingButton, _shopButton, _calendarButton,
                  _playButton, _ourGames, _playerAvatarBtn, _characterSpawnPoint, _quorbelIDButton, _customizerButton,
                  _closeCustomizerButton)
};
ENGINE_REGISTER_COMPONENT(MainMenuScreen);

} // namespace
} // namespace Quorbel::Rerudar::View
