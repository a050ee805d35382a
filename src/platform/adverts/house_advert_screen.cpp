/*
 * Times how long a rewarded advert has been watched and turns its buttons into a task that ends
 * when either is pressed. The countdown adds up real time frame by frame, then signals, and the
 * screen passes that signal on as the reward. Closing does not wait for it.
 */
#include "platform/adverts/house_advert_screen.hpp"

#include "engine/async/task_completion_source.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/core/time/time.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/input/event_system.hpp"

#include <cmath>

namespace Platform {

using namespace Engine;

ENGINE_REGISTER_COMPONENT(HouseAdvertCountdown);
ENGINE_REGISTER_COMPONENT(HouseAdvertScreen);

void HouseAdvertCountdown::Update()
{
    _watched += std::min(Time::Delta(Timeline::Real), FrameLoop::LongestStep);
    if (_watched < _duration) {
        ShowTimeLeft();
        return;
    }
    Object().SetActive(false);
    _finished->SetActive(true);
    _ranOut.Emit();
}

void HouseAdvertCountdown::ShowTimeLeft()
{
    const Seconds left = _duration - _watched;
    _ring->SetFillAmount(static_cast<float>(left / _duration));
    // Rounded up, so 4.2 seconds left reads as 5, and 0 never shows while time remains.
    _secondsLeft->SetText(std::to_string(std::lround(std::ceil(left.count()))));
}

Observable<> HouseAdvertScreen::OnRewarded() const
{
    return _countdown ? _countdown->OnFinished() : Observable<>::Empty();
}

Task<> HouseAdvertScreen::UntilClosed()
{
    const TaskCompletionSource<> closed;
    // Both buttons complete the same task, so the caller cannot tell which was pressed.
    for (const auto& button : {_closeButton, _continueButton}) {
        button->OnClick().Subscribe([closed] { closed.TrySetResult(); }).AddTo(*this);
    }
    return closed.GetTask();
}

void HouseAdvertScreen::Awake()
{
    // A finger that is already down would go on dragging what lies beneath.
    EventSystem::CancelPresses();
}

} // namespace Platform
