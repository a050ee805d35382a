/*
 * Repeats one slider tween until its token is cancelled. StartLoading and StopLoading share the
 * _stopped flag, which keeps a second loop from starting beside the first.
 */
#include "game/shell/loading/fake_loading.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar::View {

ENGINE_REGISTER_COMPONENT(FakeLoading);

void FakeLoading::StartLoading()
{
    // The exchange is true only if the bar was stopped, so repeated starts do nothing.
    if (std::exchange(_stopped, false)) {
        FillForever(_cancellationTokenSource.Restart()).Forget();
    }
}

void FakeLoading::StopLoading()
{
    _stopped = true;
    _cancellationTokenSource.Cancel();
}

void FakeLoading::Validate()
{
    // A pass without length would leave the endless loop nothing to wait for.
    if (_duration <= 0s) {
        throw std::invalid_argument("_duration must be positive");
    }
}

Task<> FakeLoading::FillForever(CancellationToken token)
{
    const auto fill = [&slider = *_loadingSlider](float value) { slider.SetValue(value); };
    while (true) {
        // The loop has no exit condition, so it relies on the cancelled token to end it here.
        co_await Engine::Tween(_loadingSlider, "value", fill, {.duration = _duration, .token = token});
    }
}

} // namespace Quorbel::Rerudar::View
