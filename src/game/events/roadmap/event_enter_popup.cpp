/*
 * Asks for a ticket before an event and reports the payment. SetContext hands over the bank first;
 * Show then wires both buttons and picks the confirm text; a press on confirm goes to
 * TryPayTicket, which either emits successPayment or closes the popup and opens the bank. The
 * manager listens to OnSuccess to start the event, so this popup knows nothing of which event is
 * entered.
 */
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_view.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/roadmap/bank/bank_brain.hpp"
#include "game/roadmap/roadmap_brain.hpp"

namespace Quorbel::Rerudar {
namespace {

const Engine::Term GoToBank("Events/Cooking/GoToBank");

/// Takes one ticket for the event. Without a ticket it leads to the bank's ticket row instead. One showing takes at
/// most one ticket, however often its button is pressed.
class EventEnterPopup final : public ABasePopup, public IEventEnterPopup {
public:
    EventEnterPopup() : ABasePopup(PopupType::CONFIRMATION) {}

    void Construct(Ref<IPopupService> popupService, Ref<IBusService> busService)
    {
        _popupService = std::move(popupService);
        _busService = std::move(busService);
    }

    Observable<> OnSuccess() const override { return successPayment; }
    Observable<> OnCancel() const override { return CancelButton->OnClick(); }

    void SetContext(Ref<RoadmapBrain> brain, Ref<View::BankBrain> bank) override
    {
        _roadmap = std::move(brain);
        _bank = std::move(bank);
    }

    Task<> Show() override
    {
        ConfirmText->SetText("1 " + ticketsCurrency->MoneyEmoji);
        // Wired before the base Show is awaited, so the buttons do not depend on it having
        // finished.
        CancelButton->OnClick().Subscribe([this] { _popupService->HideCurrentScreen().Forget(); }).AddTo(*this);
        ConfirmButton->OnClick().Subscribe([this] { TryPayTicket(); }).AddTo(*this);
        TicketsMoneyView->UpdateView();
        // This sets the label only. TryPayTicket attempts the sale at the press, so the balance at
        // that moment decides.
        if (_busService->GetCurrentCoins(ticketsCurrency->MoneyKey) == 0.0F) {
            ConfirmText->SetTerm(GoToBank);
        }
        co_await ABasePopup::Show();
    }

private:
    void TryPayTicket()
    {
        if (std::exchange(_answered, true)) {
            return;
        }
        if (_busService->TrySellCoins(ticketsCurrency->MoneyKey, 1.0F)) {
            // Emitted before the hide is requested, so the manager hears of the payment first.
            successPayment.Emit();
            _popupService->HideCurrentScreen().Forget();
            return;
        }
        _popupService->HideCurrentScreen().Forget();
        // The manager's Bank is an optional reference, so it can be unset; the popup then just
        // closes.
        if (_bank) {
            _bank->Open();
            _bank->ScrollToBottom();
        }
    }

    void Validate() override
    {
        // Show and TryPayTicket dereference the currency without a check of their own.
        if (!ticketsCurrency) {
            throw std::invalid_argument("ticketsCurrency is not set");
        }
    }

    Asset<MoneyContainer> ticketsCurrency;
    Ref<Engine::Button> ConfirmButton;
    Ref<Engine::Label> ConfirmText;
    Ref<Engine::Button> CancelButton;
    Ref<MoneyView> TicketsMoneyView;

    Subject<> successPayment;
    Ref<RoadmapBrain> _roadmap;
    Ref<View::BankBrain> _bank;
    bool _answered = false;

    Ref<IPopupService> _popupService;
    Ref<IBusService> _busService;

    ENGINE_FIELDS(EventEnterPopup, (ABasePopup), ticketsCurrency, ConfirmButton, ConfirmText, CancelButton,
                  TicketsMoneyView)
};
ENGINE_REGISTER_COMPONENT(EventEnterPopup);

} // namespace
} // namespace Quorbel::Rerudar
