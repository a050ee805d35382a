/*
 * Switches a street button between open and counting down. SetData applies the state and stores
 * the callback that OnClick later runs; CountDown, begun in Start, refreshes the text each second
 * while the button is closed.
 */
#include "game/events/roadmap/roadmap_event_button.hpp"

#include "engine/async/wait.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/countdown_text.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(RoadmapEventButton);

void RoadmapEventButton::SetData(bool unlocked, Engine::DateTime TimerEndTime, Callback ClickCallback)
{
    _open = unlocked;
    callback = std::move(ClickCallback);
    _button->SetInteractable(unlocked);
    if (_IconAlert) {
        _IconAlert->SetActive(unlocked);
    }
    _timerText->Object().SetActive(!unlocked);
    _timerGroup->SetActive(!unlocked);
    if (!unlocked) {
        endTime = TimerEndTime;
        // Written at once; otherwise the old text would stay until the next one-second tick.
        ShowTimeLeft();
    }
}

void RoadmapEventButton::OnClick()
{
    if (callback) {
        callback(*this);
    }
}

void RoadmapEventButton::Start()
{
    _button->OnClick().Subscribe([this] { OnClick(); }).AddTo(*this);
    CountDown().Forget();
}

Task<> RoadmapEventButton::CountDown()
{
    // The loop has no exit of its own and ends through the lifetime token passed to Delay.
    for (const auto token = Lifetime();;) {
        co_await Engine::Delay(Engine::Seconds(1.0), token);
        if (!_open) {
            ShowTimeLeft();
        }
    }
}

void RoadmapEventButton::ShowTimeLeft()
{
    _timerText->SetText(Util::CountdownText(endTime - Engine::Time::Now()));
}

} // namespace Quorbel::Rerudar
