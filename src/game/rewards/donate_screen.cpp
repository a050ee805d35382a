/*
 * Hosts the daily offers in a popup and passes them the services they work with. Construct does
 * the whole setup: it configures every offer, which makes each load its own record, and then
 * subscribes the two closing buttons. The money, the adverts and the saving are handled by the
 * offers, not by the screen.
 */
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/rewards/daily_purch.hpp"

#include <vector>

namespace Quorbel::Rerudar {
namespace {

/// The daily offers. Each showing is a fresh scene, so the offers read their records every time it opens.
class DonateScreen final : public ABasePopup, public IDonateScreen {
public:
    DonateScreen() : ABasePopup(PopupType::DONAT) {}

    void Construct(Ref<IBusService> busService, Ref<ISaveService> saveService, Ref<IPopupService> popupService,
                   Ref<IAdvertisementService> advertisementService, Ref<INotificationService> notificationService)
    {
        _busService = std::move(busService);
        _saveService = std::move(saveService);
        _popupService = std::move(popupService);
        // The offers must already be in _dailyPurch at this point, since one added later would
        // stay without services and without a listener on its button.
        for (const auto& offer : _dailyPurch) {
            // The services are passed on as copies, because a moved reference would leave the next
            // offer with none.
            offer->Config(advertisementService, _busService, _saveService, notificationService);
            Log::Warning("Configured {}", offer->Object().Name());
        }
        Add(_close->OnClick().Subscribe([this] { Close(); }));
        Add(_closeBG->OnClick().Subscribe([this] { Close(); }));
    }

    void Close() { _popupService->HideCurrentScreen().Forget(); }

private:
    std::vector<Ref<DailyPurch>> _dailyPurch;
    Ref<Engine::Button> _close;
    Ref<Engine::Button> _closeBG;

    Ref<IBusService> _busService;
    Ref<ISaveService> _saveService;
    Ref<IPopupService> _popupService;

    // Lists the references that the scene supplies; the services are left out because Construct
    // sets them.
    ENGINE_FIELDS(DonateScreen, (ABasePopup), _dailyPurch, _close, _closeBG)
};
ENGINE_REGISTER_COMPONENT(DonateScreen);

/// Marks the offers' scene; it has nothing of its own to install.
class DonateScreenInstaller final : public Engine::Component {
    ENGINE_FIELDS(DonateScreenInstaller, ())
};
ENGINE_REGISTER_COMPONENT(DonateScreenInstaller);

} // namespace
} // namespace Quorbel::Rerudar
