#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/navigation/settings_screen.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "services/advertising/ad_display_manager.hpp"

namespace {

using Quorbel::Rerudar::IAdDisplayManager;
using Quorbel::Rerudar::IPopupService;
using Quorbel::Rerudar::VisualCloudsBlocker;

} // namespace

/// The four buttons that every game screen carries, each of which queues one popup. None is queued while the cloud
/// moves, since the screen behind it is on its way out or not yet in.
class PopupButtons final : public Engine::Component {
public:
    void Construct(Engine::Ref<IAdDisplayManager> adDisplayManager, Engine::Ref<IPopupService> popupService)
    {
        _adDisplayManager = std::move(adDisplayManager);
        _popupService = std::move(popupService);
    }

    void OpenSettings()
    {
        if (!VisualCloudsBlocker::CloudsInProgress()) {
            _adDisplayManager->LockAd();
            _popupService->AddForcePopupToQueue<Quorbel::Rerudar::View::UiScreens::ISettingsScreen>();
        }
    }

    void OpenRaiting() { Open<Quorbel::Rerudar::IRaitingPopup>(); }
    void OpenReward() { Open<Quorbel::Rerudar::IDailyRewardScreen>(); }
    void OpenDonate() { Open<Quorbel::Rerudar::IDonateScreen>(); }

private:
    // The listeners end with this component; those of any other code end with their owners.
    void Start() override
    {
        _settingsBtn->OnClick().Subscribe([this] { OpenSettings(); }).AddTo(*this);
        _ratingBtn->OnClick().Subscribe([this] { OpenRaiting(); }).AddTo(*this);
        _calendarBtn->OnClick().Subscribe([this] { OpenReward(); }).AddTo(*this);
        _bigShopBtn->OnClick().Subscribe([this] { OpenDonate(); }).AddTo(*this);
    }

    template <class TPopup>
    void Open()
    {
        if (!VisualCloudsBlocker::CloudsInProgress()) {
            _popupService->AddForcePopupToQueue<TPopup>();
        }
    }

    Engine::Ref<Engine::Button> _settingsBtn;
    Engine::Ref<Engine::Button> _bigShopBtn;
    Engine::Ref<Engine::Button> _calendarBtn;
    Engine::Ref<Engine::Button> _ratingBtn;

    Engine::Ref<IAdDisplayManager> _adDisplayManager;
    Engine::Ref<IPopupService> _popupService;

    ENGINE_FIELDS(PopupButtons, (), _settingsBtn, _bigShopBtn, _calendarBtn, _ratingBtn)
};
ENGINE_REGISTER_COMPONENT(PopupButtons);
