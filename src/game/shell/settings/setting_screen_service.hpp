#pragma once

#include "framework/popups/popup_service.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

/// Opens the settings for a caller that wants to know while they are on screen.
class ISettingScreenService {
public:
    virtual ~ISettingScreenService() = default;

    /// For each showing: false when the popup has loaded, true when it is shown, false when it hides.
    virtual Observable<bool> OnSettingsScreenObservable() const = 0;
    virtual void ShowSettingScreen() = 0;
};

class SettingScreenService final : public ISettingScreenService {
public:
    explicit SettingScreenService(Ref<IPopupService> popupService) : _popupService(std::move(popupService)) {}

    Observable<bool> OnSettingsScreenObservable() const override { return _onSettingsScreenSubject; }
    void ShowSettingScreen() override;

private:
    Ref<IPopupService> _popupService;
    Subject<bool> _onSettingsScreenSubject;
};

} // namespace Quorbel::Rerudar::View::UiScreens
