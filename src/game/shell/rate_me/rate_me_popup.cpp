#include "game/shell/rate_me/rate_me_popup.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/button.hpp"
#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/shell/rate_me/rate_me_popup_service.hpp"
#include "game/shell/store_page.hpp"
#include "services/audio/all_sounds_service.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

class RateMePopup final : public ABasePopup, public IRateMePopup {
public:
    RateMePopup() : ABasePopup(PopupType::RATE_US) {}

    void Construct(Ref<IRateMePopupService> rateMeService, Ref<IPopupService> popupService,
                   Ref<AllSoundsService> allSoundsService, Ref<Engine::IDevice> device)
    {
        _rateMeService = std::move(rateMeService);
        _popupService = std::move(popupService);
        _allSoundsService = std::move(allSoundsService);
        _device = std::move(device);
    }

    Task<> InitializeAsync() override
    {
        OnCloseButton().Subscribe([this] { Close(); }).AddTo(*this);
        OnRateMeButton().Subscribe([this] { Rate(); }).AddTo(*this);
        return ABasePopup::InitializeAsync();
    }

    Task<> Hide() override
    {
        _allSoundsService->PlaySound(ESoundType::UiClick);
        return ABasePopup::Hide();
    }

    Observable<> OnCloseButton() const override { return _closeButton->OnClick(); }
    Observable<> OnRateMeButton() const override { return _rateMeButton->OnClick(); }

private:
    void Close() { _popupService->HideCurrentScreen().Forget(); }

    void Rate()
    {
        Close();
        OpenStorePage(*_device, _rateMeService->StoreURL());
    }

    Ref<Engine::Button> _closeButton;
    Ref<Engine::Button> _rateMeButton;

    Ref<IRateMePopupService> _rateMeService;
    Ref<IPopupService> _popupService;
    Ref<AllSoundsService> _allSoundsService;
    Ref<Engine::IDevice> _device;

    ENGINE_FIELDS(RateMePopup, (ABasePopup), _closeButton, _rateMeButton)
};
ENGINE_REGISTER_COMPONENT(RateMePopup);

} // namespace Quorbel::Rerudar::View::UiScreens
