#include "engine/async/wait.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/base_popup.hpp"
#include "game/navigation/event_screens.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Asks whether to leave a running event. Each button can be pressed only once its own delay has run out in real
/// time, so that a game stopped to a standstill still lets the player answer.
class ConfirmationPopup final : public ABasePopup, public IExitConfirmationPopup {
public:
    ConfirmationPopup() : ABasePopup(PopupType::CONFIRMATION) {}

    Observable<> OnConfirm() const override { return ConfrimButton->OnClick(); }
    Observable<> OnCancel() const override { return CancelButton->OnClick(); }

    void SetupExitDialog(std::string text, float CancelDelay, float YesDelay) override
    {
        mainText->SetText(text);
        ndly = CancelDelay;
        CancelButton->SetInteractable(CancelDelay <= 0.0F);
        ydly = YesDelay;
        ConfrimButton->SetInteractable(YesDelay <= 0.0F);
    }

    /// Frees the cancel button once `delay` seconds of game time have passed, however long its own delay still had to
    /// run. The dialog does not ask for it itself: its delays run in real time.
    Task<> DelayExitActivate(float delay)
    {
        co_await Engine::Delay(Seconds{delay}, Lifetime());
        ndly = 0.0F;
        CancelButton->SetInteractable(true);
    }

private:
    void Update() override
    {
        const float step = Time::DeltaSeconds(Engine::Timeline::Real);
        CountDown(ndly, *CancelButton, step);
        CountDown(ydly, *ConfrimButton, step);
    }

    static void CountDown(float& delay, Engine::Button& button, float step)
    {
        if (delay <= 0.0F) {
            return;
        }
        delay -= step;
        if (delay <= 0.0F) {
            button.SetInteractable(true);
        }
    }

    Ref<Engine::Button> ConfrimButton;
    Ref<Engine::Button> CancelButton;
    Ref<Engine::Label> mainText;
    float ndly = 0.0F;
    float ydly = 0.0F;

    ENGINE_FIELDS(ConfirmationPopup, (ABasePopup), ConfrimButton, CancelButton, mainText)
};
// The shop's product dialog has the name ConfirmationPopup in content.
ENGINE_REGISTER_COMPONENT_AS(ConfirmationPopup, "ExitConfirmationPopup");

} // namespace
} // namespace Quorbel::Rerudar
