/*
 * Closes the rating popup on either button and, for the rate button, opens the address that the
 * rating service supplies. The popup itself records nothing: the service listens to OnRateMeButton
 * and notes the answer in its own save record.
 */
#include "game/shell/rate_me/rate_me_popup.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/shell/rate_me/rate_me_popup_service.hpp"
#include "game/shell/shell_popup.hpp"
#include "game/shell/store_page.hpp"

namespace Quorbel::Rerudar::View::UiScreens {
namespace {

class RateMePopup final : public AShellPopup, public IRateMePopup {
public:
    RateMePopup() : AShellPopup(PopupType::RATE_US) {}

    void Construct(Ref<IRateMePopupService> rateMeService, Ref<IPopupService> popupService,
                   Ref<AllSoundsService> allSoundsService, Ref<Engine::IDevice> device)
    {
        AShellPopup::Construct(std::move(popupService), std::move(allSoundsService));
        _rateMeService = std::move(rateMeService);
        _device = std::move(device);
    }

    Task<> InitializeAsync() override
    {
        // These handlers use the same observables that are offered to outside listeners, so one
        // click on the rate button reaches both Rate and the service.
        OnCloseButton().Subscribe([this] { Close(); }).AddTo(*this);
        OnRateMeButton().Subscribe([this] { Rate(); }).AddTo(*this);
        return AShellPopup::InitializeAsync();
    }

    Observable<> OnCloseButton() const override { return _closeButton->OnClick(); }
    Observable<> OnRateMeButton() const override { return _rateMeButton->OnClick(); }

private:
    void Rate()
    {
        // Close does not wait for the popup to hide, so the page is requested straight away. With
        // an empty address the popup still closes, and OpenStorePage only logs a warning.
        Close();
        OpenStorePage(*_device, _rateMeService->StoreURL());
    }

    Ref<Engine::Button> _closeButton;
    Ref<Engine::Button> _rateMeButton;

    Ref<IRateMePopupService> _rateMeService;
    Ref<Engine::IDevice> _device;

    ENGINE_FIELDS(RateMePopup, (AShellPopup), _closeButton, _rateMeButton)
};
ENGINE_REGISTER_COMPONENT(RateMePopup);

} // namespace
} // namespace Quorbel::Rerudar::View::UiScreens
