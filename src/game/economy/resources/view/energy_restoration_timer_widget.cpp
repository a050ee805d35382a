/*
 * Drives an energy countdown text from two reactive values: the restoration timer rewrites the
 * text, and the amount of Bucks decides whether the view is active. Timer updates reach the view
 * even while it is hidden.
 */
#include "game/economy/resources/view/energy_restoration_timer_widget.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/label.hpp"

#include <fmt/format.h>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(EnergyRestorationTimerWidgetViewBasic);
ENGINE_REGISTER_COMPONENT(EnergyRestorationTimerWidget);

std::string FormatEnergyCountdown(TimeSpan timeRemaining)
{
    if (timeRemaining < 1s) {
        return "00:00";
    }
    // To the nearest second, an exact half to the even one.
    constexpr std::int64_t TicksPerSecond = TimeSpan(1s).count();
    const std::int64_t ticks = timeRemaining.count();
    std::int64_t seconds = ticks / TicksPerSecond;
    const std::int64_t rest = ticks % TicksPerSecond;
    // Doubling the remainder compares it with half a second in whole ticks: 2.5 s stays at 2, 3.5
    // s becomes 4. Rounding comes before the split into minutes, so 59.6 s reads "01:00" and not
    // "00:60".
    if (rest * 2 > TicksPerSecond || (rest * 2 == TicksPerSecond && seconds % 2 != 0)) {
        ++seconds;
    }
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void EnergyRestorationTimerWidgetViewBasic::UpdateTime(TimeSpan timeRemaining)
{
    _timeRemaining->SetText(FormatEnergyCountdown(timeRemaining));
}

void EnergyRestorationTimerWidgetViewBasic::Hide()
{
    Object().SetActive(false);
}

void EnergyRestorationTimerWidgetViewBasic::Show(const IEnergyService& energyService)
{
    UpdateTime(energyService.RestorationTimer().Value());
    Object().SetActive(true);
}

void EnergyRestorationTimerWidget::Construct(Ref<IEnergyService> energyRestorationService,
                                             Ref<IPlayerResourcesService> playerResourcesService)
{
    const Ref<IEnergyRestorationTimerWidgetView> view =
        _viewContainer->GetComponent<IEnergyRestorationTimerWidgetView>();
    // Checked before either subscription is made, so a wrongly set up container leaves no callback
    // holding an empty view.
    if (!view) {
        throw std::invalid_argument("_viewContainer has no energy timer view");
    }
    energyRestorationService->RestorationTimer()
        .Subscribe([view](TimeSpan left) { view->UpdateTime(left); })
        .AddTo(*this);
    playerResourcesService->GetValue(EPlayerResourceType::Bucks)
        .Subscribe([view, energy = energyRestorationService](std::uint64_t bucks) {
            // The energy service is captured too, because Show reads the countdown as it stands at
            // that moment.
            if (bucks == 0) {
                view->Show(*energy);
            } else {
                view->Hide();
            }
        })
        .AddTo(*this);
}

} // namespace Quorbel::Rerudar
