/*
 * Drives one timer's bar, icon and text from the time service. StartTimer works out how much of
 * the span has already passed, then subscribes to a refresh each second that calls back into the
 * setters here. That callback captures the view itself, so the subscription kept in
 * `_timerRefresher` must end before the view does.
 */
#include "services/time/timer_screen/timer_view.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Quorbel::Rerudar::TimerScreens {

void TimerView::Awake()
{
    // Taken before ShowMode can put the cool-down sprite on the image; a later span gets its
    // picture back from this copy.
    if (_progressImage) {
        _timerSprite = _progressImage->GetSprite();
    }
}

void TimerView::SetText(const std::string& text)
{
    if (_text) {
        _text->SetText(text);
    }
}

void TimerView::SetIcon(const std::string& iconId)
{
    if (_iconText) {
        _iconText->SetText(iconId);
    }
}

void TimerView::SetProgress(float progress01)
{
    if (_progressImage) {
        _progressImage->SetFillAmount(progress01);
    }
}

void TimerView::SetProgressSprite(const Engine::Sprite& sprite)
{
    if (_progressImage) {
        _progressImage->SetSprite(sprite);
    }
}

void TimerView::StartTimer(DateTime startTime, DateTime endTime, bool coolDownMode)
{
    if (!_timeService) {
        Log::Error("Time Service is not injected into {}. Timer can not be shown properly", Object().Name());
        return;
    }
    // The earlier callback holds its own duration and shift, and would go on writing them to the
    // bar or the text.
    Stop();
    ShowMode(coolDownMode);
    const TimeSpan duration = endTime - startTime;
    // The part of the timer that passed before this call.
    const TimeSpan shift = _timeService->Now() - startTime;
    if (coolDownMode) {
        SetProgress(1);
        _timerRefresher = _timeService->DoEachTime(
            [this, duration, shift](int, TimeSpan elapsed) {
                // A 10 s cool-down joined 4 s late shows 3 after 3 s more. The cast drops
                // fractions, so 2.9 s reads as 2.
                const auto left = std::chrono::duration_cast<std::chrono::seconds>(duration - elapsed - shift);
                SetText(std::to_string(std::max<std::int64_t>(left.count(), 0)));
            },
            1s, true);
    } else {
        // A view that is used again may still show the seconds of an earlier cool-down.
        SetText("");
        _timerRefresher = _timeService->DoEachTime(
            [this, duration, shift](int, TimeSpan elapsed) {
                // A timer of no length is over as soon as it is shown.
                SetProgress(duration <= TimeSpan::zero() ? 1.0F
                                                         : static_cast<float>(Seconds(shift + elapsed) / duration));
            },
            1s, true);
    }
}

void TimerView::ShowMode(bool coolDownMode)
{
    // Without a cool-down sprite the image is left alone in both modes.
    if (_coolDownSprite) {
        SetProgressSprite(coolDownMode ? _coolDownSprite : _timerSprite);
    }
    if (_coolDownParts) {
        _coolDownParts->SetActive(coolDownMode);
    }
}

ENGINE_REGISTER_COMPONENT(TimerView);

} // namespace Quorbel::Rerudar::TimerScreens
