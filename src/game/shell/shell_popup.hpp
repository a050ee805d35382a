#pragma once

#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "services/audio/all_sounds_service.hpp"

namespace Quorbel::Rerudar {

/// A popup that closes itself and clicks as it hides, so the buttons that close it need no sound of their own.
class AShellPopup : public ABasePopup {
public:
    Task<> Hide() final
    {
        Click();
        return ABasePopup::Hide();
    }

protected:
    using ABasePopup::ABasePopup;

    /// A derived `Construct` passes these two on.
    void Construct(Ref<IPopupService> popupService, Ref<AllSoundsService> allSoundsService)
    {
        _popupService = std::move(popupService);
        _allSoundsService = std::move(allSoundsService);
    }

    void Close() { _popupService->HideCurrentScreen().Forget(); }
    void Click() { Sounds().PlaySound(ESoundType::UiClick); }
    AllSoundsService& Sounds() const { return *_allSoundsService; }

private:
    Ref<IPopupService> _popupService;
    Ref<AllSoundsService> _allSoundsService;

    ENGINE_FIELDS(AShellPopup, (ABasePopup))
};

} // namespace Quorbel::Rerudar
