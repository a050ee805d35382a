#pragma once

#include "engine/ui/controls/button.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"
#include "services/advertising/ad_display_manager.hpp"

/// The four buttons that every game screen carries, each of which queues one popup. None is queued while the cloud
/// moves, since the screen behind it is on its way out or not yet in.
class PopupButtons final : public Engine::Component {
public:
    void Construct(Engine::Ref<Quorbel::Rerudar::IAdDisplayManager> adDisplayManager,
                   Engine::Ref<Quorbel::Rerudar::IPopupService> popupService);

    void OpenSettings();
    void OpenRaiting();
    void OpenReward();
    void OpenDonate();

private:
    void Start() override;

    template <class TPopup>
    void Open()
    {
        if (!Quorbel::Rerudar::VisualCloudsBlocker::CloudsInProgress()) {
            _popupService->AddForcePopupToQueue<TPopup>();
        }
    }

    Engine::Ref<Engine::Button> _settingsBtn;
    Engine::Ref<Engine::Button> _bigShopBtn;
    Engine::Ref<Engine::Button> _calendarBtn;
    Engine::Ref<Engine::Button> _ratingBtn;

    Engine::Ref<Quorbel::Rerudar::IAdDisplayManager> _adDisplayManager;
    Engine::Ref<Quorbel::Rerudar::IPopupService> _popupService;

    ENGINE_FIELDS(PopupButtons, (), _settingsBtn, _bigShopBtn, _calendarBtn, _ratingBtn)
};
