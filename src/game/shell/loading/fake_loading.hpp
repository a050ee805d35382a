#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/controls/slider.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::View {

/// Fills a progress bar over and over. It measures nothing.
class FakeLoading final : public Engine::Component {
public:
    /// Starts from empty, unless the bar is running already.
    void StartLoading();
    void StopLoading();

private:
    void Validate() override;
    Task<> FillForever(CancellationToken token);

    Ref<Engine::Slider> _loadingSlider;
    Seconds _duration{1.5};
    CancellationTokenSource _cancellationTokenSource;
    bool _stopped = true;

    ENGINE_FIELDS(FakeLoading, (), _loadingSlider, _duration)
};

} // namespace Quorbel::Rerudar::View
