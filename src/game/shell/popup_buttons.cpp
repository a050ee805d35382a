/*
 * Turns clicks on four buttons into forced popups in the popup service's queue. Start connects the
 * buttons to the public methods, which can also be called directly and make the same check for
 * moving clouds. Three of them share the Open template, while OpenSettings repeats the check
 * because it has a second step to guard.
 */
#include "game/shell/popup_buttons.hpp"

#include "engine/scene/component_type.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/navigation/settings_screen.hpp"

ENGINE_REGISTER_COMPONENT(PopupButtons);

void PopupButtons::Construct(Engine::Ref<Quorbel::Rerudar::IAdDisplayManager> adDisplayManager,
                             Engine::Ref<Quorbel::Rerudar::IPopupService> popupService)
{
    _adDisplayManager = std::move(adDisplayManager);
    _popupService = std::move(popupService);
}

void PopupButtons::OpenSettings()
{
    if (!Quorbel::Rerudar::VisualCloudsBlocker::CloudsInProgress()) {
        // The lock sits inside the check because closing the settings is what releases it, and an
        // ignored click opens nothing that could do so. Taking it here also covers the wait in the
        // queue before the screen's own Show.
        _adDisplayManager->LockAd();
        _popupService->AddForcePopupToQueue<Quorbel::Rerudar::View::UiScreens::ISettingsScreen>();
    }
}

void PopupButtons::OpenRaiting()
{
    Open<Quorbel::Rerudar::IRaitingPopup>();
}

void PopupButtons::OpenReward()
{
    Open<Quorbel::Rerudar::IDailyRewardScreen>();
}

void PopupButtons::OpenDonate()
{
    Open<Quorbel::Rerudar::IDonateScreen>();
}

// The listeners end with this component; those of any other code end with their owners.
void PopupButtons::Start()
{
    _settingsBtn->OnClick().Subscribe([this] { OpenSettings(); }).AddTo(*this);
    _ratingBtn->OnClick().Subscribe([this] { OpenRaiting(); }).AddTo(*this);
    _calendarBtn->OnClick().Subscribe([this] { OpenReward(); }).AddTo(*this);
    _bigShopBtn->OnClick().Subscribe([this] { OpenDonate(); }).AddTo(*this);
}
