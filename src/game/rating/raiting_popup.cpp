#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/rating/raiting_brain.hpp"

#include <vector>

namespace Game::View::Popup {
namespace {

using namespace Quorbel::Rerudar;

/// The popup of the rating panel. Its close buttons hide it even while a board loads, when the panel's own return
/// button waits; the panel then keeps the boards it has filled.
class RaitingPopup final : public ABasePopup, public IRaitingPopup {
public:
    RaitingPopup() : ABasePopup(PopupType::RATING_POPUP) {}

    void Construct(Ref<IPopupService> popupService) { _popupService = std::move(popupService); }

    Task<> InitializeAsync() override
    {
        co_await ABasePopup::InitializeAsync();
        for (const auto& button : _closeButtons) {
            button->OnClick().Subscribe([this] { Close(); }).AddTo(*this);
        }
        // The boards are all the popup holds: once their panel is closed, an empty frame would be left standing.
        _raitingBrain->OnClosed().Subscribe([this] { Close(); }).AddTo(*this);
    }

    Task<> Show() override
    {
        co_await ABasePopup::Show();
        // Before the panel opens, so that it reports the records of this very moment.
        _raitingBrain->CheckRecords(*this);
        _raitingBrain->OpenScreen();
    }

private:
    void Close() { _popupService->HideCurrentScreen().Forget(); }

    Ref<RaitingBrain> _raitingBrain;
    std::vector<Ref<Engine::Button>> _closeButtons;
    Ref<IPopupService> _popupService;

    ENGINE_FIELDS(RaitingPopup, (ABasePopup), _raitingBrain, _closeButtons)
};
ENGINE_REGISTER_COMPONENT(RaitingPopup);

} // namespace
} // namespace Game::View::Popup
