/*
 * Connects the screen and popup interfaces to the scenes that hold them, and registers the
 * services that work with them. Two providers are built from the scene fields, one for main
 * screens and one for popups, and Install gives each to the container as a ready object next to
 * the services. Validate walks the listed fields and rejects the asset when one is unset.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/popups/messages/error_message_popup.hpp"
#include "framework/popups/messages/info_message_popup.hpp"
#include "framework/popups/popup_queues.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/economy/offline/daily_reward_popup.hpp"
#include "game/economy/offline/daily_reward_popup_service.hpp"
#include "game/narrative/narrative_screen.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_menu_screen.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/navigation/our_games_screen.hpp"
#include "game/navigation/player_avatar_screen.hpp"
#include "game/navigation/player_customization_screen.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/navigation/room_screen.hpp"
#include "game/navigation/screen_services.hpp"
#include "game/navigation/settings_screen.hpp"
#include "game/shell/age/neutral_age_screen.hpp"
#include "game/shell/rate_me/rate_me_popup.hpp"
#include "game/shell/settings/setting_screen_service.hpp"
#include "game/shell/splash/splash_screen.hpp"

namespace Quorbel::Rerudar::View::Installers {
namespace {

using ::Game::View::Popup::ErrorMessage::IErrorMessagePopup;
using ::Game::View::Popup::InfoMessage::IInfoMessagePopup;
using ::Game::View::Screens::SplashScreen::ISplashScreen;
using ::Game::View::Services::PopupService::IPopupScreenProvider;
using ::Game::View::Services::PopupService::PopupScreenProvider;
using ::Services::PopupService::PopupPriorityConfig;

/// Registers the main-screen and popup services, and says which scene holds each of their screens.
class UiServicesInstaller final : public Zarnoc::AScriptableInstaller {
public:
    // The providers are handed over as objects because they are filled from this asset's fields,
    // while the services are registered as types for the container to construct.
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.RegisterInstance(CreateMainScreensProvider()).As<IMainScreensProvider>();
        builder.Register<MainScreenService>().As<IMainScreenService>();
        builder.RegisterInstance(CreatePopupProvider()).As<IPopupScreenProvider>();
        // The string popupConfig is a lookup name, as overlays is for the bootstrap's entry point,
        // so it must stay equal to the name that PopupService declares.
        builder.Register<PopupService>().As<IPopupService>().WithParameter("popupConfig", _popupPriorityConfig);
        builder.Register<DailyRewardPopupService>().As<IDailyRewardPopupService>();
        builder.Register<UiScreens::SettingScreenService>().As<UiScreens::ISettingScreenService>();
    }

private:
    // State code asks for a main screen by its interface, as the bootstrap does with ShowScreen
    // and ISplashScreen, and this table ties that interface to a scene. A new provider is made on
    // each call; Install calls it once.
    std::shared_ptr<MainScreensProvider> CreateMainScreensProvider() const
    {
        auto screens = std::make_shared<MainScreensProvider>();
        // AppStateAgeSelector shows this one when the age has not been asked for.
        screens->RegisterScene<UiScreens::INeutralAgeScreen>(_neutralAgeScreenScene);
        screens->RegisterScene<IRoadmapScreen>(_roadmapScreenScene);
        screens->RegisterScene<IRoomScreen>(_roomScreenScene);
        // The bootstrap shows this one before the loading-screen service has been initialised, so
        // it comes up without the loading screen's help.
        screens->RegisterScene<ISplashScreen>(_splashScreenScene);
        screens->RegisterScene<IMiniGameScreen>(_miniGamesScreen);
        // GameStatePlaying moves to this one when the game state is entered.
        screens->RegisterScene<IMainMenuScreen>(_mainMenuScreen);
        screens->RegisterScene<IPlayerAvatarScreen>(_playerAvatarScreen);
        screens->RegisterScene<IPlayerCustomizationScreen>(_customizationScreen);
        // Interface and field names part ways here: ICookingScreen takes _cookingEventScreen, and
        // IChestOpenScreen below takes _chestRewardScreen.
        screens->RegisterScene<ICookingScreen>(_cookingEventScreen);
        screens->RegisterScene<IChestOpenScreen>(_chestRewardScreen);
        return screens;
    }

    // Popups are kept in a provider of their own, so a popup added to the main-screen table would
    // not be found through IPopupScreenProvider.
    std::shared_ptr<PopupScreenProvider> CreatePopupProvider() const
    {
        auto popups = std::make_shared<PopupScreenProvider>();
        // Several entries, this one among them, are called screens but filed as popups. The table
        // an interface stands in decides how it is shown, not its name.
        popups->RegisterScene<UiScreens::ISettingsScreen>(_settingsScreen);
        popups->RegisterScene<IOurGamesScreen>(_ourGamesScreen);
        popups->RegisterScene<UiScreens::IRateMePopup>(_rateMeScreen);
        // IDailyRewardScreen and IDailyRewardPopup are separate keys with separate scenes: this
        // one takes _rewardCalendarScreen, the one further down takes _dailyRewardPopup.
        popups->RegisterScene<IDailyRewardScreen>(_rewardCalendarScreen);
        popups->RegisterScene<IDonateScreen>(_dobateScreen);
        popups->RegisterScene<IErrorMessagePopup>(_errorMessageScreen);
        popups->RegisterScene<IInfoMessagePopup>(_infoMessageScreen);
        // Not the same key as IRateMePopup above, which takes _rateMeScreen; swapping the two
        // fields would still compile, since both are scene references.
        popups->RegisterScene<IRaitingPopup>(_ratingPopup);
        popups->RegisterScene<IDailyRewardPopup>(_dailyRewardPopup);
        popups->RegisterScene<INarrativeScreen>(_narrativePopup);
        popups->RegisterScene<IExitConfirmationPopup>(_exitConfirmPopup);
        popups->RegisterScene<IEventRewardScreen>(_eventRewardPopup);
        popups->RegisterScene<IEventEnterPopup>(_eventEnterPopup);
        return popups;
    }

    void Validate() override;

    // A new main screen needs three edits: a field here, its name in ENGINE_FIELDS, and a line in
    // CreateMainScreensProvider. Validate then covers it without a change.
    Engine::SceneReference _neutralAgeScreenScene;
    Engine::SceneReference _roadmapScreenScene;
    Engine::SceneReference _roomScreenScene;
    Engine::SceneReference _splashScreenScene;
    // The fields without Scene in their name hold scene references as well, not screen objects.
    Engine::SceneReference _miniGamesScreen;
    Engine::SceneReference _mainMenuScreen;
    Engine::SceneReference _playerAvatarScreen;
    Engine::SceneReference _customizationScreen;
    Engine::SceneReference _cookingEventScreen;
    Engine::SceneReference _chestRewardScreen;
    // The one field that is not a scene. It goes to PopupService as a parameter, and Validate
    // tests it in the same way as the scenes.
    Asset<PopupPriorityConfig> _popupPriorityConfig;
    Engine::SceneReference _settingsScreen;
    Engine::SceneReference _ourGamesScreen;
    Engine::SceneReference _rateMeScreen;
    Engine::SceneReference _rewardCalendarScreen;
    // This spelling also stands in ENGINE_FIELDS and in CreatePopupProvider, and it is the name
    // that Validate reports, so a rename has to reach all of them.
    Engine::SceneReference _dobateScreen;
    Engine::SceneReference _errorMessageScreen;
    Engine::SceneReference _infoMessageScreen;
    Engine::SceneReference _ratingPopup;
    Engine::SceneReference _dailyRewardPopup;
    Engine::SceneReference _narrativePopup;
    Engine::SceneReference _exitConfirmPopup;
    Engine::SceneReference _eventRewardPopup;
    Engine::SceneReference _eventEnterPopup;

    // clang-format off
    ENGINE_FIELDS(UiServicesInstaller, (),
                  _neutralAgeScreenScene,
                  _roadmapScreenScene,
                  _roomScreenScene,
                  _splashScreenScene,
                  _miniGamesScreen,
                  _mainMenuScreen,
                  _playerAvatarScreen,
                  _customizationScreen,
                  _cookingEventScreen,
                  _chestRewardScreen,
                  _popupPriorityConfig,
                  _settingsScreen,
                  _ourGamesScreen,
                  _rateMeScreen,
                  _rewardCalendarScreen,
                  _dobateScreen,
                  _errorMessageScreen,
                  _infoMessageScreen,
                  _ratingPopup,
                  _dailyRewardPopup,
                  _narrativePopup,
                  _exitConfirmPopup,
                  _eventRewardPopup,
                  _eventEnterPopup)
    // clang-format on
};

ENGINE_REGISTER_ASSET(UiServicesInstaller);

// Stops at the first unset field it meets, so with two fields empty one run names only one of
// them.
void UiServicesInstaller::Validate()
{
    // The lambda is generic because the fields are of two types, Engine::SceneReference and Asset;
    // it asks of each only that it can be tested as a condition.
    Engine::ForEachField(*this, [](std::string_view name, const auto& field) {
        if (!field) {
            throw std::invalid_argument(fmt::format("{} is not set", name));
        }
    });
}

} // namespace
} // namespace Quorbel::Rerudar::View::Installers
