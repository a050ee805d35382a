/*
 * Queues the settings popup and relays its on-screen changes through the service's own subject, so
 * listeners can subscribe before any popup exists; each relay is tied to its popup.
 */
#include "game/shell/settings/setting_screen_service.hpp"

#include "game/navigation/settings_screen.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

void SettingScreenService::ShowSettingScreen()
{
    _popupService->AddForcePopupToQueue<ISettingsScreen>([this](ISettingsScreen& popup) {
        popup.OnScreen().Subscribe([this](bool onScreen) { _onSettingsScreenSubject.Emit(onScreen); }).AddTo(popup);
    });
}

} // namespace Quorbel::Rerudar::View::UiScreens
